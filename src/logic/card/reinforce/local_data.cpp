/*
 * Loads the reinforce prices and finds one by grade and copies owned, scanning the rows from the
 * front. Both keys must match exactly; a level between or beyond the listed ones has no price.
 */
#include "logic/card/reinforce/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"
#include "logic/table/row_reader.h"

namespace logic::card::reinforce {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const reinforce_data* local_data::get_data(std::int64_t in_grade, std::int64_t in_level) const {
    // Also keeps rows with a default -1 in either key from being found.
    if (0 > in_grade || 0 > in_level) return nullptr;
    for (const reinforce_data& row : data_)
        if (row.grade == in_grade && row.level == in_level) return &row;
    return nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    using table::row_reader;
    data_.clear();
    return table::read_records<reinforce_data>(
        in_table, table::null_row::skip,
        [](reinforce_data& out_row, const rt::json_value& in_row) {
            // A missing "g" or "l" leaves that key at -1, so the row is loaded but matches no
            // lookup.
            if (row_reader::find(in_row, "g")) out_row.grade = row_reader::read_int(in_row, "g");
            if (row_reader::find(in_row, "l")) out_row.level = row_reader::read_int(in_row, "l");
            out_row.cost = row_reader::read_int(in_row, "c");
        },
        [this](reinforce_data&& in_row, std::size_t) { data_.push_back(in_row); });
}

}  // namespace logic::card::reinforce
