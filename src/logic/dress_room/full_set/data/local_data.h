#pragma once
// The full-set table "data/kolly_fullset": the five full sets in file
// order, the order of the set list and of the unlock checks. It loads once
// in a process: a second load_data reads nothing, so the sets cannot be
// listed twice.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/dress_room/full_set/data/full_set_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::dress_room::full_set::data {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_fullset";
    static constexpr const char* TAG = "dress_room_manager";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}

    static local_data& getInstance();

    // The first set with that index; null for none.
    const full_set_data* get_data_using_index(std::int64_t in_index) const;
    const std::vector<full_set_data>& data() const { return data_; }
    std::uint32_t max_index() const { return static_cast<std::uint32_t>(data_.size()); }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<full_set_data> data_;
};

}  // namespace logic::dress_room::full_set::data
