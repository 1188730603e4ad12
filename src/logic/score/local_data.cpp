#include "logic/score/local_data.h"

#include "logic/table/row_reader.h"

namespace logic::score {

local_data& local_data::getInstance() {
    static local_data instance{guard{}};
    return instance;
}

std::uint32_t local_data::get_score(score_type in_type) const {
    if (!data_ || score_enum::TYPE_COUNT <= to_index(in_type)) return 0;
    return (*data_)[to_index(in_type)];
}

std::string local_data::build_records(const rt::json_value& in_table) {
    const auto rows = table::row_reader::table_rows(in_table);
    if (!rows) return "the table holds no rows";
    data_.reset();
    for (const rt::json_value* row : *rows) {
        if (row->is_null()) continue;
        std::array<std::uint32_t, score_enum::TYPE_COUNT> points{};
        for (std::uint32_t type = 0; type < score_enum::TYPE_COUNT; ++type)
            points[type] = table::row_reader::read_uint(*row, KEYS[type]);
        data_ = points;
    }
    return "";
}

}  // namespace logic::score
