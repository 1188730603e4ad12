/*
 * All the work happens in enter, which ends in one of two ways: it opens the new-item popup with a
 * copy of the scene's reward, or it raises the popup's closing event itself. Either way the run is
 * moved on by that event, not by a timer here.
 */
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/reward/reward_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace stages::game::state::game_end::reward {

namespace {

void as_if_closed() { logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_HIDE_NEW_ITEM_POPUP); }

}  // namespace

state_show_reward_popup& state_show_reward_popup::getInstance() {
    return common_lib::owner::run().get<state_show_reward_popup>(
        [] { return std::unique_ptr<state_show_reward_popup>(new state_show_reward_popup(guard{})); });
}

void state_show_reward_popup::enter(stages::game::stage_field& in_owner) {
    auto* scene = end_walk::normal_of(in_owner);
    if (!scene) {
        as_if_closed();
        return;
    }
    // The scene may still show a picture although it holds no reward, so the picture is hidden on
    // this path too.
    if (!scene->reward_data()) {
        scene->set_visible_img_reward(false, true);
        as_if_closed();
        return;
    }
    // Forgotten before the popup opens: a popup that closes at once moves
    // the run on to a walk that must find no reward left.
    auto reward = std::make_shared<logic::reward::reward_data>(*scene->reward_data());
    // The copy has to be made before this reset, because the popup's payload is built from it
    // afterwards.
    scene->reset_reward_data();
    scene->set_visible_img_reward(false, true);
    ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_NEW_ITEM,
                                                      rt::payload::object(reward));
}

}  // namespace stages::game::state::game_end::reward
