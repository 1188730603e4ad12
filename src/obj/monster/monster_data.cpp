/*
 * Reads a table row into typed fields; the warning time comes from the "count" key, and any
 * nonzero "is_break" counts as true, so 1 and 2 mean the same.
 */
#include "obj/monster/monster_data.h"

#include "logic/table/row_reader.h"

namespace obj::monster {

monster_data::monster_data(const rt::json_value& in_row)
    : width_(::logic::table::row_reader::read_uint(in_row, KEY_WIDTH)),
      height_(::logic::table::row_reader::read_uint(in_row, KEY_HEIGHT)),
      vel_(::logic::table::row_reader::read_real(in_row, KEY_VEL)),
      ready_sec_(::logic::table::row_reader::read_real(in_row, KEY_COUNT)),
      is_break_tile_(0 != ::logic::table::row_reader::read_int(in_row, KEY_IS_BREAK)) {}

}  // namespace obj::monster
