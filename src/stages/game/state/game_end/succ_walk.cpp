/*
 * Drives the successful walk off the top, with speed, frame rate, reward pushing and runaway
 * escape taken from kind_. A frame moves the heroine first, then the friends once she has climbed
 * far enough, and their arrival leads to next_state. The walk can also end early in the gift box
 * state, when a visible scene holds reward data.
 */
#include "stages/game/state/game_end/succ_walk.h"

#include "obj/character/hero/hero.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/game_end/reward_mint/state_fall_gift_box.h"
#include "stages/game/state/game_end/state_stop_hero.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::game_end {

void succ_walk::enter(stages::game::stage_field& in_owner) {
    is_start_friends_ = false;
    is_touched_ = false;
    in_owner.set_fps(kind_.fps);
    if (auto* hero = in_owner.hero()) hero->set_view_back();
    // Only a scene that shows can hand a reward over: one kept from an
    // earlier run in a hidden scene is not this run's.
    auto* scene = end_walk::normal_of(in_owner);
    is_need_show_gift_box_ = scene && scene->visible() && scene->reward_data().has_value();
}

void succ_walk::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    if (!end_walk::normal_of(in_owner)) return;
    auto* hero = in_owner.hero();
    if (!hero) return;
    const double step = kind_.vel * in_elapsed;
    // False means the gift box branch has ended this walk, so nothing more of the frame may run.
    if (!move_hero(in_owner, step)) return;
    auto* friends = in_owner.friend_list();
    // The flag makes set_view run once a walk; the friends take their first step in the same
    // frame.
    if (!is_start_friends_ && hero->y() <= START_FRIENDS_Y) {
        is_start_friends_ = true;
        if (friends) friends->set_view(false);
    }
    if (is_start_friends_ && friends) friends->result_move(step);
    if (kind_.escapes_runaway) in_owner.escape_runaway(in_elapsed);
    if (friends && friends->did_arrive()) next_state(in_owner);
}

// Needs a hero on the stage: execute checks for one first, and touches_reward relies on that check
// too.
bool succ_walk::move_hero(stage_field& in_stage, double in_distance) {
    auto* hero = in_stage.hero();
    // Past this line she and the reward stop moving, but true lets the friends walk on until they
    // arrive.
    if (hero->y() < end_walk::OUT_OF_SCREEN_Y) return true;
    end_walk::move_hero(in_stage, in_distance);
    if (is_need_show_gift_box_ && hero->y() <= SHOW_GIFT_BOX_Y) {
        if (auto* machine = in_stage.state_machine())
            machine->change_state(&reward_mint::state_fall_gift_box::getInstance());
        return false;
    }
    if (!kind_.pushes_reward) return true;
    // Contact is remembered, so later frames push without testing again.
    if (!is_touched_ && touches_reward(in_stage)) is_touched_ = true;
    if (is_touched_) move_reward(in_stage, in_distance);
    return true;
}

bool succ_walk::touches_reward(stage_field& in_stage) const {
    auto* scene = end_walk::normal_of(in_stage);
    const auto& picture = scene ? scene->img_reward() : nullptr;
    if (!picture || !picture->visible()) return false;
    return in_stage.hero()->y() + end_walk::HERO_BOX_TOP <= picture->y() + picture->height();
}

void succ_walk::move_reward(stage_field& in_stage, double in_distance) const {
    auto* scene = end_walk::normal_of(in_stage);
    const auto& picture = scene ? scene->img_reward() : nullptr;
    // The picture rises by the step given for the heroine: at 500 units a second and a frame of
    // 0.02 seconds, 10 units.
    if (picture && picture->visible()) picture->set_y(picture->y() - in_distance);
}

void succ_walk::next_state(stage_field& in_stage) const {
    // A lesson takes the walk's end on itself.
    if (::tutorial::logic::tutorial_manager::getInstance().is_playing()) {
        stages::game::state::tutorial::pause_and_next_step(in_stage);
        return;
    }
    auto& stop = state_stop_hero::getInstance();
    stop.set_duration(STOP_SECONDS);
    if (auto* machine = in_stage.state_machine()) machine->change_state(&stop);
}

}  // namespace stages::game::state::game_end
