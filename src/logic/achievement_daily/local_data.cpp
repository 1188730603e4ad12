/*
 * Builds the daily-goal rows from the parsed table and finds them by index with a scan from the
 * front. Lookups hand out pointers into the row list, which build_records clears and refills, so a
 * pointer must not be kept across a load.
 */
#include "logic/achievement_daily/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::achievement_daily {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const achievement_daily_data* local_data::get_data_using_index(std::int32_t in_index) const {
    for (const achievement_daily_data& row : data_)
        if (row.index() == in_index) return &row;
    return nullptr;
}

const achievement::achievement_detail_data* local_data::get_detail_data_using_index(std::int32_t in_index) const {
    const achievement_daily_data* row = get_data_using_index(in_index);
    return row ? row->detail_data() : nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    // Null rows can be dropped because rows are found by their own index, not by their place.
    return table::read_records<achievement_daily_data>(
        in_table, table::null_row::skip,
        [](achievement_daily_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [this](achievement_daily_data&& in_row, std::size_t) { data_.push_back(std::move(in_row)); });
}

}  // namespace logic::achievement_daily
