#include "stages/game/state/game_end/reward/state_meet_gift_box.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/character/hero/hero.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/game_end/obj/gift_box.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/game_end/reward/state_show_reward.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"

namespace stages::game::state::game_end::reward {

namespace {

// The gift box standing on the road, when it shows.
stages::game::game_end::obj::gift_box* shown_box(stage_field& in_stage) {
    auto* scene = end_walk::normal_of(in_stage);
    auto* box = scene ? scene->gift_box().get() : nullptr;
    return box && box->visible() ? box : nullptr;
}

}  // namespace

state_meet_gift_box& state_meet_gift_box::getInstance() {
    return common_lib::owner::run().get<state_meet_gift_box>(
        [] { return std::unique_ptr<state_meet_gift_box>(new state_meet_gift_box(guard{})); });
}

void state_meet_gift_box::enter(stages::game::stage_field&) {
    is_collided_ = false;
    speed_ = VEL;
    accel_ = 0;
}

void state_meet_gift_box::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* hero = in_owner.hero();
    if (!hero) return;
    speed_ += accel_ * in_elapsed;
    const double step = speed_ * in_elapsed;
    in_owner.escape_runaway(in_elapsed);
    auto* machine = in_owner.state_machine();
    if (hero->y() >= end_walk::OUT_OF_SCREEN_Y) {
        end_walk::move_hero(in_owner, step);
        auto* box = shown_box(in_owner);
        if (!is_collided_ && box &&
            hero->y() + end_walk::HERO_BOX_TOP <= box->y() + stages::game::game_end::obj::gift_box::HEIGHT) {
            is_collided_ = true;
            end_walk::bump(in_owner);
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BOX_COLLISION);
            speed_ = BACK_STEP_VEL;
            accel_ = BACK_STEP_ACCEL;
            hero->set_fps(HERO_FPS);
        }
    } else if (!is_collided_) {
        // No box stood in her way (the reward shows as a figure instead):
        // the reward is announced all the same rather than her waiting above
        // the screen for ever.
        if (machine) machine->change_state(&state_show_reward_popup::getInstance());
        return;
    }
    if (is_collided_) {
        if (auto* scene = end_walk::normal_of(in_owner); scene && scene->gift_box())
            scene->gift_box()->set_y(scene->gift_box()->y() + step);
    }
    if (!end_walk::check_velocity_max(speed_, accel_)) return;
    if (machine) machine->change_state(&state_show_reward::getInstance());
}

// The box stays where she pushed it; the reward picture takes its place.
void state_meet_gift_box::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::game_end::reward
