/*
 * Turns the compose table's records into rows and finds a grade's price by scanning them from the
 * front.
 */
#include "logic/card/compose/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"
#include "logic/table/row_reader.h"

namespace logic::card::compose {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const compose_data* local_data::get_data(std::int64_t in_grade) const {
    // Keeps rows whose grade stayed at the default -1 out of reach.
    if (0 > in_grade) return nullptr;
    for (const compose_data& row : data_)
        if (row.grade == in_grade) return &row;
    return nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    using table::row_reader;
    // A repeated load replaces the rows instead of adding to them.
    data_.clear();
    return table::read_records<compose_data>(
        in_table, table::null_row::skip,
        [](compose_data& out_row, const rt::json_value& in_row) {
            // Read only when present, so a row without "g" keeps grade -1 and matches no lookup.
            if (row_reader::find(in_row, "g")) out_row.grade = row_reader::read_int(in_row, "g");
            out_row.cost = row_reader::read_int(in_row, "c");
        },
        [this](compose_data&& in_row, std::size_t) { data_.push_back(in_row); });
}

}  // namespace logic::card::compose
