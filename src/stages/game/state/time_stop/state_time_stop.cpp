#include "stages/game/state/time_stop/state_time_stop.h"

#include <cmath>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/monster/monster_list.h"
#include "stages/game/game_ui/count_down/timestop_count.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/time_stop/state_time_stop_end.h"
#include "stages/game/state/util/util_state.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::state::time_stop {

namespace {

// The runaway's speed state that holds it still.
constexpr std::uint32_t RUNAWAY_SPEED_STOP = 2;

}  // namespace

state_time_stop& state_time_stop::getInstance() {
    return common_lib::owner::run().get<state_time_stop>(
        [] { return std::unique_ptr<state_time_stop>(new state_time_stop(guard{})); });
}

bool state_time_stop::configure(double in_duration, bool in_show_ui, double in_velocity) {
    duration_ = in_duration;
    need_show_ui_ = in_show_ui;
    velocity_ = in_velocity;
    return true;
}

bool state_time_stop::set_use_time_item() { return configure(ITEM_DURATION, true, 0); }

bool state_time_stop::set_use_shield() { return configure(SHIELD_DURATION, false, SHIELD_VELOCITY); }

bool state_time_stop::set_retry() { return configure(RETRY_DURATION, true, 0); }

void state_time_stop::enter(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    total_time_ = 0;
    current_int_time_ = -1;
    if (auto* enemies = stage->monster_list()) enemies->set_velocity(velocity_);
    if (auto* hero = stage->hero()) hero->auto_move();
    stage->set_runaway_vel(RUNAWAY_SPEED_STOP);
    if (auto* board = stage->tile_list()) {
        auto& physics = board->util_physics();
        physics.backup_speed();
        physics.set_tile_accel(0);
        physics.set_tile_velocity(velocity_);
        physics.set_tile_velocity_end(velocity_);
        board->set_fps(0 == velocity_ ? stage_field::FPS_FREEZE : stage_field::FPS_SLOW);
    }
}

void state_time_stop::execute(stages::game::istage_field& in_owner, double in_elapsed) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    const int code = static_cast<int>(util::util_state::check_hero_collision(*stage));
    // Blocked: the struggle has begun and holds the board now.
    if (logic::enums::COLLISION_RESULT_OK == code || logic::enums::COLLISION_RESULT_WALL == code) return;
    stage->update_game_when_timestop(in_elapsed);
    stage->update_monster(in_elapsed);
    stage->update_boss(in_elapsed);
    stage->update_blitz_time(in_elapsed);
    if (stage->state_machine() && stage->state_machine()->current_state() != this) return;
    if (auto* runaways = stage->runaway_list(); runaways && stage->hero())
        runaways->move_along_hero(stage->hero()->x(), stage->hero()->y());
    total_time_ += in_elapsed;
    const int whole = static_cast<int>(std::floor(total_time_));
    if (whole != current_int_time_) {
        if (need_show_ui_)
            if (auto* count = stage->time_stop()) count->show(static_cast<std::int32_t>(duration_ - whole - 1));
        current_int_time_ = whole;
    }
    if (total_time_ < duration_) return;
    state_time_stop_end::getInstance().set_velocity(velocity_);
    if (auto* machine = stage->state_machine()) machine->change_state(&state_time_stop_end::getInstance());
}

void state_time_stop::exit(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    if (auto* count = stage->time_stop()) count->hide();
    if (auto* board = stage->tile_list()) {
        board->util_physics().restore_speed();
        board->set_fps(stage_field::FPS_NORMAL);
    }
}

}  // namespace stages::game::state::time_stop
