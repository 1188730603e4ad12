#include "logic/reward/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::reward {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

bool local_data::add_data(const reward_data* in_data) {
    if (!in_data) return false;
    data_.insert_or_assign(in_data->stage_lv(), *in_data);
    return true;
}

const reward_data* local_data::get_data(std::uint32_t in_stage_lv) const {
    const auto found = data_.find(in_stage_lv);
    return found == data_.end() ? nullptr : &found->second;
}

// The rows stand in stage order, so the first of the type is the lowest.
const reward_data* local_data::get_data_using_type(std::uint32_t in_type) const {
    for (const auto& [stage_lv, row] : data_)
        if (row.is_include(in_type)) return &row;
    return nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    // Rows are found by their stage level, not their place: a null row just goes.
    return table::read_records<reward_data>(
        in_table, table::null_row::skip, [](reward_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [this](reward_data&& in_row, std::size_t) { add_data(&in_row); });
}

}  // namespace logic::reward
