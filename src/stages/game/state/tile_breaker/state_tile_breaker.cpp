/*
 * Runs the dash from start to hand-over. The setters' values are read by enter and by each frame,
 * and neither enter nor exit puts them back, so they carry over to the next dash unless the caller
 * sets them again before changing to this state. enter clears the counters, saves the board's
 * speed and starts the run-up; execute may first wait out the opening effect, then checks the
 * distance, updates the game and breaks the rows up to the heroine through break_row and
 * count_broken_tile. exit puts back the speed and frame rate that enter changed.
 */
#include "stages/game/state/tile_breaker/state_tile_breaker.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/help/help_enum.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "runtime/core/loop.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/fastup/state_fastup.h"
#include "stages/game/state/util/sweep_support.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::state::tile_breaker {

namespace {
using logic::tile::tile_enum;
constexpr double SPEED_UP_SEC = 0.3;
constexpr std::uint32_t SOUND_EVERY = 6;
constexpr std::uint32_t COMBO_EVERY = 7;
constexpr int COLUMNS = 7;
}  // namespace

state_tile_breaker& state_tile_breaker::getInstance() {
    return common_lib::owner::run().get<state_tile_breaker>(
        [] { return std::unique_ptr<state_tile_breaker>(new state_tile_breaker(guard{})); });
}

void state_tile_breaker::enter(stages::game::stage_field& in_owner) {
    break_tile_count_ = 0;
    total_time_ = 0;
    sound_timers_.clear();
    // Looked up once for the whole dash, since break_row may need it for many tiles in one frame.
    special_tile_earn_score_ =
        logic::score::local_data::getInstance().get_score(logic::score::score_enum::TYPE_SPECIAL_TILE);
    if (auto* pursuer = in_owner.chaser()) pursuer->hide();
    if (auto* dangers = in_owner.danger()) dangers->hide();
    if (auto* enemies = in_owner.monster_list()) enemies->reset();
    auto* heroine = in_owner.hero();
    if (heroine) heroine->hide_bubble_help(true);
    util::pause_run_timers(in_owner);
    util::clear_board_overlays(in_owner);
    in_owner.set_fps(stage_field::FPS_HURRY);
    if (auto* board = in_owner.tile_list()) {
        auto& physics = board->util_physics();
        // Chosen so that the board gets from its present speed to START_VEL in SPEED_UP_SEC: from
        // 450 px/s it is (750 - 450) / 0.3 = 1000 px/s per second. A board already at 750 gets 0.
        physics.set_tile_accel((START_VEL - physics.tile_velocity()) / SPEED_UP_SEC);
        physics.backup_speed();
        physics.set_tile_velocity_end(START_VEL);
    }
    // An absolute row count: a distance of 30 set off at row 120 stops at 150. With no limit it is
    // 0, and execute tests distance_, not this value.
    stop_dist_ = 0 == distance_ ? 0 : in_owner.game_data().dist() + distance_;
    // With the effect, the zigzag must wait until execute ends the opening second; without it the
    // heroine starts at once.
    if (need_effect_) {
        is_ready_ = true;
        in_owner.start_particle();
    } else if (need_zigzag_ && heroine) {
        heroine->start_move_zigzag();
    }
    if (is_mission_clear_) in_owner.check_show_help_popup(logic::help::help_enum::TYPE_STATE_TILE_BREAK, false);
}

void state_tile_breaker::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // is_ready_ means the opening wait is still on: the board, the score and the rows stay
    // untouched until READY_DURATION has passed. The frame that completes the wait goes on into
    // the dash below.
    if (is_ready_) {
        total_time_ += in_elapsed;
        if (total_time_ < READY_DURATION) return;
        is_ready_ = false;
        total_time_ = 0;
        in_owner.stop_particle();
        if (is_mission_clear_)
            if (auto* banner = in_owner.mission_clear()) banner->show();
        if (need_zigzag_)
            if (auto* heroine = in_owner.hero()) heroine->start_move_zigzag();
    }
    // Tested before update_game, so no more tiles are broken once the distance is run. A full
    // fever gauge has the first say; the fast-up is chosen only if check_complete returns false.
    if (distance_ >= 1 && in_owner.game_data().dist() >= stop_dist_) {
        auto* gauge = in_owner.fever_gauge();
        if (gauge && gauge->check_complete(false)) return;
        auto& fastup = fastup::state_fastup::getInstance();
        fastup.set_need_show_ui(false);
        // Read before the change of state, because exit restores the speed saved in enter and the
        // dash's own speed would be gone.
        if (auto* board = in_owner.tile_list()) fastup.set_start_vel(board->util_physics().tile_velocity());
        if (auto* machine = in_owner.state_machine()) machine->change_state(&fastup);
        return;
    }
    in_owner.update_game(in_elapsed);
    // A time stage's clock runs during the dash too, so that its end comes.
    in_owner.update_blitz_time(in_elapsed);
    // The updates above can change the state. The rest of the frame belongs to the dash and must
    // not break tiles for the state that followed.
    if (in_owner.state_machine() && in_owner.state_machine()->current_state() != this) return;
    auto* heroine = in_owner.hero();
    if (!heroine) return;
    if (auto* runaways = in_owner.runaway_list()) runaways->move_along_hero(heroine->x(), heroine->y());
    // Row 0 up to and including the heroine's own row: at row 3 that is four rows, 28 cells. The
    // rows are scanned again each frame, and empty cells are passed over.
    for (int row = 0; row <= heroine->current_tile_y(); ++row) break_row(in_owner, row);
}

// Each filled cell takes one of three ways: a coin is collected, a tile may turn into a coin that
// is collected too, and whatever is left is broken for score. Only the last way reaches
// count_broken_tile, so coins add nothing to the sound and combo counts.
void state_tile_breaker::break_row(stage_field& in_stage, int in_row) {
    auto* board = in_stage.tile_list();
    auto* tiles = board ? board->container_tiles() : nullptr;
    if (!tiles) return;
    for (int col = 0; col < COLUMNS; ++col) {
        auto cell = tiles->get_tile(col, in_row);
        if (!cell) continue;
        if (tile_enum::TYPE_COIN == cell->type()) {
            in_stage.take_coin_when_moving(cell.get(), false);
            continue;
        }
        // A number is drawn per tile, and only when the setting is on: 0.25 makes a coin, 0.31
        // goes on to the breaking.
        if (need_change_coin_ && rt::loop::current().rng().next() <= CHANGE_COIN_RATIO) {
            tiles->remove_tile_totally(cell, false);
            if (auto coin = tiles->make_tile(col, in_row, tile_enum::TILE_COIN))
                in_stage.take_coin_when_moving(coin.get(), false);
            continue;
        }
        if (auto* effects = in_stage.tile_effect())
            effects->make_effect(cell.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
        // Asked before the tile is removed, so the removal cannot change the answer. A boxed tile
        // pays twice: with 10 for the tile and 50 for the special one, 60 in two calls.
        const bool boxed = board->container_special_tiles() && board->container_special_tiles()->get_tile(col, in_row);
        in_stage.add_score(earn_score_, istage_field::NO_MATCH_KIND);
        if (boxed) in_stage.add_score(special_tile_earn_score_, istage_field::NO_MATCH_KIND);
        tiles->remove_tile_totally(cell, false);
        count_broken_tile(in_stage);
    }
}

// Counts from the start of the dash. After 42 tiles the sound has been asked for 7 times and, with
// the mission met, the combo has been raised 6 times.
void state_tile_breaker::count_broken_tile(stage_field& in_stage) {
    ++break_tile_count_;
    if (0 == break_tile_count_ % SOUND_EVERY) util::play_break_sound_later(sound_timers_);
    if (is_mission_clear_ && 0 == break_tile_count_ % COMBO_EVERY) in_stage.add_combo(0);
}

void state_tile_breaker::exit(stages::game::stage_field& in_owner) {
    // enter only ever sets this to true, so a dash left during its wait would otherwise make the
    // next one wait as well.
    is_ready_ = false;
    if (auto* board = in_owner.tile_list()) board->util_physics().restore_speed();
    if (auto* banner = in_owner.mission_clear()) banner->hide();
    in_owner.set_fps(stage_field::FPS_NORMAL);
    if (auto* heroine = in_owner.hero()) heroine->stop_move_zigzag();
    util::resume_run_timers(in_owner);
    // The lesson waits for the end of the tile breaking.
    ::tutorial::logic::tutorial_manager::getInstance().next_step();
}

}  // namespace stages::game::state::tile_breaker
