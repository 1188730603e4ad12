/*
 * Keeps the enemy rows in a vector indexed by kind. get_data() hands out pointers into that
 * vector, so they do not outlast a rebuild.
 */
#include "obj/monster/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace obj::monster {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const monster_data* local_data::get_data(std::uint32_t in_type) const {
    return in_type < data_.size() ? &data_[in_type] : nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    // Without this, a second build would append its rows behind the old ones and get_data() would
    // go on answering the old values.
    data_.clear();
    // A row's place is its kind: a gap would turn every later kind into another.
    return ::logic::table::read_records<monster_data>(
        in_table, ::logic::table::null_row::fail,
        [](monster_data& out_row, const rt::json_value& in_row) { out_row = monster_data(in_row); },
        [this](monster_data&& in_row, std::size_t) { data_.push_back(in_row); });
}

}  // namespace obj::monster
