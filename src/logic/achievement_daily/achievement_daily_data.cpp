/*
 * Reads one table row into the index, the name and an optional level with one reward.
 */
#include "logic/achievement_daily/achievement_daily_data.h"

#include "logic/table/row_reader.h"

namespace logic::achievement_daily {

void achievement_daily_data::load(const rt::json_value& in_row) {
    using table::row_reader;
    index_ = row_reader::read_int(in_row, KEY_INDEX);
    name_ = row_reader::read_text(in_row, KEY_NAME);
    // Cleared first, so loading a second row into this object cannot keep the old level when the
    // new row has none.
    detail_.reset();
    const std::int32_t condition = row_reader::read_int(in_row, "c1");
    const std::int32_t target = row_reader::read_int(in_row, "c1v");
    if (condition < 0 || target <= 0) return;
    detail_.emplace(condition, target);
    detail_->push_reward(row_reader::read_int(in_row, "c1r1i"), row_reader::read_int(in_row, "c1r1v"));
}

}  // namespace logic::achievement_daily
