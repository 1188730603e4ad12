/*
 * Counts one second after the survival wait is entered, then opens a single popup and leaves the
 * next move to whatever that popup leads to. Entering clears the timer and the shown flag, each
 * frame adds its elapsed time, and leaving clears the field's survival-ready mark and resets the
 * chaser. Which popup opens depends on a flag that entering does not touch, so a value set
 * beforehand survives into the wait.
 */
#include "stages/game/state/ready/state_ready_survival.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/game/game_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/survival/connect_manager.h"
#include "logic/world/data/world_data.h"
#include "logic/world/world_manager.h"
#include "obj/character/chaser/chaser.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace stages::game::state::ready {

namespace {

// The survival stage is listed with the first world.
constexpr std::uint32_t SURVIVAL_WORLD_STAGE_LEVEL = 1;

// When no world data is found the popup is still requested, with -1 as the world index.
bool show_survival_start_info() {
    const auto* world =
        logic::world::world_manager::getInstance().get_world_data_using_stage_level(SURVIVAL_WORLD_STAGE_LEVEL);
    return logic::game::game_manager::getInstance().show_start_info_popup(
        world ? world->index() : -1, logic::stage_data::local_data::getInstance().survival_mode_index(), true);
}

}  // namespace

state_ready_survival& state_ready_survival::getInstance() {
    return common_lib::owner::run().get<state_ready_survival>(
        [] { return std::unique_ptr<state_ready_survival>(new state_ready_survival(guard{})); });
}

void state_ready_survival::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    is_show_popup_ = false;
    if (auto* pets = in_owner.pet_list()) pets->hide();
}

void state_ready_survival::execute(stages::game::stage_field&, double in_elapsed) {
    total_time_ += in_elapsed;
    // Time keeps adding up after the popup, so the flag is what stops a second one. With frames of
    // 0.4 seconds the totals run 0.4, 0.8, 1.2, and the popup opens on the third frame.
    if (is_show_popup_ || total_time_ < TIME_SHOW_POPUP) return;
    is_show_popup_ = true;
    // The player's start then runs the run start again, which goes on with
    // the run-up from this state.
    if (need_show_start_popup_) {
        show_survival_start_info();
        logic::survival::connect_manager::getInstance().send_get_end_time_req();
    } else {
        ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_SURVIVAL_READY);
    }
}

void state_ready_survival::exit(stages::game::stage_field& in_owner) {
    in_owner.clear_survival_ready();
    if (auto* chaser = in_owner.chaser()) chaser->reset();
}

}  // namespace stages::game::state::ready
