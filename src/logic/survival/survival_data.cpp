/*
 * Fills one level row from its short JSON keys, overwriting every field. The result is true
 * whatever the row holds, so missing values show up only as zeros, and level 0 would then be its
 * key.
 */
#include "logic/survival/survival_data.h"

#include "logic/table/row_reader.h"

namespace logic::survival {

bool survival_data::load(const rt::json_value& in_row) {
    using table::row_reader;
    level_ = row_reader::read_uint(in_row, "l");
    name_ = row_reader::read_text(in_row, "n_c");
    unlock_stage_ = row_reader::read_uint(in_row, "u_l");
    unlock_survival_score_ = row_reader::read_uint(in_row, "u_s");
    effect_score_ = row_reader::read_uint(in_row, "e_s");
    effect_fever_time_ = row_reader::read_uint(in_row, "e_f");
    effect_dash_distance_ = row_reader::read_uint(in_row, "e_d");
    effect_gold_ = row_reader::read_uint(in_row, "e_g");
    return true;
}

}  // namespace logic::survival
