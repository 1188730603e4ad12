/*
 * Fills a map of costume pieces from the dress-part table and answers lookups by position. One
 * instance serves the whole application, and build_records replaces its contents each time it
 * runs.
 */
#include "logic/dress_room/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/table/read_records.h"

namespace logic::dress_room {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const dress_room_data* local_data::get_data_using_index(std::int64_t in_index) const {
    // Tested before the cast, which would turn -1 into 4294967295.
    if (0 > in_index) return nullptr;
    const auto found = data_.find(static_cast<std::uint32_t>(in_index));
    return data_.end() == found ? nullptr : &found->second;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    // Emptied first, so a shorter table leaves no old pieces behind. Pointers handed out by
    // get_data_using_index end here.
    data_.clear();
    // Pieces are found by their position, so a gap would shift every later one.
    return table::read_records<dress_room_data>(
        in_table, table::null_row::fail,
        [](dress_room_data& out_piece, const rt::json_value& in_row) { out_piece.load(in_row); },
        [this](dress_room_data&& in_piece, std::size_t in_position) {
            data_.insert_or_assign(static_cast<std::uint32_t>(in_position), std::move(in_piece));
        });
}

}  // namespace logic::dress_room
