/*
 * Copies one JSON table row into the typed fields, each under its own key, with durations,
 * intervals and ratios read as reals and the rest as unsigned integers.
 */
#include "stages/game/fever/logic/fever_data.h"

#include "logic/table/row_reader.h"

namespace stages::game::fever::logic {

// Overwrites every field, so nothing of an earlier row survives a second load. Gaps in the row are
// no failure: a row holding only "d" gives that duration and 0 elsewhere, and the result is still
// true. A new column needs a key, a field, a getter and a line here.
bool fever_data::load(const rt::json_value& in_row) {
    using ::logic::table::row_reader;
    duration_ = row_reader::read_real(in_row, KEY_DURATION);
    max_combo_ = row_reader::read_uint(in_row, KEY_MAX_COMBO);
    max_combo_score_ = row_reader::read_uint(in_row, KEY_MAX_COMBO_SCORE);
    combo_interval_ = row_reader::read_real(in_row, KEY_COMBO_INTERVAL);
    gauge_decrease_ = row_reader::read_uint(in_row, KEY_GAUGE_DECREASE);
    tile3_base_ = row_reader::read_uint(in_row, KEY_TILE3_BASE);
    tile3_plus_ = row_reader::read_uint(in_row, KEY_TILE3_PLUS);
    tile4_base_ = row_reader::read_uint(in_row, KEY_TILE4_BASE);
    tile4_plus_ = row_reader::read_uint(in_row, KEY_TILE4_PLUS);
    tile5_base_ = row_reader::read_uint(in_row, KEY_TILE5_BASE);
    tile5_plus_ = row_reader::read_uint(in_row, KEY_TILE5_PLUS);
    tile33_base_ = row_reader::read_uint(in_row, KEY_TILE33_BASE);
    tile33_plus_ = row_reader::read_uint(in_row, KEY_TILE33_PLUS);
    make_coin1_ratio_ = row_reader::read_real(in_row, KEY_MAKE_COIN1_RATIO);
    make_tile5_coin1_ratio_ = row_reader::read_real(in_row, KEY_MAKE_TILE5_COIN1_RATIO);
    make_coin2_ratio_ = row_reader::read_real(in_row, KEY_MAKE_COIN2_RATIO);
    make_tile5_coin2_ratio_ = row_reader::read_real(in_row, KEY_MAKE_TILE5_COIN2_RATIO);
    make_coin3_ratio_ = row_reader::read_real(in_row, KEY_MAKE_COIN3_RATIO);
    make_tile5_coin3_ratio_ = row_reader::read_real(in_row, KEY_MAKE_TILE5_COIN3_RATIO);
    return true;
}

}  // namespace stages::game::fever::logic
