/*
 * Holds the board at a chosen speed for a chosen time and then passes on to state_time_stop_end.
 * One of the three setters stores duration, countdown and speed through configure, and this must
 * happen before enter, which applies the speed. Each frame execute looks for a collision, plays
 * the shared frame of update_stopped_run and only then advances its clock. exit frees the board
 * alone; the enemies and the runaway keep their stopped speeds until state_time_stop_end leaves.
 */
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

// The values stay until the next call, so a change to this state without a setter repeats the last
// stop. The result is true in all cases.
bool state_time_stop::configure(double in_duration, bool in_show_ui, double in_velocity) {
    duration_ = in_duration;
    need_show_ui_ = in_show_ui;
    velocity_ = in_velocity;
    return true;
}

bool state_time_stop::set_use_time_item() { return configure(ITEM_DURATION, true, 0); }

bool state_time_stop::set_use_shield() { return configure(SHIELD_DURATION, false, SHIELD_VELOCITY); }

bool state_time_stop::set_retry() { return configure(RETRY_DURATION, true, 0); }

void state_time_stop::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    // No whole second equals -1, so the first counted frame already shows a number.
    current_int_time_ = -1;
    if (auto* enemies = in_owner.monster_list()) enemies->set_velocity(velocity_);
    if (auto* hero = in_owner.hero()) hero->auto_move();
    in_owner.set_runaway_vel(RUNAWAY_SPEED_STOP);
    if (auto* board = in_owner.tile_list()) {
        auto& physics = board->util_physics();
        // Must come before the speeds are overwritten below; exit gives back what is saved here.
        physics.backup_speed();
        physics.set_tile_accel(0);
        physics.set_tile_velocity(velocity_);
        physics.set_tile_velocity_end(velocity_);
        // A standing board gets the freeze rate, a crawling one, as after a shield, the slow rate.
        board->set_fps(0 == velocity_ ? stage_field::FPS_FREEZE : stage_field::FPS_SLOW);
    }
}

bool state_time_stop::update_stopped_run(stages::game::stage_field& in_stage, double in_elapsed,
                                         const common_lib::state::state<stages::game::stage_field>& in_self) {
    in_stage.update_game_when_timestop(in_elapsed);
    in_stage.update_monster(in_elapsed);
    in_stage.update_boss(in_elapsed);
    in_stage.update_blitz_time(in_elapsed);
    // Any of the updates above may have changed the state. The caller must then stop, or it would
    // go on timing a state that has ended. Without a state machine the state counts as unchanged.
    if (in_stage.state_machine() && in_stage.state_machine()->current_state() != &in_self) return false;
    if (auto* runaways = in_stage.runaway_list(); runaways && in_stage.hero())
        runaways->move_along_hero(in_stage.hero()->x(), in_stage.hero()->y());
    return true;
}

void state_time_stop::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    const int code = static_cast<int>(util::util_state::check_hero_collision(in_owner));
    // Blocked: the struggle has begun and holds the board now.
    if (logic::enums::COLLISION_RESULT_OK == code || logic::enums::COLLISION_RESULT_WALL == code) return;
    if (!update_stopped_run(in_owner, in_elapsed, *this)) return;
    // Frames that end in one of the returns above are not counted, so they do not shorten the
    // stop.
    total_time_ += in_elapsed;
    const int whole = static_cast<int>(std::floor(total_time_));
    // True once per whole second. With 7 s the count shows 6 during the first second and 0 during
    // the seventh; a long frame from 0.9 to 2.1 s skips a number and shows 7 - 2 - 1 = 4.
    if (whole != current_int_time_) {
        if (need_show_ui_)
            if (auto* count = in_owner.time_stop()) count->show(static_cast<std::int32_t>(duration_ - whole - 1));
        current_int_time_ = whole;
    }
    if (total_time_ < duration_) return;
    // Has to precede the change of state: the next state's enter works out its starting speed and
    // acceleration from this value.
    state_time_stop_end::getInstance().set_velocity(velocity_);
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_time_stop_end::getInstance());
}

void state_time_stop::exit(stages::game::stage_field& in_owner) {
    if (auto* count = in_owner.time_stop()) count->hide();
    if (auto* board = in_owner.tile_list()) {
        board->util_physics().restore_speed();
        board->set_fps(stage_field::FPS_NORMAL);
    }
}

}  // namespace stages::game::state::time_stop
