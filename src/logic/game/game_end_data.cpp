/*
 * Turns a finished run, or a bought stage pass, into the numbers the end screens and the upload
 * read. set_info and set_info_pass clear the object first and then fill it; set_prev_record adds
 * the stage's earlier stars and best score. Score, total gold, exp and stars are kept as
 * score_text strings, which the getters at the end decode on each call. Settling reads the current
 * stage and its record from the managers, so it must happen while that stage is still current and
 * before its record is raised.
 */
#include "logic/game/game_end_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "conf.h"
#include "logic/card/card_manager.h"
#include "logic/game/irun_record.h"
#include "logic/game/score_text.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/user/user_data.h"

namespace logic::game {

namespace {
using logic::stage_data::stage_data_enum;
// One exp for 1000 points: a run of 12500 gives 12.5, which rounds to 13 without a card.
constexpr double EXP_PER_SCORE = 0.001;
// What the VIP package, once bought, adds to every run's gold bonus.
constexpr double VIP_GOLD_ADD_PERCENT = 5;

// Rounds halves up and holds the result within the unsigned counts.
std::uint32_t round_to_uint(double in_value) {
    // 34.5 becomes 35 and 34.4 becomes 34.
    const double rounded = std::floor(in_value + 0.5);
    // Written as a negated test so that NaN also ends as 0; converting NaN or a negative number to
    // unsigned is undefined.
    if (!(0 < rounded)) return 0;
    constexpr double MAX = std::numeric_limits<std::uint32_t>::max();
    return rounded >= MAX ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(rounded);
}
}  // namespace

// Assigning a fresh object brings back the header's defaults, so a field added there needs no line
// here.
void game_end_data::reset() { *this = game_end_data{}; }

// A null run returns before the reset and leaves the earlier result in place; a trial run returns
// after it.
bool game_end_data::set_info(const irun_record* in_run) {
    if (!in_run) return false;
    reset();
    if (in_run->is_trial_stage()) return false;
    const double run_total = in_run->total_score();
    // The multiplier enters the stored score alone. Exp and stars below use run_total: 1000 points
    // at multiplier 3 store 3000 but still earn 1 exp.
    total_score_crypt_ = score_text::from_real(run_total * in_run->current_level_stage_multiplier());

    // The gold bonus: the worn costume's and the cards' level rows, the
    // gold cards' ability on top (both count), the chosen survival level's
    // in survival runs and the VIP package's bonus.
    double gold_add_percent =
        logic::user::user_data::calc_gold_add() + logic::card::card_manager::getInstance().check_use_add_gold_card();
    if (in_run->is_survival_mode())
        gold_add_percent += logic::survival::survival_manager::getInstance().calc_current_level_gold_add();
    // The percentages are summed, not compounded: 10 from the costume and 5 from here make 15, so
    // 230 gold earns 34.5, booked as 35.
    if (0 < logic::shop::package_info::package_info_manager::getInstance().purchase_count(logic::shop::package_enum::TYPE_VIP))
        gold_add_percent += VIP_GOLD_ADD_PERCENT;
    gold_ = in_run->gold();
    gold_bonus_ = round_to_uint(gold_ * gold_add_percent / 100);
    total_gold_crypt_ = score_text::from_uint(saturating_add(gold_, gold_bonus_));

    const bool earns_exp = stage_data_enum::CLEAR_TYPE_BONUS_GOLD != in_run->current_stage_clear_type() &&
                           stage_data_enum::BASE_TYPE_SURVIVAL_MODE != in_run->current_stage_base_type();
    // The card's value is a fraction: 0.2 lifts 12500 points from 12.5 to 15 exp.
    const double exp_factor = 1 + logic::card::card_manager::getInstance().check_use_add_exp_card();
    exp_crypt_ = score_text::from_uint(earns_exp ? round_to_uint(run_total * EXP_PER_SCORE * exp_factor) : 0);

    combo_score_ = in_run->combo_score();
    combo_max_ = in_run->combo_max();
    dist_ = in_run->dist();
    dist_score_ = in_run->dist_score();
    // Indexes 0 to 3 stand for match 3, 4, 5 and 3x3, in that order.
    tile_score_match_3_ = in_run->get_tile_score(0);
    tile_score_match_4_ = in_run->get_tile_score(1);
    tile_score_match_5_ = in_run->get_tile_score(2);
    tile_score_match_3x3_ = in_run->get_tile_score(3);
    tile_score_ = tile_score_match_3_ + tile_score_match_4_ + tile_score_match_5_ + tile_score_match_3x3_;

    std::uint32_t stars = 0;
    // Survival runs skip this and keep 0 stars.
    if (!in_run->is_survival_mode()) {
        const auto& stages = logic::stage_data::stage_data_manager::getInstance();
        logic::stage_data::stage_data_manager::tile_map need;
        // Truncated first, so a required count of 2.9 asks for 2 tiles, not 3.
        for (const auto& [index, count] : in_run->clear_condition_tile_dic())
            need[index] = round_to_uint(std::trunc(count));
        // Judged on the gold picked up, without the bonus.
        stars = stages.calc_star(in_run->dead_reason(), stages.current_stage(), run_total, gold_,
                                 &in_run->get_tile_dic(), &need, in_run->current_stage_chase_is_caught());
    }
    star_count_crypt_ = score_text::from_uint(stars);

    fail_reason_ = in_run->dead_reason();
    clear_type_ = in_run->current_stage_clear_type();
    condition_star1_ = in_run->condition_star1();
    remain_distance_ = in_run->remain_distance();
    survival_level_ = in_run->current_level_stage_multiplier();
    score_add_offset_ = in_run->score_add_offset();
    set_prev_record();
    // A wall clock set back during the run gives 0, not a negative time.
    const double seconds = std::floor((in_run->game_end_time() - in_run->game_start_time()) * 0.001 + 0.5);
    // Milliseconds rounded to whole seconds: 90499 gives 90, 90500 gives 91. The cap is applied
    // before the cast, which would be undefined beyond the int32 range.
    duration_ = seconds > 0 ? static_cast<std::int32_t>(std::min<double>(seconds, std::numeric_limits<std::int32_t>::max()))
                            : 0;
    return true;
}

// Gold, exp, distance and duration are not set here and keep their reset state.
bool game_end_data::set_info_pass(const irun_record* in_run, std::int32_t in_score) {
    if (!in_run) return false;
    reset();
    if (in_run->is_trial_stage()) return false;
    total_score_crypt_ = score_text::from_real(in_score);
    star_count_crypt_ = score_text::from_uint(1);
    clear_type_ = in_run->current_stage_clear_type();
    condition_star1_ = in_run->condition_star1();
    set_prev_record();
    return true;
}

void game_end_data::set_prev_record() {
    const auto* stage = logic::stage_data::stage_data_manager::getInstance().current_stage();
    // A negative index must stop here: cast to unsigned, -1 would look up record 4294967295. The
    // previous values then stay 0.
    if (!stage || stage->index() < 0) return;
    const auto* record =
        logic::stage_data::info::stage_info_manager::getInstance().get_data(static_cast<std::uint32_t>(stage->index()));
    if (!record) return;
    prev_star_count_ = record->star();
    prev_best_score_ = record->my_best_score();
}

// Does not reset first: fields not assigned here, such as the previous record, keep what they
// held.
bool game_end_data::set_clear_for_test() {
    if (!conf::is_debug()) return false;
    total_score_crypt_ = score_text::from_real(1);
    total_gold_crypt_ = score_text::from_uint(0);
    exp_crypt_ = score_text::from_uint(0);
    star_count_crypt_ = score_text::from_uint(1);
    dist_ = 1;
    dist_score_ = 0;
    return true;
}

double game_end_data::total_score() const { return score_text::to_real(total_score_crypt_); }
std::uint32_t game_end_data::total_gold() const { return score_text::to_uint(total_gold_crypt_); }
std::uint32_t game_end_data::exp() const { return score_text::to_uint(exp_crypt_); }
std::uint32_t game_end_data::star_count() const { return score_text::to_uint(star_count_crypt_); }

}  // namespace logic::game
