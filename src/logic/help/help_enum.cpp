#include "logic/help/help_enum.h"

#include <array>
#include <utility>

namespace logic::help {

namespace {

// Item numbers of the items that have a help popup.
constexpr std::uint32_t ITEM_THUNDER = 0;
constexpr std::uint32_t ITEM_TIME_STOP = 2;
constexpr std::uint32_t ITEM_MAGIC_DICE = 3;
constexpr std::uint32_t ITEM_FIREWORK = 7;
constexpr std::uint32_t ITEM_BRIDGE = 9;
constexpr std::uint32_t ITEM_TILE_MINUS = 10;

// The sickle monster, the only one whose help the type conversion knows.
constexpr std::uint32_t MONSTER_SICKLE = 2;

constexpr std::array<std::pair<std::uint32_t, help_type>, 6> ITEM_HELPS{{
    {ITEM_THUNDER, help_enum::TYPE_ITEM_THUNDER},
    {ITEM_TIME_STOP, help_enum::TYPE_ITEM_TIME_STOP},
    {ITEM_MAGIC_DICE, help_enum::TYPE_ITEM_MAGIC_DICE},
    {ITEM_FIREWORK, help_enum::TYPE_ITEM_FIREWORK},
    {ITEM_BRIDGE, help_enum::TYPE_ITEM_BRIDGE},
    {ITEM_TILE_MINUS, help_enum::TYPE_ITEM_TILE_MINUS},
}};

// A run of consecutive story types that start consecutive tutorials.
struct story_run {
    std::uint32_t first_help;
    std::uint32_t last_help;
    std::uint32_t first_tutorial;
};

constexpr std::array<story_run, 7> STORY_RUNS{{
    {25, 25, 1},   // the intro
    {26, 33, 3},   // world 1 end to world 4 end
    {50, 55, 16},  // world 5
    {57, 63, 22},  // world 6
    {68, 76, 29},  // world 7
    {83, 83, 38},  // world 8 start
    {85, 91, 40},  // world 8, from zizi to the end result
}};
constexpr std::uint32_t STORY_CARD_COMPOSE = 95;
constexpr std::uint32_t TUTORIAL_CARD_COMPOSE = 47;

}  // namespace

help_type help_enum::convert_item_type(std::uint32_t in_item) {
    for (const auto& [item, type] : ITEM_HELPS)
        if (item == in_item) return type;
    return TYPE_NONE;
}

std::uint32_t help_enum::convert_to_item_type(help_type in_type) {
    for (const auto& [item, type] : ITEM_HELPS)
        if (type == in_type) return item;
    return ITEM_NONE;
}

help_type help_enum::convert_item_first_type(std::uint32_t in_item) {
    switch (in_item) {
        case ITEM_TIME_STOP: return TYPE_ITEM_FIRST_TIME_STOP;
        case ITEM_FIREWORK: return TYPE_ITEM_FIRST_FIREWORK;
        case ITEM_BRIDGE: return TYPE_ITEM_FIRST_BRIDGE;
        default: return TYPE_NONE;
    }
}

help_type help_enum::convert_monster_type(std::uint32_t in_monster) {
    return MONSTER_SICKLE == in_monster ? TYPE_MONSTER_SICKLE : TYPE_NONE;
}

std::uint32_t help_enum::convert_to_tuto_type(help_type in_type) {
    const std::uint32_t type = to_number(in_type);
    if (STORY_CARD_COMPOSE == type) return TUTORIAL_CARD_COMPOSE;
    for (const story_run& run : STORY_RUNS)
        if (run.first_help <= type && type <= run.last_help) return run.first_tutorial + (type - run.first_help);
    return 0;
}

}  // namespace logic::help
