#pragma once
// The five full sets, what unlocks them, and the clear types of the trial
// stages in which each set (but the heroine's own clothes) is tried on.
#include <cstdint>

namespace logic::dress_room::full_set {

struct full_set_enum {
    static constexpr std::uint32_t TYPE_START = 0;
    // The heroine's own clothes, always owned.
    static constexpr std::uint32_t TYPE_NORMAL = 0;
    static constexpr std::uint32_t TYPE_MAGICIAN = 1;
    static constexpr std::uint32_t TYPE_VIKING = 2;
    static constexpr std::uint32_t TYPE_GREENBEAR = 3;
    static constexpr std::uint32_t TYPE_KNIGHT = 4;
    // The number of set types; a set index from here up names no set.
    static constexpr std::uint32_t TYPE_END = 5;

    // The level of set 0 (the heroine's own level) reaches the value.
    static constexpr std::uint32_t CHALLENGE_TYPE_KOLU_LEVEL = 0;
    // The total of stars reaches the value.
    static constexpr std::uint32_t CHALLENGE_TYPE_STAR = 1;
    // The total survival score reaches the value.
    static constexpr std::uint32_t CHALLENGE_TYPE_SURVIVAL_TOTAL_SCORE = 2;

    // Set 1 to 4 gives its trial clear type 6 to 9; any other -1.
    static std::int32_t convert_to_stage_clear_type(std::int64_t in_type);
    // Trial clear type 6 to 9 gives set 1 to 4; any other -1.
    static std::int32_t convert_from_stage_clear_type(std::int64_t in_clear_type);
};

}  // namespace logic::dress_room::full_set
