#pragma once
// Counts, in memory only, the failures of one stage in a row and every use
// of each booster item since the counts were last emptied. The result
// screens and the pause popup feed it; the failure tips, the item
// suggestion of the start information and the package offers read it.
#include <cstdint>
#include <map>

namespace logic::stage_data::info {

class fail_info_manager {
    struct guard {};

public:
    explicit fail_info_manager(guard) {}
    fail_info_manager(const fail_info_manager&) = delete;
    fail_info_manager& operator=(const fail_info_manager&) = delete;

    static fail_info_manager& getInstance();

    // Counts a failure of the current stage: 1 for a stage other than the
    // last failed one, one more for the same. False, counting nothing,
    // when there is no current stage.
    bool add_fail_count();
    bool use_item(std::uint32_t in_item_index);
    // 0 for an item not used since the counts were emptied.
    std::uint32_t use_item_count(std::uint32_t in_item_index) const;
    void reset_use_item() { use_item_count_.clear(); }
    // After a success: no failures, no last failed stage, no item uses.
    void reset();

    std::uint32_t fail_count() const { return fail_count_; }
    std::int32_t prev_fail_stage_index() const { return prev_fail_stage_index_; }

private:
    std::uint32_t fail_count_ = 0;
    std::int32_t prev_fail_stage_index_ = -1;
    std::map<std::uint32_t, std::uint32_t> use_item_count_;
};

}  // namespace logic::stage_data::info
