/*
 * Holds the days as a list whose position is the day, counted from 0, so both accessors check the
 * range before indexing: with seven rows, days 0 to 6 are found and -1 or 7 is not. Until a table
 * is loaded no day is in range.
 */
#include "logic/attendance/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::attendance {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const attendance_data* local_data::get_data(std::int64_t in_day) const {
    if (0 > in_day || static_cast<std::size_t>(in_day) >= data_.size()) return nullptr;
    return &data_[static_cast<std::size_t>(in_day)];
}

bool local_data::set_reward(std::int64_t in_day, std::uint32_t in_type, std::uint32_t in_count) {
    // Days come from the server's answer, so one without a row must change nothing, not grow the
    // list.
    if (0 > in_day || static_cast<std::size_t>(in_day) >= data_.size()) return false;
    attendance_data& day = data_[static_cast<std::size_t>(in_day)];
    day.set_reward_type(in_type);
    day.set_reward_count(in_count);
    return true;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    // A row's place is its day: a gap would move every later day.
    return table::read_records<attendance_data>(
        in_table, table::null_row::fail,
        [](attendance_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [this](attendance_data&& in_row, std::size_t) {
            // Rows past the limit are still parsed, then dropped here, so a longer table does not
            // widen the book.
            if (data_.size() < DAY_COUNT) data_.push_back(std::move(in_row));
        });
}

}  // namespace logic::attendance
