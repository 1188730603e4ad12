#include "stages/game/state/game_end/reward/state_go_to_reward.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/character/friend/companion.h"
#include "obj/character/friend/friend_list.h"
#include "obj/character/hero/hero.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"

namespace stages::game::state::game_end::reward {

state_go_to_reward& state_go_to_reward::getInstance() {
    return common_lib::owner::run().get<state_go_to_reward>(
        [] { return std::unique_ptr<state_go_to_reward>(new state_go_to_reward(guard{})); });
}

void state_go_to_reward::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* hero = in_owner.hero();
    if (!hero) return;
    const double step = VEL * in_elapsed;
    if (hero->y() < DEST_Y) {
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_show_reward_popup::getInstance());
        return;
    }
    end_walk::move_hero(in_owner, step);
    move_friends(in_owner, FRIEND_SPEED_SHARE * step);
}

void state_go_to_reward::move_friends(stage_field& in_stage, double in_distance) {
    auto* friends = in_stage.friend_list();
    if (!friends) return;
    using obj::character::friend_::companion;
    for (std::size_t index = 0; index < 2; ++index) {
        const auto each = friends->get_item(index);
        if (!each) continue;
        if (companion::LOCATION_LEFT == each->location() && each->x() <= FRIEND_LEFT_MAX_X)
            each->set_x(each->x() + in_distance);
        else if (companion::LOCATION_RIGHT == each->location() && each->x() >= FRIEND_RIGHT_MIN_X)
            each->set_x(each->x() - in_distance);
    }
}

}  // namespace stages::game::state::game_end::reward
