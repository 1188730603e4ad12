#include "stages/game/state/fever/state_fever.h"

#include <memory>

#include "common_lib/owner/owners.h"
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

bool state_fever::add_duration(double in_seconds) {
    duration_ += in_seconds;
    return true;
}

bool state_fever::set_tile_list_enter(stages::game::tile::tile_list& in_board) {
    if (auto* touch = in_board.util_tile_list_touch()) touch->reset();
    auto& speed = in_board.util_physics();
    speed.set_tile_accel(0);
    speed.set_tile_velocity(VELOCITY);
    speed.set_tile_velocity_end(VELOCITY);
    return true;
}

void state_fever::enter(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    duration_ = 0;
    total_time_ = 0;
    last_velocity_ = 0;
    is_succeeded_restore_velocity_ = false;
    if (const auto* row = stages::game::fever::logic::local_data::getInstance().get_data(stage->game_data().fever_level()))
        duration_ = row->duration();
    stage->set_fps(stage_field::FPS_HURRY);
    if (auto* pursuer = stage->chaser()) pursuer->hide();
    if (auto* bg = stage->bg_fever()) bg->show();
    if (auto* board = stage->tile_list()) set_tile_list_enter(*board);
}

void state_fever::execute(stages::game::istage_field& in_owner, double in_elapsed) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    if (!update(*stage, in_elapsed)) return;
    total_time_ += in_elapsed;
    if (total_time_ < duration_) return;
    if (auto* machine = stage->state_machine()) machine->change_state(&state_fever_brake::getInstance());
}

void state_fever::exit(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    auto* board = stage->tile_list();
    if (!board) return;
    last_velocity_ = board->util_physics().tile_velocity();
    is_succeeded_restore_velocity_ = board->util_physics().restore_speed();
}

}  // namespace stages::game::state::fever
