#pragma once
// The one numbering of booster items and of their use states, shared by
// the whole program. The numbers 1, 4, 5, 6 and 8 name no item.
#include <cstdint>

namespace logic::item {

struct item_enum {
    // No item: a goods or reward that is not an item.
    static constexpr std::uint32_t ITEM_NONE = 999;
    // The first index kept in the item store.
    static constexpr std::uint32_t ITEM_START = 0;
    // In a run the thunder is the heroine's shield.
    static constexpr std::uint32_t ITEM_THUNDER = 0;
    static constexpr std::uint32_t ITEM_TIME_STOP = 2;
    // A row of magic dice at the start of a run.
    static constexpr std::uint32_t ITEM_MAGIC_DICE = 3;
    // The fast-up run.
    static constexpr std::uint32_t ITEM_FIREWORK = 7;
    static constexpr std::uint32_t ITEM_BRIDGE = 9;
    // One creature kind is banned for the run.
    static constexpr std::uint32_t ITEM_TILE_MINUS = 10;
    // One past the last index kept in the item store.
    static constexpr std::uint32_t ITEM_END = 11;
    // Picture entries of the run's star pickup and fever potion.
    static constexpr std::uint32_t ITEM_INGAME_STAR = 100;
    static constexpr std::uint32_t ITEM_INGAME_FEVER_POTION = 101;

    // Applied without a button (at a run's start, or as the shield).
    static constexpr std::uint32_t TYPE_AUTO = 0;
    // A button on the run's item bar.
    static constexpr std::uint32_t TYPE_MANUAL = 1;

    // Selected for the next run.
    static constexpr std::uint32_t IS_USED_STATE = 0;
    static constexpr std::uint32_t IS_UNUSED_STATE = 1;
    // Not offered for the current stage.
    static constexpr std::uint32_t IS_LOCKED_STATE = 2;

    // A stage's item slot is open or closed.
    static constexpr std::uint32_t USE_TYPE_ENABLE = 0;
    static constexpr std::uint32_t USE_TYPE_UNABLE = 1;
};

}  // namespace logic::item
