#include "logic/stage_buy/local_data.h"

#include "logic/table/row_reader.h"

namespace logic::stage_buy {

local_data& local_data::getInstance() {
    static local_data instance{guard{}};
    return instance;
}

const stage_buy_data* local_data::get_data(std::int32_t in_world_level, std::int32_t in_play_count) const {
    const stage_buy_data* found = nullptr;
    for (const stage_buy_data& row : data_) {
        if (row.world() != in_world_level || row.fail_count() > in_play_count) continue;
        if (!found || row.fail_count() >= found->fail_count()) found = &row;
    }
    return found;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    const auto rows = table::row_reader::table_rows(in_table);
    if (!rows) return "the table holds no rows";
    data_.clear();
    for (const rt::json_value* row : *rows)
        if (!row->is_null()) data_.emplace_back().load(*row);
    return "";
}

}  // namespace logic::stage_buy
