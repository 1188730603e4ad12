/*
 * Reads one full set with its level rows from a table row and answers bonus lookups by level. Both
 * offset methods go through get_level, so a level outside the rows gives 0 instead of a read past
 * the end.
 */
#include "logic/dress_room/full_set/data/full_set_data.h"

#include "conf.h"
#include "logic/table/row_reader.h"

namespace logic::dress_room::full_set::data {

namespace {
using table::row_reader;
}  // namespace

void full_set_data::load(const rt::json_value& in_row) {
    index_ = row_reader::read_uint(in_row, "i");
    challenge_type_ = row_reader::read_uint(in_row, "c_t");
    challenge_value_ = row_reader::read_uint(in_row, "c_v");
    // The data tool shows the texts in the writers' language.
    const bool is_tool = conf::is_tool_mode();
    name_ = row_reader::read_text(in_row, is_tool ? "n_k" : "n_c");
    desc_ = row_reader::read_text(in_row, is_tool ? "d_k" : "d_c");
    special_ = row_reader::read_text(in_row, is_tool ? "s_k" : "s_c");
    dress_index_vec_ = {row_reader::read_int(in_row, "t_h"), row_reader::read_int(in_row, "t_b"),
                        row_reader::read_int(in_row, "t_s")};
    level_data_vec_.clear();
    // Keys count from 1 but levels from 0: s_1, g_1 and lv_1 fill level 0, and s_40 belongs to
    // level 39.
    for (std::size_t number = 1; number <= LEVEL_COUNT; ++number) {
        const std::string suffix = std::to_string(number);
        // Score, gold, experience is the constructor's order; all three share one type, so a swap
        // would still compile.
        level_data_vec_.emplace_back(row_reader::read_uint(in_row, "s_" + suffix),
                                     row_reader::read_uint(in_row, "g_" + suffix),
                                     row_reader::read_uint(in_row, "lv_" + suffix));
    }
}

const full_set_level_data* full_set_data::get_level(std::int64_t in_level) const {
    // Compared as signed numbers, so a negative level is refused before the cast to size_t could
    // make it huge.
    if (0 > in_level || static_cast<std::int64_t>(level_data_vec_.size()) <= in_level) return nullptr;
    return &level_data_vec_[static_cast<std::size_t>(in_level)];
}

std::uint32_t full_set_data::gold_offset(std::int64_t in_lv) const {
    const full_set_level_data* row = get_level(in_lv);
    return row ? row->gold() : 0;
}

std::uint32_t full_set_data::score_offset(std::int64_t in_lv) const {
    const full_set_level_data* row = get_level(in_lv);
    return row ? row->score() : 0;
}

}  // namespace logic::dress_room::full_set::data
