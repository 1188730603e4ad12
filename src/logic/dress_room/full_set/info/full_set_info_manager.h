#pragma once
// The progress of the five full sets, as far as the screens outside the
// dress room read it. No set has earned experience on this device yet:
// the dress store that keeps it arrives with the dress room, and until then
// every set answers with none.
#include <cstdint>

namespace logic::dress_room::full_set::info {

class full_set_info_manager {
    struct guard {};

public:
    static constexpr std::uint32_t SET_COUNT = 5;

    explicit full_set_info_manager(guard) {}
    static full_set_info_manager& getInstance();

    // The set's experience; -1 for an index of 5 or more.
    std::int64_t get_exp(std::uint32_t in_full_set_index) const;
};

}  // namespace logic::dress_room::full_set::info
