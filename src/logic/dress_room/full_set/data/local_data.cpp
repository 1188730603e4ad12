/*
 * Builds the list of full sets from the table and finds a set by the index its row carries, not by
 * its place in the list, so rows need not be sorted by index.
 */
#include "logic/dress_room/full_set/data/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::dress_room::full_set::data {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

// The result points into data_, so it is valid only until build_records clears the list.
const full_set_data* local_data::get_data_using_index(std::int64_t in_index) const {
    for (const full_set_data& set : data_)
        if (static_cast<std::int64_t>(set.index()) == in_index) return &set;
    return nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    return table::read_records<full_set_data>(
        in_table, table::null_row::fail,
        [](full_set_data& out_set, const rt::json_value& in_row) { out_set.load(in_row); },
        [this](full_set_data&& in_set, std::size_t) { data_.push_back(std::move(in_set)); });
}

}  // namespace logic::dress_room::full_set::data
