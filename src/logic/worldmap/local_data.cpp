#include "logic/worldmap/local_data.h"

#include <algorithm>

#include "logic/table/row_reader.h"

namespace logic::worldmap {

local_data::local_data(guard) : local_data_base(FILENAME, TAG) {}

local_data& local_data::getInstance() {
    static local_data instance{guard{}};
    return instance;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    auto rows = table::row_reader::table_rows(in_table);
    if (!rows) return "the world-map table holds no rows";
    for (const rt::json_value* row : *rows) {
        auto record = std::make_unique<worldmap_data>();
        if (record->load(*row)) push_data(std::move(record));
    }
    return "";
}

worldmap_data* local_data::get_data_using_index(std::int32_t in_world_index) const {
    for (const auto& record : data_)
        if (in_world_index == record->index()) return record.get();
    return nullptr;
}

void local_data::push_data(std::unique_ptr<worldmap_data> in_record) {
    const std::int32_t index = in_record->index();
    data_.erase(std::remove_if(data_.begin(), data_.end(), [index](const auto& r) { return index == r->index(); }),
                data_.end());
    data_.push_back(std::move(in_record));
}

}  // namespace logic::worldmap
