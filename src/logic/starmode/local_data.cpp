/*
 * Fills a list of distances from a parsed table, one entry per row in row order, and answers
 * lookups by position in that list.
 */
#include "logic/starmode/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::starmode {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

std::uint32_t local_data::get_distance(std::uint32_t in_level) const {
    // With three rows, levels 0 to 2 give their row's value and level 3 gives 0 instead of reading
    // past the end.
    return in_level < data_.size() ? data_[in_level] : 0;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    // Levels are row positions, so a gap would shift every later level.
    return table::read_records<std::uint32_t>(
        in_table, table::null_row::fail,
        [](std::uint32_t& out_distance, const rt::json_value& in_row) {
            out_distance = table::row_reader::read_uint(in_row, KEY_DISTANCE);
        },
        [this](std::uint32_t in_distance, std::size_t) { data_.push_back(in_distance); });
}

}  // namespace logic::starmode
