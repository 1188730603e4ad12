/*
 * Turns one table row into a world's index and its four position lists, each built afresh, so
 * loading a record again replaces its positions instead of adding to them.
 */
#include "logic/worldmap/worldmap_data.h"

#include "logic/table/row_reader.h"

namespace logic::worldmap {

namespace {

using table::row_reader;

worldmap_data::position_vec read_positions(const rt::json_value& in_row, const char* in_key) {
    worldmap_data::position_vec out;
    // One position per sub-row, in their order, since the getters find a position by its place.
    for (const rt::json_value* point : row_reader::read_sub_rows(in_row, in_key))
        out.emplace_back(row_reader::read_real(*point, "x"), row_reader::read_real(*point, "y"));
    return out;
}

}  // namespace

bool worldmap_data::load(const rt::json_value& in_row) {
    if (in_row.is_null()) return false;
    index_ = row_reader::read_int(in_row, KEY_INDEX);
    normal_stage_pos_vec_ = read_positions(in_row, KEY_NORMAL_POS);
    bonus_stage_pos_vec_ = read_positions(in_row, KEY_BONUS_POS);
    friend_normal_pos_vec_ = read_positions(in_row, KEY_FRIEND_NORMAL_POS);
    friend_bonus_pos_vec_ = read_positions(in_row, KEY_FRIEND_BONUS_POS);
    return true;
}

}  // namespace logic::worldmap
