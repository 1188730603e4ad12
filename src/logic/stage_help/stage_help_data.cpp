/*
 * Fills one stage help row by reading four integers from the JSON row; load returns nothing, so it
 * reports no failure to its caller.
 */
#include "logic/stage_help/stage_help_data.h"

#include "logic/table/row_reader.h"

namespace logic::stage_help {

void stage_help_data::load(const rt::json_value& in_row) {
    world_ = table::row_reader::read_int(in_row, KEY_WORLD);
    fail_count_ = table::row_reader::read_int(in_row, KEY_FAIL_COUNT);
    cost_ = table::row_reader::read_int(in_row, KEY_COST);
    fail_count_offset_ = table::row_reader::read_int(in_row, KEY_FAIL_COUNT_OFFSET);
}

}  // namespace logic::stage_help
