/*
 * Fills a stage reward row from its table record, reading each number as unsigned under its short
 * key.
 */
#include "logic/reward/reward_data.h"

#include "logic/table/row_reader.h"

namespace logic::reward {

void reward_data::load(const rt::json_value& in_row) {
    stage_lv_ = table::row_reader::read_uint(in_row, KEY_STAGE_LV);
    type_ = table::row_reader::read_uint(in_row, KEY_TYPE);
    count_ = table::row_reader::read_uint(in_row, KEY_COUNT);
}

}  // namespace logic::reward
