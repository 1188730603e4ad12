#pragma once
// One wall pattern: a block of board rows drawn cell by cell, with the
// guide arrows, highlights and moving enemies that belong to its rows. Row
// "0" is the top of the pattern as drawn; a cell holds zero or more codes,
// one of which is drawn at each use.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/codec/json_codec.h"

namespace obj::wall {

using wall_cell = std::vector<std::string>;
using wall_row = std::vector<wall_cell>;

struct guide_data {
    static constexpr const char* KEY_ROW = "r";
    static constexpr const char* KEY_COL = "c";
    static constexpr const char* KEY_TYPE = "t";
    std::uint32_t row = 0;
    std::uint32_t col = 0;
    std::uint32_t type = 0;
};

struct highlight_data {
    std::uint32_t row = 0;
    std::uint32_t col = 0;
};

struct monster_appear_data {
    std::uint32_t row = 0;
    std::uint32_t col = 0;
    std::uint32_t type = 0;
};

class wall_data {
public:
    static constexpr const char* KEY_INDEX = "index";
    static constexpr const char* KEY_NAME = "name";
    static constexpr const char* KEY_GUIDE = "g";
    static constexpr const char* KEY_HIGHLIGHT = "h";
    static constexpr const char* KEY_MONSTER = "m";

    // Every key but the named ones that reads as a row number is a row; the
    // rows take the order of their numbers.
    bool load(const rt::json_value& in_pattern);
    // A row text: its cells separated by ",", each cell's codes written one after another.
    static wall_row parse_row(const std::string& in_text);

    std::int32_t index() const { return index_; }
    void set_index(std::int32_t in_value) { index_ = in_value; }
    const std::string& name() const { return name_; }
    const std::vector<wall_row>& data() const { return data_; }
    const std::vector<guide_data>& guide_vec() const { return guide_vec_; }
    const std::vector<highlight_data>& highlight_vec() const { return highlight_vec_; }
    const std::vector<monster_appear_data>& monster_vec() const { return monster_vec_; }
    // The number of rows.
    std::uint32_t distance() const { return static_cast<std::uint32_t>(data_.size()); }
    // The item codes in all cells, every alternative counted.
    std::uint32_t item_count() const;

private:
    std::int32_t index_ = -1;
    std::string name_;
    std::vector<wall_row> data_;
    std::vector<guide_data> guide_vec_;
    std::vector<highlight_data> highlight_vec_;
    std::vector<monster_appear_data> monster_vec_;
};

}  // namespace obj::wall
