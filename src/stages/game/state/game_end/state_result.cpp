#include "stages/game/state/game_end/state_result.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/EventIDManager.h"
#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/tile/tile_enum.h"
#include "sound/SoundManager.h"
#include "stages/game/game_data.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/fail_tip.h"

namespace stages::game::state::game_end {

namespace {

using logic::stage_data::stage_data_enum;

void raise_show_fail_popup() {
    logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::SHOW_FAIL_POPUP);
}

}  // namespace

state_result& state_result::getInstance() {
    return common_lib::owner::run().get<state_result>(
        [] { return std::unique_ptr<state_result>(new state_result(guard{})); });
}

void state_result::enter(stages::game::stage_field& in_owner) {
    stage_ = &in_owner;
    set_result(in_owner);
    sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME);
}

// The run waits here under its result screens.
void state_result::execute(stages::game::stage_field&, double) {}

// Nothing to undo.
void state_result::exit(stages::game::stage_field&) {}

// A costume-trial run, success or not, ends with the trial's own closing
// popup; bonus-gold stages are decided like any other stage.
void state_result::set_result(stages::game::stage_field& in_stage) {
    if (!in_stage.brain_if_built()) return;
    auto& run = in_stage.game_data();
    if (run.is_trial_stage()) {
        // The set the stage tries, not the one worn at its end: the green
        // bear's run may end before her costume tile is picked up.
        using logic::dress_room::full_set::full_set_enum;
        const std::int32_t set = full_set_enum::convert_from_stage_clear_type(run.current_stage_clear_type());
        auto& sets = logic::dress_room::full_set::full_set_manager::getInstance();
        sets.show_trial_popup(false, static_cast<std::uint32_t>(std::max(0, 0 <= set ? set : sets.trial_full_set_index())));
        return;
    }
    const auto& result = run.game_end_data();
    // A survival run's score moves the player's rows in the survival rankings.
    if (run.is_survival_mode())
        logic::survival::survival_ranking_manager::getInstance().update_my_info(result.total_score(), true);
    if (0 < result.star_count()) {
        if (auto* results = in_stage.result_scene()) {
            const auto shared_run = in_stage.brain().shared_game_data();
            results->show_result_success(
                std::shared_ptr<logic::game::game_end_data>(shared_run, &shared_run->game_end_data()));
        }
        return;
    }
    logic::stage_data::info::fail_info_manager::getInstance().add_fail_count();
    if (!run.is_survival_mode() && check_show_tip(in_stage)) return;
    on_show_chance_popup();
}

bool state_result::check_show_tip(stages::game::stage_field& in_stage) {
    auto& run = in_stage.game_data();
    fail_tip::facts facts;
    facts.fail_reason = run.game_end_data().fail_reason();
    facts.stage_lv = logic::stage_data::stage_data_manager::getInstance().current_stage_lv();
    facts.fail_count = logic::stage_data::info::fail_info_manager::getInstance().fail_count();
    facts.use_move_limit = run.use_move_limit();
    facts.lock_progress = run.get_mission_progress(logic::tile::tile_enum::TILE_LOCK);
    facts.bread_progress = run.get_mission_progress(logic::tile::tile_enum::TILE_BREAD);
    const auto tip = fail_tip::choose(facts);
    if (!tip) return false;
    return logic::help::help_manager::getInstance().check_show_popup(tip->type, tip->is_force,
                                                                     [this] { on_show_chance_popup(); });
}

void state_result::on_show_chance_popup() {
    // A tip closing after the run has left its result, or after the visit
    // ended, belongs to no run any more.
    if (!stage_ || !stage_->brain_if_built() || !stage_->state_machine()) return;
    if (stage_->state_machine()->current_state() != this) return;
    auto& run = stage_->game_data();
    if (0 < run.revival_count()) {
        raise_show_fail_popup();
        return;
    }
    const std::uint32_t reason = run.game_end_data().fail_reason();
    if (logic::enums::DEAD_REASON_NONE == reason && stage_data_enum::is_chase_mode(run.current_stage_base_type())) {
        raise_show_fail_popup();
        return;
    }
    if (!stage_->show_chance_popup(reason)) raise_show_fail_popup();
}

}  // namespace stages::game::state::game_end
