/*
 * Holds the world-map positions in memory as one owned record per world index. A load clears the
 * list and passes each row through push_data(), which keeps the indexes unique; lookups then scan
 * the list and hand out plain pointers into it.
 */
#include "logic/worldmap/local_data.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::worldmap {

local_data::local_data(guard) : local_data_base(FILENAME, TAG) {}

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

std::string local_data::build_records(const rt::json_value& in_table) {
    // Frees every record, so a pointer got from get_data_using_index() must not be kept across a
    // load.
    data_.clear();
    // A later row of the same world replaces the earlier one.
    return table::read_records<std::unique_ptr<worldmap_data>>(
        in_table, table::null_row::skip,
        [](std::unique_ptr<worldmap_data>& out_record, const rt::json_value& in_row) { out_record->load(in_row); },
        [this](std::unique_ptr<worldmap_data>&& in_record, std::size_t) { push_data(std::move(in_record)); });
}

worldmap_data* local_data::get_data_using_index(std::int32_t in_world_index) const {
    for (const auto& record : data_)
        if (in_world_index == record->index()) return record.get();
    return nullptr;
}

void local_data::push_data(std::unique_ptr<worldmap_data> in_record) {
    const std::int32_t index = in_record->index();
    // The replaced record is freed and the new one goes to the end, so the list follows the last
    // row of each index.
    data_.erase(std::remove_if(data_.begin(), data_.end(), [index](const auto& r) { return index == r->index(); }),
                data_.end());
    data_.push_back(std::move(in_record));
}

}  // namespace logic::worldmap
