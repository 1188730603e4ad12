/*
 * Builds a bridge up the heroine's column, one row per DURATION, while the board's normal update
 * is held back. Entering fixes the column and the row range and pauses the fever and combo timers;
 * execute lets queued breaks go on and calls step, which clears cells and lays pieces until the
 * target row passes the end row. Then play resumes, and leaving restarts both timers, so the pause
 * and resume calls must stay paired.
 */
#include "stages/game/state/state_build_bridge.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/container/bridge_tiles.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace stages::game::state {

namespace {

using logic::tile::tile_enum;

// Any kind of enemy.
constexpr std::uint32_t ANY_ENEMY = 999;
// Columns run from 0 to 6. When the bridge stands at an edge, the landing's side cells would be
// column -1 or 7, and clear_cell skips them.
constexpr int LAST_COLUMN = 6;

}  // namespace

state_build_bridge& state_build_bridge::getInstance() {
    return common_lib::owner::run().get<state_build_bridge>(
        [] { return std::unique_ptr<state_build_bridge>(new state_build_bridge(guard{})); });
}

void state_build_bridge::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    if (auto* gauge = in_owner.fever_gauge()) gauge->timer_pause();
    if (auto* counter = in_owner.combo()) counter->pause_combo_timer();
    auto* hero = in_owner.hero();
    auto* board = in_owner.tile_list();
    // Negative tile positions are raised to 0, which also keeps the cast to unsigned from
    // wrapping.
    target_col_ = hero ? static_cast<unsigned>(std::max(hero->current_tile_x(), 0)) : 0;
    start_row_ = hero ? std::max(hero->current_tile_y(), 0) : 0;
    const int last_row = board ? static_cast<int>(board->tile_length()) - 1 : 0;
    // The end is cut off at the board's last row. From row 5 on a board of 100 rows it is 15; on a
    // board of 12 rows it is 11.
    end_row_ = std::min(start_row_ + LENGTH, last_row);
    target_row_ = start_row_;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_ITEM_BRIDGE);
}

void state_build_bridge::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // The board stands; only its queued breaks go on.
    if (auto* board = in_owner.tile_list()) board->update_tile_break_queue(in_elapsed);
    total_time_ += in_elapsed;
    if (total_time_ < DURATION) return;
    // The remainder is dropped, so a long frame still builds only one row.
    total_time_ = 0;
    step(in_owner);
    if (target_row_ > end_row_)
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_play::getInstance());
}

void state_build_bridge::step(stage_field& in_stage) {
    const int col = static_cast<int>(target_col_);
    const int row = target_row_;
    // The last two rows form the landing and get no bridge piece: three cells wide, then one. With
    // start 5 and end 15, rows 5 to 13 get pieces, row 14 clears three cells and row 15 clears
    // one, eleven steps in all.
    if (end_row_ - 1 == row) {
        clear_cell(in_stage, col - 1, row);
        clear_cell(in_stage, col, row);
        clear_cell(in_stage, col + 1, row);
    } else if (end_row_ == row) {
        clear_cell(in_stage, col, row);
    } else {
        clear_cell(in_stage, col, row);
        logic::tile::tile_index piece = tile_enum::TILE_BRIDGE;
        // The start is tested first, so it wins when the bridge is a single row. With start 97 and
        // end 99, row 97 is also end - 2, and it gets the start piece.
        if (start_row_ == row)
            piece = tile_enum::TILE_BRIDGE_START;
        else if (end_row_ - 2 == row)
            piece = tile_enum::TILE_BRIDGE_END;
        if (auto* board = in_stage.tile_list(); board && board->container_bridge_tiles())
            board->container_bridge_tiles()->make(col, row, piece);
        // The score is given for each row that gets this branch, whether or not a tile stood
        // there; the landing rows add none.
        in_stage.add_score(logic::score::local_data::getInstance().get_score(logic::score::score_enum::TYPE_ONE_TILE),
                           istage_field::NO_MATCH_KIND);
    }
    ++target_row_;
}

void state_build_bridge::clear_cell(stage_field& in_stage, int in_col, int in_row) {
    if (in_col < 0 || in_col > LAST_COLUMN) return;
    auto* board = in_stage.tile_list();
    if (!board) return;
    // Enemies go before the tile is looked up, so a cell that is empty or holds a pickup loses its
    // enemies too.
    if (auto* enemies = in_stage.monster_list()) enemies->remove_item_by_tile_pos(in_col, in_row, board->y(), ANY_ENEMY);
    auto* cells = board->container_tiles();
    if (!cells) return;
    // This shared pointer keeps the tile alive through the effect and the removal, even if the
    // container drops its own reference.
    std::shared_ptr<obj::tile::tile> found = cells->get_tile(in_col, in_row);
    if (!found) return;
    const std::uint32_t kind = found->type();
    // Coins and items are left for her to take.
    if (tile_enum::TYPE_COIN == kind || tile_enum::TYPE_ITEM == kind || tile_enum::TYPE_GAME_ITEM == kind) return;
    const logic::tile::tile_index index = found->index();
    if (auto* effect = in_stage.tile_effect())
        effect->make_effect(found.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
    cells->remove_tile_totally(found, true);
    board->check_break_help_tile(in_col, in_row);
    if (tile_enum::TILE_LOCK_HIDDEN == index) board->check_make_bread(in_col, in_row);
}

void state_build_bridge::exit(stages::game::stage_field& in_owner) {
    if (auto* gauge = in_owner.fever_gauge()) gauge->timer_resume();
    if (auto* counter = in_owner.combo()) counter->resume_combo_timer();
    // Touch handling is reset so that play starts again from a fresh touch state.
    if (auto* board = in_owner.tile_list(); board && board->util_tile_list_touch())
        board->util_tile_list_touch()->reset();
}

}  // namespace stages::game::state
