/*
 * Keeps the stage help rows by value in table order and finds one by world level with a linear
 * scan. A build empties data_ first, so rows from an earlier build never mix with the new ones.
 */
#include "logic/stage_help/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::stage_help {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

// The pointer returned leads into the vector itself, so it must not be kept across a rebuild.
const stage_help_data* local_data::get_data(std::int32_t in_world_level) const {
    for (const stage_help_data& row : data_)
        if (row.world() == in_world_level) return &row;
    return nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    // Rows are looked up by their world, not their place: a null row just goes.
    return table::read_records<stage_help_data>(
        in_table, table::null_row::skip,
        [](stage_help_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [this](stage_help_data&& in_row, std::size_t) { data_.push_back(std::move(in_row)); });
}

}  // namespace logic::stage_help
