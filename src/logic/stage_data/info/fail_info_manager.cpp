/*
 * Keeps the current run of failures on one stage and a use count per item, both stopping at the
 * largest uint32 value instead of wrapping to 0.
 */
#include "logic/stage_data/info/fail_info_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_manager.h"

namespace logic::stage_data::info {

fail_info_manager& fail_info_manager::getInstance() {
    return common_lib::owner::account().get<fail_info_manager>(
        [] { return std::unique_ptr<fail_info_manager>(new fail_info_manager(guard{})); });
}

bool fail_info_manager::add_fail_count() {
    const data::stage_data* stage = stage_data_manager::getInstance().current_stage();
    if (!stage) return false;
    // Only the last failed stage is remembered: failing stages 5, 5, 7, 5 gives counts of 1, 2, 1,
    // 1.
    if (stage->index() != prev_fail_stage_index_) {
        fail_count_ = 1;
        prev_fail_stage_index_ = stage->index();
    } else if (UINT32_MAX != fail_count_) {
        ++fail_count_;
    }
    return true;
}

bool fail_info_manager::use_item(std::uint32_t in_item_index) {
    // The lookup inserts 0 for a new item, so its first use makes 1.
    std::uint32_t& count = use_item_count_[in_item_index];
    if (UINT32_MAX != count) ++count;
    return true;
}

std::uint32_t fail_info_manager::use_item_count(std::uint32_t in_item_index) const {
    // Unlike the lookup in use_item, find adds no entry.
    const auto found = use_item_count_.find(in_item_index);
    return found == use_item_count_.end() ? 0 : found->second;
}

void fail_info_manager::reset() {
    fail_count_ = 0;
    prev_fail_stage_index_ = -1;
    use_item_count_.clear();
}

}  // namespace logic::stage_data::info
