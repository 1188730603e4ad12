/*
 * Keeps the level rows in a vector that build_records fills through read_records and get_level
 * indexes directly by level.
 */
#include "logic/level/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::level {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const level_data* local_data::get_level(std::uint32_t in_level) const {
    // With 10 rows, level 9 gives the last row and 10 gives null. The pointer leads into data_, so
    // rebuilding the table invalidates it.
    return in_level < data_.size() ? &data_[in_level] : nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    // Rows are appended below, so leftovers would push the new level 0 off index 0.
    data_.clear();
    // Levels are row positions, so a gap would shift every later level.
    return table::read_records<level_data>(
        in_table, table::null_row::fail,
        [](level_data& out_level, const rt::json_value& in_row) { out_level.load(in_row); },
        [this](level_data&& in_level, std::size_t) { data_.push_back(std::move(in_level)); });
}

}  // namespace logic::level
