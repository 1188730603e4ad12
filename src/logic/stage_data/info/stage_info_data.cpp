/*
 * Changes one stage's result under two rules. The setters, and set_info through them, keep the
 * larger of old and new, while load overwrites what is held. A lower figure therefore gets in only
 * through load or after a reset.
 */
#include "logic/stage_data/info/stage_info_data.h"

#include "logic/table/row_reader.h"

namespace logic::stage_data::info {

void stage_info_data::set_info(std::int32_t in_score, std::uint32_t in_star) {
    set_star(in_star);
    // Clamped before the cast: -1 would become 4294967295, and no later score could replace it.
    const std::uint32_t score = 0 > in_score ? 0 : static_cast<std::uint32_t>(in_score);
    set_best_score(score);
    set_my_best_score(score);
}

bool stage_info_data::load(const rt::json_value& in_value) {
    if (in_value.is_null()) return false;
    const std::uint32_t star = table::row_reader::read_uint(in_value, KEY_STAR);
    const std::uint32_t best_score = table::row_reader::read_uint(in_value, KEY_BEST_SCORE);
    // Tested before any member is written, so a refused value leaves the record unchanged; an own
    // best alone is not enough.
    if (0 == star && 0 == best_score) return false;
    star_ = star;
    best_score_ = best_score;
    my_best_score_ = table::row_reader::read_uint(in_value, KEY_MY_BEST_SCORE);
    return true;
}

rt::json_value stage_info_data::save() const {
    rt::json_value out = rt::json_value::object();
    out[KEY_STAR] = star_;
    out[KEY_BEST_SCORE] = best_score_;
    out[KEY_MY_BEST_SCORE] = my_best_score_;
    return out;
}

void stage_info_data::reset() {
    // Level and depth stay, so the record keeps its number.
    star_ = 0;
    best_score_ = 0;
    my_best_score_ = 0;
    best_user_uid_.clear();
}

void stage_info_data::set_star(std::uint32_t in_value) {
    if (in_value > star_) star_ = in_value;
}

void stage_info_data::set_best_score(std::uint32_t in_value) {
    if (in_value > best_score_) best_score_ = in_value;
}

void stage_info_data::set_my_best_score(std::uint32_t in_value) {
    if (in_value > my_best_score_) my_best_score_ = in_value;
}

}  // namespace logic::stage_data::info
