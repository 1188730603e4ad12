#pragma once
// The normal achievements by their table index, and the kinds of event
// their levels count. A level counts a value only when its own condition
// equals the one given, so an achievement of several kinds (3 and 6)
// counts, at each level, only the kind that level names.
#include <cstdint>

namespace logic::achievement {

struct achievement_enum {
    static constexpr std::int32_t TYPE_SURVIVAL_TOTAL_SCORE = 0;
    static constexpr std::int32_t TYPE_TOTAL_DISTANCE = 1;
    static constexpr std::int32_t TYPE_BREAK_SPECIAL_TILE = 2;
    static constexpr std::int32_t TYPE_BREAK_TILE = 3;
    static constexpr std::int32_t TYPE_BREAK_TILE7 = 4;
    static constexpr std::int32_t TYPE_PICK_RANDOM_BOX = 5;
    static constexpr std::int32_t TYPE_USE_ITEM_SPECIFIC = 6;
    static constexpr std::int32_t TYPE_USE_ITEM_TOTAL = 7;
    static constexpr std::int32_t TYPE_USE_ITEM_3X3 = 8;
    static constexpr std::int32_t TYPE_USE_ITEM_BOMB = 9;
    static constexpr std::int32_t TYPE_USE_CRYSTAL = 10;
    static constexpr std::int32_t TYPE_USE_REVIVAL = 11;

    static constexpr std::int32_t CONDITION_SURVIVAL_TOTAL_SCORE = 0;
    static constexpr std::int32_t CONDITION_TOTAL_DISTANCE = 1;
    static constexpr std::int32_t CONDITION_BREAK_SPECIAL_TILE = 2;
    // Creature kinds 1 to 6 count under 3 to 8 (kind + 2).
    static constexpr std::int32_t CONDITION_BREAK_TILE1 = 3;
    static constexpr std::int32_t CONDITION_BREAK_TILE6 = 8;
    static constexpr std::int32_t CONDITION_BREAK_TILE7 = 9;
    static constexpr std::int32_t CONDITION_PICK_RANDOM_BOX = 10;
    static constexpr std::int32_t CONDITION_USE_ITEM_THUNDER = 11;
    static constexpr std::int32_t CONDITION_USE_ITEM_BRIDGE = 12;
    static constexpr std::int32_t CONDITION_USE_ITEM_TIME_STOP = 13;
    static constexpr std::int32_t CONDITION_USE_ITEM_FIREWORK = 14;
    static constexpr std::int32_t CONDITION_USE_ITEM_TOTAL = 15;
    static constexpr std::int32_t CONDITION_USE_ITEM_3X3 = 16;
    static constexpr std::int32_t CONDITION_USE_ITEM_BOMB = 17;
    static constexpr std::int32_t CONDITION_USE_CRYSTAL = 18;
    static constexpr std::int32_t CONDITION_USE_REVIVAL = 19;

    // The level of an achievement whose every level has been taken.
    static constexpr std::int32_t LEVEL_COMPLETE_ALL = -1;
    static constexpr std::int32_t MAX_LEVEL_COUNT = 6;

    // Booster items 0, 9, 2 and 7 have a condition of their own; every
    // other item -1, which counts nothing.
    static constexpr std::int32_t convert_from_item_index_to_condition_type(std::int32_t in_item_index) {
        switch (in_item_index) {
            case 0: return CONDITION_USE_ITEM_THUNDER;
            case 2: return CONDITION_USE_ITEM_TIME_STOP;
            case 7: return CONDITION_USE_ITEM_FIREWORK;
            case 9: return CONDITION_USE_ITEM_BRIDGE;
            default: return -1;
        }
    }
};

}  // namespace logic::achievement
