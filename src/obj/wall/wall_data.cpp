/*
 * Turns one JSON pattern into rows of cells plus three lists of row-bound entries. Row keys are
 * sorted by number first and then stored by position, and the wall manager matches the entries'
 * row values against those positions.
 */
#include "obj/wall/wall_data.h"

#include <charconv>
#include <map>

#include "logic/table/row_reader.h"
#include "logic/tile/tile_info_manager.h"
#include "logic/util/util.h"
#include "obj/wall/wall_enum.h"

namespace obj::wall {

namespace {
using ::logic::table::row_reader;

// The whole key must be digits: "12" gives 12, while "12a", "-1", an empty key or a number too
// large for 32 bits gives none.
std::optional<std::uint32_t> row_number(const std::string& in_key) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(in_key.data(), in_key.data() + in_key.size(), number);
    if (std::errc{} != error || end != in_key.data() + in_key.size()) return std::nullopt;
    return number;
}

}  // namespace

wall_row wall_data::parse_row(const std::string& in_text) {
    wall_row row;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = in_text.find(',', start);
        // For the last cell comma is npos, so the length reaches past the end and substr takes the
        // rest. "W,,C" makes three cells, the middle one from empty text, and an empty row text
        // still makes one cell.
        row.push_back(::logic::util::util::parse_wall_col(in_text.substr(start, comma - start)));
        if (std::string::npos == comma) break;
        start = comma + 1;
    }
    return row;
}

bool wall_data::load(const rt::json_value& in_pattern) {
    // Without the key the old value stays; on a fresh pattern that is -1, which tells the table to
    // number it by its place.
    if (row_reader::find(in_pattern, KEY_INDEX)) index_ = row_reader::read_int(in_pattern, KEY_INDEX);
    name_ = row_reader::find(in_pattern, KEY_NAME) ? row_reader::read_text(in_pattern, KEY_NAME) : "";
    guide_vec_.clear();
    for (const rt::json_value* entry : row_reader::read_sub_rows(in_pattern, KEY_GUIDE))
        guide_vec_.push_back({row_reader::read_uint(*entry, guide_data::KEY_ROW),
                              row_reader::read_uint(*entry, guide_data::KEY_COL),
                              row_reader::read_uint(*entry, guide_data::KEY_TYPE)});
    highlight_vec_.clear();
    for (const rt::json_value* entry : row_reader::read_sub_rows(in_pattern, KEY_HIGHLIGHT))
        highlight_vec_.push_back({row_reader::read_uint(*entry, guide_data::KEY_ROW),
                                  row_reader::read_uint(*entry, guide_data::KEY_COL)});
    monster_vec_.clear();
    for (const rt::json_value* entry : row_reader::read_sub_rows(in_pattern, KEY_MONSTER))
        monster_vec_.push_back({row_reader::read_uint(*entry, guide_data::KEY_ROW),
                                row_reader::read_uint(*entry, guide_data::KEY_COL),
                                row_reader::read_uint(*entry, guide_data::KEY_TYPE)});
    // Ordered by number, so row "10" follows "2", which sorting by text would reverse.
    std::map<std::uint32_t, wall_row> rows;
    if (in_pattern.is_object()) {
        for (const auto& [key, value] : in_pattern.items()) {
            if (KEY_INDEX == key || KEY_NAME == key || KEY_GUIDE == key || KEY_HIGHLIGHT == key || KEY_MONSTER == key)
                continue;
            // "3" and "03" are the same row; the one met later replaces the other.
            if (const auto number = row_number(key)) rows[*number] = parse_row(row_reader::to_text(&value));
        }
    }
    data_.clear();
    // Gaps close here: keys 0, 2 and 5 become positions 0, 1 and 2.
    for (auto& [number, row] : rows) data_.push_back(std::move(row));
    return true;
}

std::uint32_t wall_data::item_count() const {
    const logic::tile::tile_info_manager& tiles = logic::tile::tile_info_manager::getInstance();
    std::uint32_t count = 0;
    for (const wall_row& row : data_)
        for (const wall_cell& cell : row)
            for (const std::string& code : cell)
                if (logic::tile::tile_enum::TYPE_ITEM == tiles.type(wall_enum::convert_type_to_tile_enum(code))) ++count;
    return count;
}

}  // namespace obj::wall
