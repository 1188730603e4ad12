#include "obj/wall/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace obj::wall {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const wall_data* local_data::get_wall(std::int32_t in_index) const {
    for (const wall_data& pattern : data_)
        if (pattern.index() == in_index) return &pattern;
    return nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    // A pattern's place counts every row of the file, so a null row keeps
    // the numbers of the patterns after it.
    return ::logic::table::read_records<wall_data>(
        in_table, ::logic::table::null_row::keep_empty,
        [](wall_data& out_pattern, const rt::json_value& in_row) { out_pattern.load(in_row); },
        [this](wall_data&& in_pattern, std::size_t in_position) {
            if (in_pattern.index() < 0) in_pattern.set_index(static_cast<std::int32_t>(in_position));
            data_.push_back(std::move(in_pattern));
        });
}

}  // namespace obj::wall
