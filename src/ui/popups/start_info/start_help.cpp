/*
 * Works out which first-time helps a stage's start has to prompt. mission_help_type reduces the
 * stage's clear type and goals to one help, need_show_move_limit_help decides from that result
 * whether the move limit may be explained too, and make_help_type_vec turns both into a list
 * without the helps already seen. Nothing is stored here: seen helps come from the help manager
 * and item choices from the item manager, so the answers can change between calls.
 */
#include "ui/popups/start_info/start_help.h"

#include <array>
#include <utility>

#include "logic/help/help_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/stage_data/stage_data_enum.h"

namespace ui::popups::start_info::start_help {

namespace {

using logic::help::help_enum;
using logic::help::help_type;
using logic::stage_data::stage_data_enum;

constexpr std::uint32_t TILE_LOCK = 20;
constexpr std::uint32_t TILE_MAKE_EMPTY = 23;
constexpr std::uint32_t TILE_SPECIAL_TILE = 25;
constexpr std::uint32_t TILE_CANDY = 110;
constexpr std::uint32_t TILE_BREAD = 114;

// The items whose first use is explained before a run, in prompt order.
constexpr std::array<std::pair<std::uint32_t, help_type>, 6> ITEM_HELPS = {{
    {0, help_enum::TYPE_ITEM_THUNDER},
    {2, help_enum::TYPE_ITEM_TIME_STOP},
    {3, help_enum::TYPE_ITEM_MAGIC_DICE},
    {7, help_enum::TYPE_ITEM_FIREWORK},
    {9, help_enum::TYPE_ITEM_BRIDGE},
    {10, help_enum::TYPE_ITEM_TILE_MINUS},
}};

// The goals the mission panel shows: a goal of count 0 is no goal.
std::vector<std::uint32_t> goal_tiles(const logic::stage_data::data::stage_data& in_stage) {
    std::vector<std::uint32_t> tiles;
    for (const auto& goal : in_stage.tile_break_vec())
        if (0 < goal.count()) tiles.push_back(goal.index());
    return tiles;
}

help_type single_goal_help(std::uint32_t in_tile) {
    switch (in_tile) {
        case TILE_SPECIAL_TILE: return help_enum::TYPE_MISSION_TILE_BOX;
        case TILE_MAKE_EMPTY: return help_enum::TYPE_MISSION_MAGIC_DICE;
        case TILE_CANDY: return help_enum::TYPE_MISSION_CANDY;
        case TILE_LOCK: return help_enum::TYPE_MISSION_LOCK;
        case TILE_BREAD: return help_enum::TYPE_MISSION_BREAD;
        default: return help_enum::TYPE_MISSION_BREAK_TILE;
    }
}

}  // namespace

// A chase with one tile goal gives DOUBLE and with two or more TRIPLE; without a chase it takes
// two goals for DOUBLE and three or more for TRIPLE. The chase test comes first, so a chase stage
// never gets the score help or a single goal's own help.
help_type mission_help_type(const logic::stage_data::data::stage_data& in_stage) {
    const std::vector<std::uint32_t> tiles = goal_tiles(in_stage);
    const bool breaks_tiles = stage_data_enum::CLEAR_TYPE_BREAK_TILE == in_stage.type();
    if (stage_data_enum::is_chase_mode(in_stage.base_type())) {
        // The chase itself counts as one more goal.
        if (!breaks_tiles || tiles.empty()) return help_enum::TYPE_MISSION_CHASE;
        return 1 == tiles.size() ? help_enum::TYPE_MISSION_DOUBLE : help_enum::TYPE_MISSION_TRIPLE;
    }
    if (stage_data_enum::CLEAR_TYPE_SCORE == in_stage.type()) return help_enum::TYPE_MISSION_SCORE;
    if (!breaks_tiles || tiles.empty()) return help_enum::TYPE_NONE;
    // The empty case has returned above, so front is valid here.
    if (1 == tiles.size()) return single_goal_help(tiles.front());
    return 2 == tiles.size() ? help_enum::TYPE_MISSION_DOUBLE : help_enum::TYPE_MISSION_TRIPLE;
}

bool need_show_move_limit_help(const logic::stage_data::data::stage_data& in_stage, help_type in_mission_help) {
    // Only -1 means no limit; a count of 0 still passes as a limit.
    if (-1 == in_stage.move_count()) return false;
    if (help_enum::TYPE_NONE == in_mission_help) return true;
    // An unseen mission help holds the move-limit help back until a later call finds the mission's
    // help already seen.
    return logic::help::help_manager::getInstance().is_exist(in_mission_help);
}

std::vector<help_type> make_help_type_vec(help_type in_mission_help, bool in_need_show_move_limit_help) {
    const auto& helps = logic::help::help_manager::getInstance();
    auto& items = logic::item::item_info_manager::getInstance();
    std::vector<help_type> list;
    // The table sets the order, not the player: with items 9 and 2 in use and both helps unseen,
    // the list begins TIME_STOP, BRIDGE.
    for (const auto& [item, type] : ITEM_HELPS)
        if (logic::item::item_enum::IS_USED_STATE == items.get_use_state(item) && !helps.is_exist(type))
            list.push_back(type);
    if (in_need_show_move_limit_help && !helps.is_exist(help_enum::TYPE_MOVE_LIMIT))
        list.push_back(help_enum::TYPE_MOVE_LIMIT);
    if (help_enum::TYPE_NONE != in_mission_help && !helps.is_exist(in_mission_help)) list.push_back(in_mission_help);
    return list;
}

}  // namespace ui::popups::start_info::start_help
