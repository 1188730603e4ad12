/*
 * Runs the heroine up the screen at constant speed until her box top meets the middle lock tile,
 * then throws her back against a braking acceleration. When end_walk::check_velocity_max lets
 * execute go on, the fail figures are shown and state_stop_hero takes over. Speed, acceleration
 * and the collision flag live in one shared instance, so enter has to reset them for each walk.
 */
#include "stages/game/state/game_end/state_move_fail_hero.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/character/hero/hero.h"
#include "stages/game/game_end/obj/obstacle.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/game_end/state_stop_hero.h"
#include "ui/figure/figure_enum.h"

namespace stages::game::state::game_end {

namespace {

// The lock tile in the middle of the three, in line with her column.
constexpr std::size_t MIDDLE_OBSTACLE = 1;

// Her box top has reached the middle lock tile's lower edge.
bool hits_middle_obstacle(stage_field& in_stage) {
    auto* scene = end_walk::normal_of(in_stage);
    auto* hero = in_stage.hero();
    if (!scene || !hero || scene->obstacle_vec().size() <= MIDDLE_OBSTACLE) return false;
    const auto& lock = scene->obstacle_vec()[MIDDLE_OBSTACLE];
    if (!lock || !lock->visible()) return false;
    // Y grows downwards, so the hit comes when her top is level with or above the tile's bottom: a
    // tile at 100 with height 80 is hit at 180 or less.
    return hero->y() + end_walk::HERO_BOX_TOP <= lock->y() + lock->height();
}

}  // namespace

state_move_fail_hero& state_move_fail_hero::getInstance() {
    return common_lib::owner::run().get<state_move_fail_hero>(
        [] { return std::unique_ptr<state_move_fail_hero>(new state_move_fail_hero(guard{})); });
}

void state_move_fail_hero::enter(stages::game::stage_field&) {
    is_collided_ = false;
    speed_ = VEL;
    accel_ = 0;
}

void state_move_fail_hero::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    speed_ += accel_ * in_elapsed;
    const double step = speed_ * in_elapsed;
    in_owner.escape_runaway(in_elapsed);
    if (0 != speed_) {
        end_walk::move_hero(in_owner, step);
        if (!is_collided_ && hits_middle_obstacle(in_owner)) {
            is_collided_ = true;
            end_walk::bump(in_owner);
            // The throw moves her from the next frame on: with 0.1 seconds, speed becomes -400 +
            // 40 = -360 and the step -36.
            speed_ = BACK_STEP_VEL;
            accel_ = BACK_STEP_ACCEL;
        }
    }
    if (!end_walk::check_velocity_max(speed_, accel_)) return;
    auto* hero = in_owner.hero();
    if (hero) {
        if (auto* scene = end_walk::normal_of(in_owner))
            scene->show_fail_emotion(hero->x() + FAIL_EMOTION_OFFSET_X, hero->y() + FAIL_EMOTION_OFFSET_Y);
        hero->set_view_front(ui::figure::figure_enum::EMOTION_SAD);
    }
    auto& stop = state_stop_hero::getInstance();
    // The hold must be set before the change, because the stop state clears it whenever it exits.
    stop.set_duration(STOP_SECONDS);
    if (auto* machine = in_owner.state_machine()) machine->change_state(&stop);
}

// She stays where she came to rest.
void state_move_fail_hero::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::game_end
