/*
 * Holds the rows of the achievement table and finds them by achievement index, and a row's detail
 * by level. build_records must have filled the list before a lookup can find anything.
 */
#include "logic/achievement/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::achievement {

// Kept by the application owner, unlike the progress classes, which belong to the account.
local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const achievement_data* local_data::get_data_using_index(std::int32_t in_index) const {
    // The first row with the index wins. The pointer leads into the vector, so it must not be kept
    // across build_records.
    for (const achievement_data& row : data_)
        if (row.index() == in_index) return &row;
    return nullptr;
}

const achievement_detail_data* local_data::get_detail_data_using_index(std::int32_t in_index,
                                                                       std::int32_t in_level) const {
    const achievement_data* row = get_data_using_index(in_index);
    return row ? row->get_detail_data(in_level) : nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    // Emptied first, so that a second build replaces the rows and does not append to them.
    data_.clear();
    return table::read_records<achievement_data>(
        in_table, table::null_row::skip,
        [](achievement_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [this](achievement_data&& in_row, std::size_t) { data_.push_back(std::move(in_row)); });
}

}  // namespace logic::achievement
