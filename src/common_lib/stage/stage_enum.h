#pragma once
// The ids of the seven screens; 0 stands for no screen.
namespace common_lib::stage {

enum class stage_id : unsigned {};

constexpr unsigned to_index(stage_id in_id) { return static_cast<unsigned>(in_id); }

struct stage_enum {
    static constexpr stage_id ID_NONE{0};
    static constexpr stage_id ID_FIELD{1};
    static constexpr stage_id ID_LOGIN{2};
    static constexpr stage_id ID_PROLOGUE{3};
    static constexpr stage_id ID_WORLD{4};
    static constexpr stage_id ID_SPLASH{5};
    static constexpr stage_id ID_IDLE{6};
    static constexpr stage_id ID_TEST{7};
};

}  // namespace common_lib::stage
