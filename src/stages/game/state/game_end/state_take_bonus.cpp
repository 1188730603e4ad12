/*
 * Waits until the run's end data holds at least one bonus, then counts DURATION seconds and
 * changes to state_result. The check runs on entry and, while the list is empty, again when
 * EVENT_TAKE_BONUS arrives. Leaving the state drops both the subscription and the stage pointer.
 */
#include "stages/game/state/game_end/state_take_bonus.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_result.h"

namespace stages::game::state::game_end {

state_take_bonus& state_take_bonus::getInstance() {
    return common_lib::owner::run().get<state_take_bonus>(
        [] { return std::unique_ptr<state_take_bonus>(new state_take_bonus(guard{})); });
}

void state_take_bonus::enter(stages::game::stage_field& in_owner) {
    elapsed_ = 0;
    is_show_gift_ = false;
    stage_ = &in_owner;
    check_show_gift();
}

void state_take_bonus::check_show_gift() {
    if (!stage_ || !stage_->brain_if_built()) return;
    is_show_gift_ = !stage_->game_data().game_end_data().bonus_vec().empty();
    // An active listener is kept, not doubled. The callback therefore resets it before checking
    // again, so an event that finds the list still empty leads to a new subscription.
    if (is_show_gift_ || take_bonus_listener_.active()) return;
    take_bonus_listener_ = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_end_data::EVENT_TAKE_BONUS, [this](rt::event&) {
            take_bonus_listener_.reset();
            check_show_gift();
        });
}

void state_take_bonus::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // Time before the prize is present does not count towards the two seconds.
    if (!is_show_gift_) return;
    elapsed_ += in_elapsed;
    if (elapsed_ < DURATION) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_result::getInstance());
}

void state_take_bonus::exit(stages::game::stage_field&) {
    take_bonus_listener_.reset();
    stage_ = nullptr;
}

}  // namespace stages::game::state::game_end
