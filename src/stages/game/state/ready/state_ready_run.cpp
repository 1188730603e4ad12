/*
 * Runs the heroine up to DEST_Y, then holds her there while the intro and the background scroll at
 * the same speed, until the intro stops and state_ready_backstep takes over. is_hero_moving_
 * separates the two phases. In each frame she is moved first, because the pets and the chaser are
 * placed after her. exit takes back the hurried frame rate and the mission display that enter set.
 */
#include "stages/game/state/ready/state_ready_run.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/character/chaser/chaser.h"
#include "obj/pet/pet_list.h"
#include "sound/SoundManager.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/start_mission/mission.h"
#include "stages/game/intro/intro_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_ready_backstep.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::ready {

state_ready_run& state_ready_run::getInstance() {
    return common_lib::owner::run().get<state_ready_run>(
        [] { return std::unique_ptr<state_ready_run>(new state_ready_run(guard{})); });
}

void state_ready_run::enter(stages::game::stage_field& in_owner) {
    is_hero_moving_ = true;
    // The same speed drives the run and the scroll: a frame of 0.02 seconds moves 40 in survival
    // mode and 30 otherwise.
    vel_ = in_owner.game_data().is_survival_mode() ? VEL_SURVIVAL : VEL_NORMAL;
    in_owner.set_fps(stage_field::FPS_HURRY);
    if (auto* hero = in_owner.hero()) {
        hero->refresh();
        hero->set_view_back();
    }
    if (auto* pets = in_owner.pet_list()) {
        pets->show();
        pets->update_pos_along_hero();
    }
    auto* intro = in_owner.intro_list();
    if (auto* bg = in_owner.bg()) bg->reset(intro ? intro->total_y() : 0);
    if (auto* friends = in_owner.friend_list()) friends->clear_lily();
    if (auto* mission = in_owner.mission()) mission->show();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_KOLU_RUN);
}

void state_ready_run::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* hero = in_owner.hero();
    if (!hero) return;
    const double step = vel_ * in_elapsed;
    if (is_hero_moving_) {
        double y = hero->y() - step;
        // A step past the goal is cut back: from 380 a step of 30 would give 350, and she is put
        // at 360. After state_ready_chase_kolu_run she is already at or above this height, so the
        // first frame ends the run.
        if (y <= DEST_Y) {
            y = DEST_Y;
            is_hero_moving_ = false;
        }
        hero->set_y(y);
    }
    if (auto* pets = in_owner.pet_list()) pets->update_pos_along_hero();
    // The chaser is left where it is until its place behind her, her y plus OFFSET_Y, lies higher
    // on the screen than it does. If the offset were 100, a chaser at 700 would wait until she had
    // passed 600.
    if (auto* chaser = in_owner.chaser(); chaser && hero->y() + obj::character::chaser::chaser::OFFSET_Y < chaser->y())
        in_owner.update_chaser_pos(false);
    auto* intro = in_owner.intro_list();
    // Not an else of the block above: the frame in which she arrives already scrolls by a full
    // step.
    if (!is_hero_moving_) {
        // Once she stands, the intro and the background scroll on under her.
        if (intro) intro->move(step);
        if (auto* bg = in_owner.bg()) bg->move(step);
    }
    // An intro that could not be made is passed over once she stands,
    // rather than waited for.
    const bool has_intro = intro && intro->current_intro();
    if (has_intro ? intro->is_stop() : !is_hero_moving_) {
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_ready_backstep::getInstance());
    }
}

void state_ready_run::exit(stages::game::stage_field& in_owner) {
    // state_ready_backstep measures her way back from this height, and an intro that stops before
    // she arrives would leave her lower.
    if (auto* hero = in_owner.hero()) hero->set_y(DEST_Y);
    if (auto* pets = in_owner.pet_list()) pets->update_pos_along_hero();
    in_owner.set_fps(stage_field::FPS_NORMAL);
    if (auto* mission = in_owner.mission()) mission->hide();
}

}  // namespace stages::game::state::ready
