/*
 * Looks up what the current stage pays for a first clear and delivers it on the device. find only
 * reads, while take_local changes the items or passes the reward on. A first clear is recognised
 * by a record without stars, so find has to be asked before the run's own stars reach that record.
 */
#include "stages/game/state/game_end/first_clear_reward.h"

#include "logic/item/item_info_manager.h"
#include "logic/item/item_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"

namespace stages::game::state::game_end {

namespace {

// Use state of an item chosen for the next run.
constexpr std::uint32_t USE_STATE_SELECTED = 0;

}  // namespace

std::optional<logic::reward::reward_data> first_clear_reward::find() {
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    const auto* stage = stages.current_stage();
    // Negative numbers are turned away before the casts below, where -1 would become 4294967295
    // and be looked up as a real index.
    if (!stage || stage->index() < 0) return std::nullopt;
    const auto* record = logic::stage_data::info::stage_info_manager::getInstance().get_data(
        static_cast<std::uint32_t>(stage->index()));
    if (!record || record->level() < 0) return std::nullopt;
    if (0 < record->star()) return std::nullopt;
    const std::int32_t lv = stages.current_stage_lv();
    if (lv < 0) return std::nullopt;
    const auto* row = logic::reward::local_data::getInstance().get_data(static_cast<std::uint32_t>(lv));
    if (!row) return std::nullopt;
    // The caller gets a copy and does not depend on the table's row.
    return *row;
}

// Rewards other than boosters go to the message box as gifts.
bool first_clear_reward::take_local(const logic::reward::reward_data& in_reward) {
    const std::int32_t item = logic::reward::reward_enum::convert_to_item_index(in_reward.type());
    // A negative index means the type is no booster; the result of the reward manager is then
    // passed on as it is.
    if (item < 0) return logic::reward::reward_manager::getInstance().take_reward(in_reward.type(), in_reward.count(), false);
    const auto index = static_cast<std::uint32_t>(item);
    auto& items = logic::item::item_info_manager::getInstance();
    auto* info = items.get_info(index);
    // Checked before anything is changed, so a false here leaves the items as they were.
    if (!info) return false;
    items.set_use_state(index, USE_STATE_SELECTED);
    info->set_did_used(false);
    logic::item::item_manager::getInstance().take_item(index, in_reward.count(), false);
    return true;
}

}  // namespace stages::game::state::game_end
