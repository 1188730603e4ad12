/*
 * Decides whether a booster is due and draws one. pick tests the failure series first, then lets
 * find_candidates filter the items the stage offers. The counts live in a shared manager and pick
 * empties them, so it should run once for each entry, not as a plain query.
 */
#include "ui/popups/start_info/item_suggestion.h"

#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "runtime/core/loop.h"

namespace ui::popups::start_info::item_suggestion {

namespace {

constexpr std::uint32_t MAX_USES_IN_SERIES = 2;
constexpr std::uint32_t FAILS_PER_SUGGESTION = 3;

// An item opens with the first clear of the lowest stage that pays it.
bool is_opened(std::uint32_t in_item) {
    // A negative result means that no reward type matches the item, so it counts as unopened.
    const std::int32_t type = logic::reward::reward_enum::convert_from_item_index(in_item);
    if (0 > type) return false;
    const auto* opening = logic::reward::local_data::getInstance().get_data_using_type(static_cast<std::uint32_t>(type));
    if (!opening) return false;
    return logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage(opening->stage_lv(), 0);
}

}  // namespace

std::vector<std::uint32_t> find_candidates(const logic::stage_data::data::stage_data& in_stage) {
    auto& items = logic::item::item_info_manager::getInstance();
    const auto& fails = logic::stage_data::info::fail_info_manager::getInstance();
    std::vector<std::uint32_t> candidates;
    for (const auto& offered : in_stage.enable_item_vec()) {
        const std::uint32_t item = offered.index();
        if (logic::item::item_enum::USE_TYPE_UNABLE == offered.use_type()) continue;
        if (!is_opened(item)) continue;
        // Counts of 0, 1 and 2 pass; 3 shuts the item out.
        if (MAX_USES_IN_SERIES < fails.use_item_count(item)) continue;
        if (logic::item::item_enum::IS_USED_STATE == items.get_use_state(item)) continue;
        candidates.push_back(item);
    }
    return candidates;
}

std::uint32_t pick(const logic::stage_data::data::stage_data& in_stage) {
    auto& fails = logic::stage_data::info::fail_info_manager::getInstance();
    if (static_cast<std::int64_t>(in_stage.index()) != fails.prev_fail_stage_index()) return ITEM_NONE;
    // Counts of 3, 6 and 9 go on, 4 and 5 do not. Zero needs its own test, since 0 % 3 is 0 too.
    if (0 == fails.fail_count() || 0 != fails.fail_count() % FAILS_PER_SUGGESTION) return ITEM_NONE;
    const std::vector<std::uint32_t> candidates = find_candidates(in_stage);
    // Must follow the search, which reads these counts. It comes before the empty check, so a due
    // entry without candidates resets them as well.
    fails.reset_use_item();
    if (candidates.empty()) return ITEM_NONE;
    const int drawn = rt::loop::current().rng().next_int(static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(drawn)];
}

}  // namespace ui::popups::start_info::item_suggestion
