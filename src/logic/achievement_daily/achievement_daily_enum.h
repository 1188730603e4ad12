#pragma once
// The daily goals by their table index, the kinds of event they count
// (after the normal achievements' 0 to 19) and the states of a day's goal.
#include <cstdint>

namespace logic::achievement_daily {

struct achievement_daily_enum {
    static constexpr std::int32_t TYPE_PLAY_STAGE = 0;
    static constexpr std::int32_t TYPE_PLAY_SURVIVAL = 1;

    static constexpr std::int32_t CONDITION_TYPE_PLAY_SURVIVAL = 20;
    static constexpr std::int32_t CONDITION_TYPE_PLAY_STAGE = 21;

    static constexpr std::int32_t STATE_DOING = 0;
    static constexpr std::int32_t STATE_COMPLETE = 1;
    static constexpr std::int32_t STATE_DID_TAKE_REWARD = 2;
};

}  // namespace logic::achievement_daily
