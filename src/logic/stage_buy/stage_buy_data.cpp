/*
 * Fills one pass row from its JSON object, reading each number through the table reader under its
 * short key.
 */
#include "logic/stage_buy/stage_buy_data.h"

#include "logic/table/row_reader.h"

namespace logic::stage_buy {

void stage_buy_data::load(const rt::json_value& in_row) {
    world_ = table::row_reader::read_int(in_row, KEY_WORLD);
    fail_count_ = table::row_reader::read_int(in_row, KEY_FAIL_COUNT);
    cost_ = table::row_reader::read_int(in_row, KEY_COST);
}

}  // namespace logic::stage_buy
