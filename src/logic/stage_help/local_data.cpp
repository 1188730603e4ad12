#include "logic/stage_help/local_data.h"

#include "logic/table/row_reader.h"

namespace logic::stage_help {

local_data& local_data::getInstance() {
    static local_data instance{guard{}};
    return instance;
}

const stage_help_data* local_data::get_data(std::int32_t in_world_level) const {
    for (const stage_help_data& row : data_)
        if (row.world() == in_world_level) return &row;
    return nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    const auto rows = table::row_reader::table_rows(in_table);
    if (!rows) return "the table holds no rows";
    data_.clear();
    for (const rt::json_value* row : *rows)
        if (!row->is_null()) data_.emplace_back().load(*row);
    return "";
}

}  // namespace logic::stage_help
