#include "logic/stage_data/local_data.h"

#include "logic/stage_data/stage_data_enum.h"
#include "logic/table/row_reader.h"

namespace logic::stage_data {

local_data::local_data(guard) : guarded_local_data(FILENAME, TAG) {}

local_data& local_data::getInstance() {
    static local_data instance{guard{}};
    return instance;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    auto rows = table::row_reader::table_rows(in_table);
    if (!rows) return "the stage table holds no rows";
    for (const rt::json_value* row : *rows) {
        auto record = std::make_unique<data::stage_data>();
        if (!row->is_null() && !record->load(*row))
            return "stage row " + std::to_string(data_.size()) + ": the chapter list \"c\" is not a text";
        if (-1 == record->index()) record->set_index(static_cast<std::int32_t>(data_.size()));
        if (stage_data_enum::BASE_TYPE_SURVIVAL_MODE == record->base_type()) survival_mode_index_ = record->index();
        data_.push_back(std::move(record));
    }
    return "";
}

data::stage_data* local_data::get_data_using_index(std::uint32_t in_index) const {
    for (const auto& record : data_)
        if (0 <= record->index() && static_cast<std::uint32_t>(record->index()) == in_index) return record.get();
    return nullptr;
}

data::stage_data* local_data::get_data_using_type(std::uint32_t in_base_type, std::uint32_t in_clear_type) const {
    for (const auto& record : data_)
        if (in_base_type == record->base_type() && in_clear_type == record->type()) return record.get();
    return nullptr;
}

}  // namespace logic::stage_data
