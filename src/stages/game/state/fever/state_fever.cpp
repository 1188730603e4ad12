/*
 * Runs the board at one constant speed for a limited time, then passes on to state_fever_brake.
 * enter sums up the duration and sets the speed, execute counts the time, and exit records the
 * last speed before restoring the old one. The time and speed fields belong to the single shared
 * instance, so enter clears them for each fever.
 */
#include "stages/game/state/fever/state_fever.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/survival/survival_manager.h"
#include "obj/character/chaser/chaser.h"
#include "stages/game/bg/bg_fever.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/fever/state_fever_brake.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace stages::game::state::fever {

state_fever& state_fever::getInstance() {
    return common_lib::owner::run().get<state_fever>(
        [] { return std::unique_ptr<state_fever>(new state_fever(guard{})); });
}

bool state_fever::check_start(stages::game::stage_field& in_stage) { return in_stage.check_start_fever(); }

// Lengthens the fever that is running: 5 s plus 2 s ends it at 7 s. Time added before enter is
// lost, since enter sets the duration back to 0.
bool state_fever::add_duration(double in_seconds) {
    duration_ += in_seconds;
    return true;
}

bool state_fever::set_tile_list_enter(stages::game::tile::tile_list& in_board) {
    if (auto* touch = in_board.util_tile_list_touch()) touch->reset();
    auto& speed = in_board.util_physics();
    // No acceleration, and an end speed equal to the current one, keep the board at VELOCITY
    // throughout.
    speed.set_tile_accel(0);
    speed.set_tile_velocity(VELOCITY);
    speed.set_tile_velocity_end(VELOCITY);
    return true;
}

void state_fever::enter(stages::game::stage_field& in_owner) {
    duration_ = 0;
    total_time_ = 0;
    last_velocity_ = 0;
    is_succeeded_restore_velocity_ = false;
    const auto& fever_rows = stages::game::fever::logic::local_data::getInstance();
    // A level without a row leaves the duration at 0; outside a survival run the fever then ends
    // at the first frame that update lets through.
    if (const auto* row = fever_rows.get_data(in_owner.game_data().fever_level())) duration_ = row->duration();
    // A survival run's fevers last the chosen survival level's extra seconds
    // and the random box's in use.
    if (in_owner.game_data().is_survival_mode())
        duration_ += logic::survival::survival_manager::getInstance().calc_current_level_fever_time() +
                     logic::random_box::random_box_manager::getInstance().calc_fever_time();
    in_owner.set_fps(stage_field::FPS_HURRY);
    if (auto* pursuer = in_owner.chaser()) pursuer->hide();
    if (auto* bg = in_owner.bg_fever()) bg->show();
    if (auto* board = in_owner.tile_list()) set_tile_list_enter(*board);
}

void state_fever::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // A frame for which update returns false does not count towards the duration.
    if (!update(in_owner, in_elapsed)) return;
    total_time_ += in_elapsed;
    if (total_time_ < duration_) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_fever_brake::getInstance());
}

void state_fever::exit(stages::game::stage_field& in_owner) {
    auto* board = in_owner.tile_list();
    if (!board) return;
    // Read before restore_speed, which changes the board's speed. Without a board both fields keep
    // the 0 and false set in enter.
    last_velocity_ = board->util_physics().tile_velocity();
    is_succeeded_restore_velocity_ = board->util_physics().restore_speed();
}

}  // namespace stages::game::state::fever
