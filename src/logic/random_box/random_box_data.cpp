/*
 * Fills a box row from its JSON record; a missing index is read as 0, not left at the -1 of a
 * fresh row, so such a row answers to box 0.
 */
#include "logic/random_box/random_box_data.h"

#include "logic/table/row_reader.h"

namespace logic::random_box {

void random_box_data::load(const rt::json_value& in_row) {
    using table::row_reader;
    index_ = row_reader::read_int(in_row, KEY_INDEX);
    type_ = row_reader::read_int(in_row, KEY_TYPE);
    value_ = row_reader::read_int(in_row, KEY_VALUE);
    grade_ = row_reader::read_int(in_row, KEY_GRADE);
}

}  // namespace logic::random_box
