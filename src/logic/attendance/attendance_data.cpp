/*
 * Fills one day's reward from its table row, replacing both fields whatever they held before.
 */
#include "logic/attendance/attendance_data.h"

#include "logic/table/row_reader.h"

namespace logic::attendance {

void attendance_data::load(const rt::json_value& in_row) {
    reward_type_ = table::row_reader::read_uint(in_row, KEY_REWARD_TYPE);
    reward_count_ = table::row_reader::read_uint(in_row, KEY_REWARD_COUNT);
}

}  // namespace logic::attendance
