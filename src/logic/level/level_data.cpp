/*
 * Replaces all three values from the row's keys through row_reader, so a repeated load keeps
 * nothing of the former row.
 */
#include "logic/level/level_data.h"

#include "logic/table/row_reader.h"

namespace logic::level {

void level_data::load(const rt::json_value& in_row) {
    score_ = table::row_reader::read_uint(in_row, KEY_SCORE);
    gold_ = table::row_reader::read_uint(in_row, KEY_GOLD);
    exp_ = table::row_reader::read_uint(in_row, KEY_EXP);
}

}  // namespace logic::level
