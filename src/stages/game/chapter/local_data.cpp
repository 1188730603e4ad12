/*
 * Keeps the rows of the chapter table in one shared object and finds a row by its chapter number.
 * build_records() fills the list and numbers the rows that came without one, and the lookup then
 * walks that list.
 */
#include "stages/game/chapter/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace stages::game::chapter {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const chapter_data* local_data::get_data_using_index(std::uint32_t in_index) const {
    // The sign is tested before the cast, since -1 cast to unsigned would match a request for
    // 4294967295.
    for (const auto& row : data_)
        if (row->index() >= 0 && static_cast<std::uint32_t>(row->index()) == in_index) return row.get();
    return nullptr;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    // A null row is left out; the numbers of the rows after it are their
    // places among the rows kept.
    return logic::table::read_records<std::unique_ptr<chapter_data>>(
        in_table, logic::table::null_row::skip,
        [](std::unique_ptr<chapter_data>& out_row, const rt::json_value& in_row) { return out_row->load(in_row); },
        [this](std::unique_ptr<chapter_data>&& in_row, std::size_t) {
            // The size is read before the push, so the first row kept gets 0 and the third gets 2.
            if (in_row->index() < 0) in_row->set_index(static_cast<std::int32_t>(data_.size()));
            data_.push_back(std::move(in_row));
        });
}

}  // namespace stages::game::chapter
