#include "logic/starmode/local_data.h"

#include "logic/table/row_reader.h"

namespace logic::starmode {

local_data& local_data::getInstance() {
    static local_data instance{guard{}};
    return instance;
}

std::uint32_t local_data::get_distance(std::uint32_t in_level) const {
    return in_level < data_.size() ? data_[in_level] : 0;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    const auto rows = table::row_reader::table_rows(in_table);
    if (!rows) return "the table holds no rows";
    data_.clear();
    for (const rt::json_value* row : *rows) {
        // Levels are row positions, so a gap would shift every later level.
        if (row->is_null()) return "row " + std::to_string(data_.size()) + " is null";
        data_.push_back(table::row_reader::read_uint(*row, KEY_DISTANCE));
    }
    return "";
}

}  // namespace logic::starmode
