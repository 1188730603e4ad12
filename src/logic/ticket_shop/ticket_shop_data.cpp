#include "logic/ticket_shop/ticket_shop_data.h"

#include "logic/table/row_reader.h"

namespace logic::ticket_shop {

bool ticket_shop_data::load(const rt::json_value& in_row) {
    using table::row_reader;
    index_ = row_reader::read_uint(in_row, KEY_INDEX);
    reward_index_ = row_reader::read_uint(in_row, KEY_REWARD_INDEX);
    reward_count_ = row_reader::read_uint(in_row, KEY_REWARD_COUNT);
    probability_ = row_reader::read_real(in_row, KEY_PROBABILITY);
    return true;
}

}  // namespace logic::ticket_shop
