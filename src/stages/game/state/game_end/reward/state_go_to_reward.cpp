/*
 * Walks the heroine up to the reward and then hands over, to the popup state or to a world 5 story
 * that is playing. Distances come from the elapsed time and the state keeps no data of its own, so
 * it can be entered again without a reset. Arrival is tested before the step, which puts the
 * hand-over one frame after she crosses the line.
 */
#include "stages/game/state/game_end/reward/state_go_to_reward.h"

#include <cstdint>
#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/character/hero/hero.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::game_end::reward {

namespace {
bool is_world5_story() {
    using E = ::tutorial::logic::tutorial_enum;
    auto& lessons = ::tutorial::logic::tutorial_manager::getInstance();
    for (std::uint32_t type : {E::TYPE_WORLD5_END, E::TYPE_WORLD5_MISS1, E::TYPE_WORLD5_MISS2, E::TYPE_WORLD5_MISS3,
                               E::TYPE_WORLD5_MISS4})
        if (lessons.is_playing(type)) return true;
    return false;
}
}  // namespace

state_go_to_reward& state_go_to_reward::getInstance() {
    return common_lib::owner::run().get<state_go_to_reward>(
        [] { return std::unique_ptr<state_go_to_reward>(new state_go_to_reward(guard{})); });
}

void state_go_to_reward::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* hero = in_owner.hero();
    if (!hero) return;
    const double step = VEL * in_elapsed;
    // Exactly 600 is not yet there. From 605 a step of 10 takes her to 595, and the next frame
    // ends the walk.
    if (hero->y() < DEST_Y) {
        // World 5's stories hold the reward themselves and go on here.
        if (is_world5_story()) {
            // The story decides what follows, so this branch leaves without opening the popup.
            stages::game::state::tutorial::pause_and_next_step(in_owner);
            return;
        }
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_show_reward_popup::getInstance());
        return;
    }
    end_walk::move_hero(in_owner, step);
    // A frame of 0.05 seconds moves her 10 units and each walking companion 5.
    move_friends(in_owner, FRIEND_SPEED_SHARE * step);
}

void state_go_to_reward::move_friends(stage_field& in_stage, double in_distance) {
    auto* friends = in_stage.friend_list();
    if (!friends) return;
    using ui::figure::friend_::companion;
    for (std::size_t index = 0; index < 2; ++index) {
        const auto each = friends->get_item(index);
        if (!each) continue;
        // The line is tested before the step, so a companion may end slightly past it: from 148 a
        // step of 5 leads to 153, where it stays. The left one walks right and the right one left;
        // one already beyond its line does not move.
        if (companion::LOCATION_LEFT == each->location() && each->x() <= FRIEND_LEFT_MAX_X)
            each->set_x(each->x() + in_distance);
        else if (companion::LOCATION_RIGHT == each->location() && each->x() >= FRIEND_RIGHT_MIN_X)
            each->set_x(each->x() - in_distance);
    }
}

}  // namespace stages::game::state::game_end::reward
