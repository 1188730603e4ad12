/*
 * Walks the heroine and two friends from y = HEIGHT up to her start height, then hands the run
 * over. Entering places them, each frame moves them by one shared step, and her arrival either
 * begins the survival lesson's talk or changes to the survival wait. Leaving turns her to the
 * front and sets the friends' view flag, cleared on entry, back to true.
 */
#include "stages/game/state/ready/state_ready_survival_bridge_walk.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/survival/type_survival_mode.h"
#include "ui/figure/figure_enum.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::ready {

namespace {

// The friends walk one column to either side of her and a little behind.
constexpr double FRIEND_OFFSET_X = 100;
constexpr double FRIEND_OFFSET_Y = 100;

}  // namespace

state_ready_survival_bridge_walk& state_ready_survival_bridge_walk::getInstance() {
    return common_lib::owner::run().get<state_ready_survival_bridge_walk>(
        [] { return std::unique_ptr<state_ready_survival_bridge_walk>(new state_ready_survival_bridge_walk(guard{})); });
}

void state_ready_survival_bridge_walk::enter(stages::game::stage_field& in_owner) {
    auto* hero = in_owner.hero();
    if (hero) hero->set_y(logic::enums::HEIGHT);
    if (auto* pets = in_owner.pet_list()) pets->hide();
    auto* friends = in_owner.friend_list();
    // The friends are placed from the hero's position, so this needs both, and her y must already
    // be set above. With her x at 300 they stand at x 200 and 400, each 100 further down.
    if (!friends || !hero) return;
    friends->show();
    friends->set_view(false);
    friends->set_item_pos(0, hero->x() - FRIEND_OFFSET_X, hero->y() + FRIEND_OFFSET_Y);
    friends->set_item_pos(1, hero->x() + FRIEND_OFFSET_X, hero->y() + FRIEND_OFFSET_Y);
}

void state_ready_survival_bridge_walk::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* hero = in_owner.hero();
    if (!hero) return;
    // Walking up means y falls. At VEL = 200 a frame of 0.05 seconds takes 10 off her y, and the
    // friends get the same step as a negative move.
    const double step = VEL * in_elapsed;
    hero->set_y(hero->y() - step);
    if (auto* friends = in_owner.friend_list()) friends->move(-step);
    const double start_y = logic::enums::hero_start_pos_y();
    if (hero->y() > start_y) return;
    // The last step can carry her past the mark: from 504 a step of 10 gives 494, which is put
    // back to a start height of 500.
    hero->set_y(start_y);
    auto& lessons = ::tutorial::logic::tutorial_manager::getInstance();
    if (lessons.is_playing(::tutorial::logic::tutorial_enum::TYPE_SURVIVAL_MODE)) {
        // The survival lesson talks on the bridge; its end opens the lobby.
        tutorial::pause(in_owner);
        lessons.show(::tutorial::logic::type::survival::type_survival_mode::STEP_BRIDGE_KOLU_SAY);
        return;
    }
    // The wait keeps its own choice of popup, so that choice has to be set before this change.
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_ready_survival::getInstance());
}

void state_ready_survival_bridge_walk::exit(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) hero->set_view_front(ui::figure::figure_enum::EMOTION_NORMAL);
    if (auto* friends = in_owner.friend_list()) friends->set_view(true);
}

}  // namespace stages::game::state::ready
