#pragma once
// One goal of a break-tile stage: how many tiles of a kind the run must
// collect.
#include <cstdint>

#include "logic/table/row_reader.h"

namespace logic::stage_data::data {

class tile_break_data {
public:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_COUNT = "c";

    void load(const rt::json_value& in_row) {
        index_ = table::row_reader::read_uint(in_row, KEY_INDEX);
        count_ = table::row_reader::read_uint(in_row, KEY_COUNT);
    }
    // The tile kind, in the board's tile numbering.
    std::uint32_t index() const { return index_; }
    std::uint32_t count() const { return count_; }
    void set_index(std::uint32_t in_value) { index_ = in_value; }
    void set_count(std::uint32_t in_value) { count_ = in_value; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t count_ = 0;
};

}  // namespace logic::stage_data::data
