/*
 * Makes a cleared result and hands it to the same send_game_end call with fixed arrival and
 * duration values.
 */
#include "ui/popups/start_info/debug_pass.h"

#ifdef KOLU_DEBUG_TOOLS
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_end_data.h"

namespace ui::popups::start_info::debug_pass {

namespace {
constexpr std::uint32_t ARRIVED = 1;
constexpr std::int32_t DURATION = 1;
}  // namespace

bool book_clear(std::uint32_t in_world_level, std::int32_t in_stage_level, std::uint32_t in_stage_depth) {
    logic::game::game_end_data result;
    // A refused test clear stops here, before anything is sent, so a false result leaves nothing
    // booked by this call.
    if (!result.set_clear_for_test()) return false;
    return logic::game::game_connect_manager::getInstance().send_game_end(in_world_level, in_stage_level, in_stage_depth,
                                                                          &result, ARRIVED, "", DURATION);
}

}  // namespace ui::popups::start_info::debug_pass
#endif
