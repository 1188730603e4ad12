#include "logic/world/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/stage_data/info/stage_numbering.h"
#include "logic/table/read_records.h"

namespace logic::world {

local_data::local_data(guard) : guarded_local_data(FILENAME, TAG) {}

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

std::string local_data::build_records(const rt::json_value& in_table) {
    using record_ptr = std::unique_ptr<data::world_data>;
    data_.clear();
    // A null row still holds its world's place, as an empty world.
    return table::read_records<record_ptr>(
        in_table, table::null_row::keep_empty,
        [](record_ptr& out_record, const rt::json_value& in_row) { return out_record->load(in_row); },
        [this](record_ptr&& in_record, std::size_t) {
            if (-1 == in_record->index()) in_record->set_index(static_cast<std::int32_t>(data_.size()));
            data_.push_back(std::move(in_record));
        });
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
