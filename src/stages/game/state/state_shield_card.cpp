#include "stages/game/state/state_shield_card.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::state {

state_shield_card& state_shield_card::getInstance() {
    return common_lib::owner::run().get<state_shield_card>(
        [] { return std::unique_ptr<state_shield_card>(new state_shield_card(guard{})); });
}

void state_shield_card::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    if (!collision_monster_) {
        next_state(in_owner);
        return;
    }
    if (!show_card(in_owner)) {
        remove_monster(in_owner);
        next_state(in_owner);
        return;
    }
    collision_monster_->throw_effect();
}

void state_shield_card::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // The player may still swipe and drag tiles.
    if (auto* board = in_owner.tile_list()) board->update_tile_list_touch(in_elapsed);
    total_time_ += in_elapsed;
    if (total_time_ < DURATION) return;
    // It goes before its flight ends.
    remove_monster(in_owner);
    next_state(in_owner);
}

void state_shield_card::exit(stages::game::stage_field&) {
    collision_monster_ = nullptr;
}

// The card that saved her is looked up in the card tables, which the game
// does not have yet: no card can be shown, so the enemy goes at once.
bool state_shield_card::show_card(stage_field&) { return false; }

void state_shield_card::remove_monster(stage_field& in_stage) {
    if (auto* enemies = in_stage.monster_list(); enemies && collision_monster_) enemies->remove_item(collision_monster_);
    collision_monster_ = nullptr;
}

// The interrupted state starts again: play re-chooses her column, a
// struggle or a time stop begins its full time anew.
void state_shield_card::next_state(stage_field& in_stage) {
    auto* machine = in_stage.state_machine();
    if (machine && machine->prev_state()) machine->change_state(machine->prev_state());
}

}  // namespace stages::game::state
