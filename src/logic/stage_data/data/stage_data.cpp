/*
 * Reads one row of the stage table and answers for its chapters, score levels and total distance.
 * load turns a bad row away, then fills the members and last adds up the chapters' lengths. Those
 * lengths come from a function shared by all stage_data objects and set through
 * set_chapter_dist_source. Until it is set the total is 0, and chapter_distance tries again when
 * asked.
 */
#include "logic/stage_data/data/stage_data.h"

#include <algorithm>
#include <limits>

#include "common_lib/owner/owners.h"
#include "logic/table/row_reader.h"

namespace logic::stage_data::data {

namespace {

using table::row_reader;

stage_data::chapter_dist_fn& chapter_dist_source() {
    return common_lib::owner::value_in<stage_data::chapter_dist_fn, stage_data>(common_lib::owner::application());
}

template <class sub_record>
std::vector<sub_record> read_sub_records(const rt::json_value& in_row, const char* in_key) {
    std::vector<sub_record> out;
    for (const rt::json_value* sub_row : row_reader::read_sub_rows(in_row, in_key)) {
        out.emplace_back();
        out.back().load(*sub_row);
    }
    return out;
}

}  // namespace

void stage_data::set_chapter_dist_source(chapter_dist_fn in_source) { chapter_dist_source() = std::move(in_source); }

bool stage_data::load(const rt::json_value& in_row) {
    if (in_row.is_null()) return false;
    const rt::json_value* chapters = row_reader::find(in_row, KEY_CHAPTER);
    // The chapter list may be absent, null or a string; a number or an object there refuses the
    // row. Both refusals come before the first assignment, so a refused row leaves the object as
    // it was.
    if (chapters && !chapters->is_null() && !chapters->is_string()) return false;

    index_ = row_reader::read_int(in_row, KEY_INDEX);
    name_ = row_reader::read_text(in_row, KEY_NAME);
    base_type_ = row_reader::read_uint(in_row, KEY_BASE_TYPE);
    type_ = row_reader::read_uint(in_row, KEY_TYPE);
    condition_star1_ = row_reader::read_uint(in_row, KEY_STAR1);
    condition_star2_ = row_reader::read_uint(in_row, KEY_STAR2);
    condition_star3_ = row_reader::read_uint(in_row, KEY_STAR3);
    chapter_vec_.clear();
    if (chapters && chapters->is_string()) chapter_vec_ = row_reader::to_uint_list(chapters);
    blitz_time_ = row_reader::read_uint(in_row, KEY_BLITZ_TIME);
    need_star_ = row_reader::read_uint(in_row, KEY_NEED_STAR);
    move_count_ = row_reader::read_int(in_row, KEY_MOVE_COUNT);
    if (0 == move_count_) move_count_ = NO_MOVE_LIMIT;
    tile_break_vec_ = read_sub_records<tile_break_data>(in_row, KEY_TILE_BREAK);
    take_bonus_vec_ = read_sub_records<take_bonus_data>(in_row, KEY_TAKE_BONUS);
    enable_item_vec_ = read_sub_records<enable_item_data>(in_row, KEY_ENABLE_ITEM);
    chase_speed_normal_ = row_reader::read_real(in_row, KEY_CHASE_SPEED_NORMAL);
    chase_speed_fast_ = row_reader::read_real(in_row, KEY_CHASE_SPEED_FAST);
    chase_time_explosion_ = row_reader::read_real(in_row, KEY_CHASE_TIME_EXPLISION);
    for (const char* key : {KEY_SCORE_LV1, KEY_SCORE_LV2, KEY_SCORE_LV3, KEY_SCORE_LV4})
        push_score_lv(row_reader::read_int(in_row, key));
    chapter_distance_ = sum_chapter_distance();
    return true;
}

void stage_data::set_chapter_vec(std::vector<std::uint32_t> in_value) {
    chapter_vec_ = std::move(in_value);
    chapter_distance_ = sum_chapter_distance();
}

std::uint32_t stage_data::chapter_distance() const {
    // 0 means not yet known: a row loaded before the source was set sums to 0, and a later call
    // fills it in. A non-zero total is kept, even if the source is replaced afterwards.
    if (0 == chapter_distance_) chapter_distance_ = sum_chapter_distance();
    return chapter_distance_;
}

std::uint32_t stage_data::sum_chapter_distance() const {
    const chapter_dist_fn& source = chapter_dist_source();
    if (!source) return 0;
    std::uint64_t sum = 0;
    // A chapter the source does not know adds 0: lengths 100, none and 250 give 350. The 64-bit
    // sum keeps large totals from wrapping before the return caps them at 4294967295.
    for (std::uint32_t id : chapter_vec_) sum += source(id).value_or(0);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

// -1 is kept for an index past the end, so an id above 2147483647 is capped there and cannot come
// out negative.
std::int32_t stage_data::get_chapter_using_index(std::uint32_t in_i) const {
    if (in_i >= chapter_vec_.size()) return -1;
    return static_cast<std::int32_t>(std::min<std::uint32_t>(chapter_vec_[in_i], std::numeric_limits<std::int32_t>::max()));
}

std::int32_t stage_data::get_score_lv(std::int32_t in_i) const {
    if (0 > in_i || static_cast<std::size_t>(in_i) >= score_lv_vec_.size()) return 0;
    return score_lv_vec_[static_cast<std::size_t>(in_i)];
}

// A full list refuses the value and stays unchanged; reset_score_lv makes room again.
bool stage_data::push_score_lv(std::int32_t in_value) {
    if (score_lv_vec_.size() >= MAX_SCORE_LV) return false;
    score_lv_vec_.push_back(in_value);
    return true;
}

bool stage_data::reset_score_lv() {
    score_lv_vec_.clear();
    return true;
}

}  // namespace logic::stage_data::data
