#pragma once
// The dress-part table "data/kolly_dress_room": every costume piece, by its
// position in the file (which is also the piece's own "index"). Full sets
// name their pieces by it, and the heroine's body finds her worn head piece
// again through it.
#include <cstdint>
#include <map>
#include <string>

#include "logic/dress_room/dress_room_data.h"
#include "logic/table/local_data_base.h"

namespace logic::dress_room {

class local_data : public table::local_data_base {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_dress_room";
    static constexpr const char* TAG = "dress_room_manager";

    explicit local_data(guard) : local_data_base(FILENAME, TAG) {}

    static local_data& getInstance();

    // Null for a position the file does not have.
    const dress_room_data* get_data_using_index(std::int64_t in_index) const;
    const std::map<std::uint32_t, dress_room_data>& data() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::map<std::uint32_t, dress_room_data> data_;
};

}  // namespace logic::dress_room
