/*
 * Keeps the stage pass rows in file order and finds the one that applies to a world level and play
 * count.
 */
#include "logic/stage_buy/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::stage_buy {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const stage_buy_data* local_data::get_data(std::int32_t in_world_level, std::int32_t in_play_count) const {
    const stage_buy_data* found = nullptr;
    for (const stage_buy_data& row : data_) {
        if (row.world() != in_world_level || row.fail_count() > in_play_count) continue;
        // With rows from 3 and 5 plays, 4 plays give the first, 7 the second and 2 none, whatever
        // the rows' order.
        if (!found || row.fail_count() >= found->fail_count()) found = &row;
    }
    return found;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    // Keeps a second load from doubling the rows; pointers handed out by get_data end here.
    data_.clear();
    // Rows are looked up by their world, not their place: a null row just goes.
    return table::read_records<stage_buy_data>(
        in_table, table::null_row::skip,
        [](stage_buy_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [this](stage_buy_data&& in_row, std::size_t) { data_.push_back(std::move(in_row)); });
}

}  // namespace logic::stage_buy
