#pragma once
// One row of the stage help table: the ruby price of the card offer that
// helps with a stage of a world level.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace logic::stage_help {

class stage_help_data {
public:
    static constexpr const char* KEY_WORLD = "c";
    static constexpr const char* KEY_FAIL_COUNT = "f";
    static constexpr const char* KEY_COST = "v";
    static constexpr const char* KEY_FAIL_COUNT_OFFSET = "o";

    void load(const rt::json_value& in_row);

    // The world level the row belongs to.
    std::int32_t world() const { return world_; }
    std::int32_t fail_count() const { return fail_count_; }
    // Rubies.
    std::int32_t cost() const { return cost_; }
    std::int32_t fail_count_offset() const { return fail_count_offset_; }

private:
    std::int32_t world_ = 0;
    std::int32_t fail_count_ = 0;
    std::int32_t cost_ = 0;
    std::int32_t fail_count_offset_ = 0;
};

}  // namespace logic::stage_help
