#include "stages/game/fever/logic/local_data.h"

#include <memory>
#include <optional>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace stages::game::fever::logic {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const fever_data* local_data::get_data(std::uint32_t in_level) const {
    return in_level < data_.size() ? &data_[in_level] : nullptr;
}

std::uint32_t local_data::max_level() const {
    return data_.empty() ? 0 : static_cast<std::uint32_t>(data_.size() - 1);
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    // A level is a row's place among the rows, so a number or a null between
    // rows is passed over rather than taking a level.
    return ::logic::table::read_records<std::optional<fever_data>>(
        in_table, ::logic::table::null_row::skip,
        [](std::optional<fever_data>& out_row, const rt::json_value& in_row) {
            if (in_row.is_number()) return;
            out_row.emplace();
            out_row->load(in_row);
        },
        [this](std::optional<fever_data>&& in_row, std::size_t) {
            if (in_row) data_.push_back(*in_row);
        });
}

}  // namespace stages::game::fever::logic
