/*
 * Turns one table row into a list of levels, where a level's position in the list is the number by
 * which it is later looked up.
 */
#include "logic/achievement/achievement_data.h"

#include "logic/achievement/achievement_enum.h"
#include "logic/table/row_reader.h"

namespace logic::achievement {

void achievement_data::load(const rt::json_value& in_row) {
    using table::row_reader;
    index_ = row_reader::read_int(in_row, KEY_INDEX);
    name_ = row_reader::read_text(in_row, KEY_NAME);
    // Cleared first, so loading again replaces the levels instead of appending to them; pointers
    // handed out earlier by get_detail_data end here.
    detail_vec_.clear();
    for (int group = 1; group <= achievement_enum::MAX_LEVEL_COUNT; ++group) {
        const std::string key = "c" + std::to_string(group);
        const std::int32_t condition = row_reader::read_int(in_row, key);
        const std::int32_t target = row_reader::read_int(in_row, key + "v");
        // Condition 0 is a real kind, so only negatives are refused, while a target must be
        // positive. With c2 left out, c3 becomes level 1.
        if (condition < 0 || target <= 0) continue;
        achievement_detail_data level(condition, target);
        for (int reward = 1; reward <= 2; ++reward) {
            const std::string prefix = key + "r" + std::to_string(reward);
            level.push_reward(row_reader::read_int(in_row, prefix + "i"), row_reader::read_int(in_row, prefix + "v"));
        }
        detail_vec_.push_back(std::move(level));
    }
}

const achievement_detail_data* achievement_data::get_detail_data(std::int32_t in_level) const {
    if (in_level < 0 || static_cast<std::size_t>(in_level) >= detail_vec_.size()) return nullptr;
    return &detail_vec_[static_cast<std::size_t>(in_level)];
}

}  // namespace logic::achievement
