#include "logic/world/local_data.h"

#include "logic/stage_data/info/stage_numbering.h"
#include "logic/table/row_reader.h"

namespace logic::world {

local_data::local_data(guard) : guarded_local_data(FILENAME, TAG) {}

local_data& local_data::getInstance() {
    static local_data instance{guard{}};
    return instance;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    auto rows = table::row_reader::table_rows(in_table);
    if (!rows) return "the world table holds no rows";
    for (const rt::json_value* row : *rows) {
        auto record = std::make_unique<data::world_data>();
        const std::string broken = record->load(*row);
        if (!broken.empty()) return broken;
        if (-1 == record->index()) record->set_index(static_cast<std::int32_t>(data_.size()));
        data_.push_back(std::move(record));
    }
    return "";
}

// The world table is the last of the tables the numbering reads (the
// world-map positions and the world graph load before it), so every stage
// has its global level before any store or server answer names stages by
// level.
void local_data::on_built() {
    guarded_local_data::on_built();
    stage_data::info::stage_numbering::apply();
}

data::world_data* local_data::get_data_using_index(std::uint32_t in_index) const {
    for (const auto& record : data_)
        if (0 <= record->index() && static_cast<std::uint32_t>(record->index()) == in_index) return record.get();
    return nullptr;
}

}  // namespace logic::world
