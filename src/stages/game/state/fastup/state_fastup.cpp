/*
 * Moves a cursor over the board, column by column and row by row, and breaks or collects what it
 * finds under it. check_start_by_tile_count asks the stage for a sweep, enter fixes the row count
 * and speeds the board up, and execute calls break_next until it reports the end and
 * state_fastup_end takes over. The options (start speed, banner choice, bomb effect) have to be
 * set before enter, and exit puts them back to their defaults, so they hold for one sweep. The
 * timers paused in enter stay paused through state_fastup_end, whose exit resumes them.
 */
#include "stages/game/state/fastup/state_fastup.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/help/help_enum.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "obj/character/chaser/chaser.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/game_ui/word/animated_banner.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/fastup/state_fastup_end.h"
#include "stages/game/state/util/sweep_support.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::state::fastup {

namespace {
using logic::tile::tile_enum;
constexpr double SPEED_SEC = 0.3;
// Columns count from 0, so of the seven, three lie on either side of this one.
constexpr std::uint32_t MIDDLE_COLUMN = 3;
constexpr std::uint32_t COLUMNS = 7;
constexpr std::uint32_t SOUND_EVERY = 6;
// The banner shows this many rows before the sweep's last.
constexpr std::uint32_t UI_ROWS_BEFORE_END = 3;
// A box layer comes off with each try; a double box needs three.
constexpr int REMOVE_TRIES = 3;
// The runaway stands still.
constexpr std::uint32_t RUNAWAY_SPEED_STOP = 2;
}  // namespace

state_fastup& state_fastup::getInstance() {
    return common_lib::owner::run().get<state_fastup>(
        [] { return std::unique_ptr<state_fastup>(new state_fastup(guard{})); });
}

// Flag and effect index change together, because break_next looks only at the index.
void state_fastup::set_is_play_by_5tile(bool in_value) {
    is_play_by_5tile_ = in_value;
    effect_tile_index_ = in_value ? tile_enum::TILE_BOMB : tile_enum::TILE_NONE;
}

// With a ratio of 0.25, 10 blocking tiles in 50 cells (0.2) start a sweep and 15 (0.3) do not. A
// ratio of 0 or less turns the check off, and so does a running fever or a mode in which tiles may
// not be moved.
bool state_fastup::check_start_by_tile_count(stages::game::tile::tile_list& in_board, double in_clear_ratio) {
    if (in_clear_ratio <= 0) return false;
    istage_field* stage = in_board.owner();
    auto* tiles = in_board.container_tiles();
    if (!stage || !tiles || tiles->length() < ENABLE_ROWS) return false;
    ibrain& controller = stage->brain();
    if (controller.is_fever_mode() || !controller.is_enable_tile_move_mode()) return false;
    const std::uint32_t blocking = tiles->get_screen_tile_count();
    const std::uint32_t cells = tiles->get_screen_full_tile_count();
    // Keeps the division below from a zero divisor; a screen with no blocking tiles starts no
    // sweep either.
    if (0 == blocking || 0 == cells) return false;
    if (static_cast<double>(blocking) / static_cast<double>(cells) > in_clear_ratio) return false;
    stage->start_fastup_mode();
    stage->check_show_help_popup(logic::help::help_enum::TYPE_CLEAR, false);
    return true;
}

void state_fastup::enter(stages::game::stage_field& in_owner) {
    did_show_ui_ = false;
    sound_timers_.clear();
    one_tile_score_ = logic::score::local_data::getInstance().get_score(logic::score::score_enum::TYPE_FASTUP_ONE_TILE);
    auto* board = in_owner.tile_list();
    // Read once, so rows added later do not lengthen the sweep. Without a board it is 0, and the
    // first break_next reports the end.
    max_row_ = board && board->container_tiles() ? static_cast<std::uint32_t>(board->container_tiles()->length()) : 0;
    // A board of fewer than three rows shows its banner at once.
    ui_show_row_ = max_row_ > UI_ROWS_BEFORE_END ? max_row_ - UI_ROWS_BEFORE_END : 0;
    current_col_ = 0;
    current_row_ = 0;
    break_tile_count_ = 0;
    if (board) {
        auto& physics = board->util_physics();
        // The backup comes before any change of speed, since exit restores from it.
        physics.backup_speed();
        if (0 != start_vel_) physics.set_tile_velocity(start_vel_);
        // Computed after the start speed is set, so the board reaches END_VEL in SPEED_SEC from
        // there: from 200 it is (500 - 200) / 0.3 = 1000.
        physics.set_tile_accel((END_VEL - physics.tile_velocity()) / SPEED_SEC);
        physics.set_tile_velocity_end(END_VEL);
    }
    if (auto* pursuer = in_owner.chaser()) pursuer->hide();
    if (auto* dangers = in_owner.danger()) dangers->hide();
    if (auto* enemies = in_owner.monster_list()) enemies->reset();
    util::pause_run_timers(in_owner);
    if (auto* counter = in_owner.combo()) counter->refresh_combo_time();
    if (auto* heroine = in_owner.hero()) heroine->set_move_target(MIDDLE_COLUMN);
    in_owner.set_runaway_vel(RUNAWAY_SPEED_STOP);
    util::clear_board_overlays(in_owner);
}

void state_fastup::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // On a board of 12 rows the banner comes once the cursor reaches row 9; did_show_ui_ keeps it
    // to one showing per sweep.
    if (need_show_ui_ && !did_show_ui_ && current_row_ >= ui_show_row_) show_banner(in_owner);
    in_owner.update_game(in_elapsed);
    in_owner.update_blitz_time(in_elapsed);
    auto* machine = in_owner.state_machine();
    auto* heroine = in_owner.hero();
    // Keeps the cursor from falling behind the heroine: with her at row 5 and the cursor at the
    // start of row 3, 14 cells go in this frame, and the call after the loop takes one more. The
    // loop ends because break_next moves the cursor on until it returns true.
    while (heroine && heroine->current_tile_y() > static_cast<int>(current_row_)) {
        if (!break_next(in_owner)) continue;
        if (machine) machine->change_state(&state_fastup_end::getInstance());
        return;
    }
    if (break_next(in_owner) && machine) machine->change_state(&state_fastup_end::getInstance());
}

void state_fastup::show_banner(stage_field& in_stage) {
    did_show_ui_ = true;
    if (is_max_combo_ui_) {
        if (auto* banner = in_stage.max_combo()) banner->show();
    } else if (auto* banner = in_stage.clear_ui()) {
        banner->show();
    }
}

// An empty cell costs a step of the cursor but gives no score, sound or effect.
bool state_fastup::break_next(stage_field& in_stage) {
    if (current_row_ >= max_row_) return true;
    const int col = static_cast<int>(current_col_);
    const int row = static_cast<int>(current_row_);
    auto* board = in_stage.tile_list();
    auto* tiles = board ? board->container_tiles() : nullptr;
    if (auto cell = tiles ? tiles->get_tile(col, row) : nullptr) {
        if (auto* effects = in_stage.tile_effect())
            effects->make_effect(cell.get(), tile_enum::BREAK_TYPE_ETC, effect_tile_index_, false);
        in_stage.add_score(one_tile_score_, istage_field::NO_MATCH_KIND);
        ++break_tile_count_;
        // Counts broken tiles, not cells, so the sound comes with the 6th, 12th and 18th tile
        // however many gaps lie between.
        if (0 == break_tile_count_ % SOUND_EVERY) util::play_break_sound_later(sound_timers_);
        if (tile_enum::TILE_TICKET == cell->index()) {
            in_stage.take_ticket(cell.get());
            tiles->remove_tile_totally(cell, true);
        } else if (tile_enum::TYPE_COIN == cell->type()) {
            in_stage.take_coin_when_moving(cell.get(), true);
        } else {
            // The work is done in the loop's condition: it stops at the first try that removes the
            // tile, or after the third.
            for (int tries = 0; tries < REMOVE_TRIES && !tiles->remove_tile(cell, true); ++tries) {
            }
            // When check_make_bread succeeds, the removal goes by position and not through the
            // cell handle fetched earlier.
            if (tile_enum::TILE_LOCK_HIDDEN == cell->index() && board->check_make_bread(col, row))
                tiles->remove_tile_totally_by_index(col, row, true);
        }
    }
    // After column 6 the cursor goes to column 0 of the next row; passing column 6 of the last row
    // makes the result true.
    if (++current_col_ >= COLUMNS) {
        current_col_ = 0;
        ++current_row_;
    }
    return current_row_ >= max_row_;
}

// The same instance serves the next sweep, so an option left set would carry over into it.
void state_fastup::exit(stages::game::stage_field& in_owner) {
    if (auto* board = in_owner.tile_list()) board->util_physics().restore_speed();
    start_vel_ = 0;
    need_show_ui_ = true;
    is_max_combo_ui_ = false;
    set_is_play_by_5tile(false);
}

}  // namespace stages::game::state::fastup
