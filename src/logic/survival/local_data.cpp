/*
 * Holds the survival level rows in a map by level, which build_records fills from the parsed table
 * and get_data_using_level reads.
 */
#include "logic/survival/local_data.h"

#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::survival {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const survival_data* local_data::get_data_using_level(std::uint32_t in_level) const {
    const auto found = data_.find(in_level);
    // The pointer leads into data_, so a later successful build_records ends its validity.
    return found == data_.end() ? nullptr : &found->second;
}

// Built apart and swapped in whole, so a broken table leaves the old rows.
std::string local_data::build_records(const rt::json_value& in_table) {
    std::map<std::uint32_t, survival_data> rows;
    std::string broken = table::read_records<survival_data>(
        in_table, table::null_row::skip, [](survival_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [&rows](survival_data&& in_row, std::size_t) { rows.insert_or_assign(in_row.level(), std::move(in_row)); });
    // An empty string means success. Otherwise the half-filled rows are dropped and the error text
    // goes back to the caller.
    if (broken.empty()) data_ = std::move(rows);
    return broken;
}

}  // namespace logic::survival
