/*
 * Entry sets the heroine and Lily at the bottom of the screen and hides the pets and friends.
 * Execute walks both up in equal steps until the heroine is at her start height, then ends with
 * pause_and_next_step.
 */
#include "stages/game/state/tutorial/world6_start_nightmare/state_tuto_ready_kolu_and_lily_walk.h"

#include "logic/enums.h"
#include "ui/figure/friend/friend_list.h"
#include "obj/character/hero/hero.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/figure/friend/lily.h"

namespace stages::game::state::tutorial::world6_start_nightmare {

namespace {
constexpr double HERO_BELOW_SCREEN = 30;
constexpr double LILY_X = 150;
constexpr const char* LILY_BACK = "back";
}  // namespace

void state_tuto_ready_kolu_and_lily_walk::enter(stages::game::stage_field& in_owner) {
    // She starts 30 below HEIGHT and Lily right at HEIGHT, so Lily leads by 30, a gap the equal
    // steps keep during the walk.
    if (auto* hero = in_owner.hero()) hero->set_y(logic::enums::HEIGHT + HERO_BELOW_SCREEN);
    if (auto* pets = in_owner.pet_list()) pets->hide();
    if (auto* friends = in_owner.friend_list()) friends->show(false);
    if (auto lily = lily_of(in_owner)) {
        lily->set_position(LILY_X, logic::enums::HEIGHT);
        lily->set_texture(LILY_BACK);
    }
}

void state_tuto_ready_kolu_and_lily_walk::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    const double step = VEL * in_elapsed;
    if (auto lily = lily_of(in_owner)) lily->set_y(lily->y() - step);
    auto* hero = in_owner.hero();
    if (hero) hero->set_y(hero->y() - step);
    const double start_y = logic::enums::hero_start_pos_y();
    // Only the heroine is measured; without her the state ends on its first execute.
    if (hero && hero->y() > start_y) return;
    // Puts her exactly on the start height after an overshoot; Lily is not corrected.
    if (hero) hero->set_y(start_y);
    pause_and_next_step(in_owner);
}

}  // namespace stages::game::state::tutorial::world6_start_nightmare
