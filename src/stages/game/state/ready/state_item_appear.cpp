/*
 * Lets the booster panel play through, holds for 0.2 seconds more and hands over to state_start.
 * enter asks the panel to refresh; a missing panel or a false answer skips the wait altogether.
 */
#include "stages/game/state/ready/state_item_appear.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "stages/game/game_ui/item_appear/item_appear_group.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_start.h"

namespace stages::game::state::ready {

namespace {

// Null when there is no ui scene, so callers test one pointer instead of two.
stages::game::game_ui::item_appear::item_appear_group* panel_of(stage_field& in_stage) {
    auto* hud = in_stage.ui_scene();
    return hud ? hud->item_appear_group() : nullptr;
}

}  // namespace

state_item_appear& state_item_appear::getInstance() {
    return common_lib::owner::run().get<state_item_appear>(
        [] { return std::unique_ptr<state_item_appear>(new state_item_appear(guard{})); });
}

void state_item_appear::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    auto* panel = panel_of(in_owner);
    // Nothing to present: straight on to the start.
    if (!panel || !panel->refresh()) {
        // The change is asked for from inside enter, so code added after it must not count on this
        // state still being the current one.
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_start::getInstance());
    }
}

void state_item_appear::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* panel = panel_of(in_owner);
    if (!panel || !panel->did_complete()) return;
    // Reached only once the panel has completed, so DURATION measures the hold and not the
    // presentation.
    total_time_ += in_elapsed;
    if (total_time_ < DURATION) return;
    panel->hide();
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_start::getInstance());
}

// The panel hides itself before the start.
void state_item_appear::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::ready
