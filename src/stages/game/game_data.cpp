/*
 * Keeps the running record of one game: score, distance, gold, level, moves and mission tiles.
 * reset brings it to a neutral start, set_stage_info copies the stage's rules in, and set_level
 * moves it on chapter by chapter. During play the add and set methods change the parts, and those
 * that touch score or distance also renew the total. Score, distance score, gold and total are
 * held as encoded text, so they are read and written through score_text. At the end the
 * make_game_end_data methods pass the whole record to the result object.
 */
#include "stages/game/game_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "logic/card/card_manager.h"
#include "logic/coin/coin_enum.h"
#include "logic/coin/local_data.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_manager.h"
#include "logic/game/score_text.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/score/score_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/user/user_data.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/fever/logic/fever_data.h"

namespace stages::game {

namespace {
using logic::game::saturating_add;
using logic::game::score_text;
using logic::stage_data::stage_data_enum;
// Turns whole percentages into fractions: 15 becomes 0.15.
constexpr double PERCENT = 0.01;

// Drops the fraction and keeps the result in range: 2.9 gives 2, -3 gives 0 and 5e9 gives
// 4294967295. The negated test also sends NaN to 0, and the upper bound is checked before the cast
// because casting a double out of range is undefined.
std::uint32_t clamp_to_uint(double in_value) {
    if (!(0 < in_value)) return 0;
    constexpr double MAX = std::numeric_limits<std::uint32_t>::max();
    return in_value >= MAX ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(in_value);
}
}  // namespace

// The gold value of a normal coin is looked up here, and reset leaves it as it is. The end data
// object is also made once and then reused for each result.
game_data::game_data()
    : normal_gold_value_(logic::coin::local_data::getInstance().get_gold(logic::coin::coin_enum::TYPE_NORMAL)),
      game_end_data_(std::make_unique<logic::game::game_end_data>()) {}

// Defined here, where game_end_data is a complete type, as the unique_ptr must be able to delete
// it.
game_data::~game_data() = default;

// The encoded fields get the text of 0 rather than an empty string, since their getters decode
// whatever is stored. The stage multiplier starts at 1, the lowest value set_level allows. The
// level end distance must return to 0 because set_level adds to it.
void game_data::reset() {
    current_level_data_ = nullptr;
    current_level_ = 0;
    current_level_end_dist_ = 0;
    current_level_stage_multiplier_ = 1;
    fever_level_ = 0;
    fever_gauge_ = 0;
    total_score_crypt_ = score_text::from_real(0);
    score_crypt_ = score_text::from_uint(0);
    combo_score_ = 0;
    score_add_offset_ = 0;
    dist_ = 0;
    dist_score_crypt_ = score_text::from_uint(0);
    gold_crypt_ = score_text::from_uint(0);
    is_reserved_stage_end_ = false;
    combo_max_ = 0;
    combo_default_score_ = 0;
    condition_star1_ = condition_star2_ = condition_star3_ = 0;
    current_stage_base_type_ = 0;
    current_stage_clear_type_ = 0;
    current_stage_distance_ = 0;
    remain_distance_ = 0;
    current_stage_chase_speed_normal_ = current_stage_chase_speed_fast_ = current_stage_chase_time_explosion_ = 0;
    current_stage_chase_is_caught_ = false;
    current_stage_chase_gauge_ratio_ = 0;
    current_stage_move_count_ = NO_MOVE_LIMIT;
    remain_move_count_ = 0;
    use_move_limit_ = false;
    revival_count_ = 0;
    blitz_time_ = 0;
    ban_tile_index_ = logic::tile::tile_enum::TILE_NONE;
    survival_mode_dash_distance_ = 0;
    survival_mode_level_ = 0;
    star_mode_level_ = 0;
    super_power_remain_count_ = 0;
    earn_ticket_ = 0;
    game_start_time_ = 0;
    game_end_time_ = 0;
    reserved_help_type_ = 0;
    reserved_help_show_force_ = false;
    tile_score_dic_.clear();
    get_tile_dic_.clear();
    clear_condition_tile_dic_.clear();
    magic_dice_row_.clear();
    game_end_data_->reset();
}

// A null stage returns false and changes nothing. Otherwise call it after reset and before play,
// since distance capping, the move limit and the blitz clock all depend on what it stores.
bool game_data::set_stage_info(const logic::stage_data::data::stage_data* in_stage) {
    if (!in_stage) return false;
    // Must come first: is_survival_mode reads this field, and the score bonus and dash distance
    // below depend on its answer.
    current_stage_base_type_ = in_stage->base_type();
    current_stage_clear_type_ = in_stage->type();
    current_stage_distance_ = in_stage->chapter_distance();
    current_stage_chase_speed_normal_ = in_stage->chase_speed_normal();
    current_stage_chase_speed_fast_ = in_stage->chase_speed_fast();
    current_stage_chase_time_explosion_ = in_stage->chase_time_explosion();
    blitz_time_ = in_stage->blitz_time();
    condition_star1_ = in_stage->condition_star1();
    condition_star2_ = in_stage->condition_star2();
    condition_star3_ = in_stage->condition_star3();
    // The worn costume's and the cards' score bonus, and in survival runs
    // the chosen survival level's.
    const logic::survival::survival_manager& survival = logic::survival::survival_manager::getInstance();
    const std::uint32_t level_score_add = is_survival_mode() ? survival.calc_current_level_score_add() : 0;
    // The percentages are added before scaling, so 10 and 5 give 0.15. The total is not recomputed
    // here; the new offset shows in it from the next calc_total_score.
    score_add_offset_ = (logic::user::user_data::calc_score_add() + level_score_add) * PERCENT;
    clear_condition_tile_dic_.clear();
    for (const auto& need : in_stage->tile_break_vec())
        clear_condition_tile_dic_[need.index()] = static_cast<double>(need.count());
    // A negative count means no limit, while 0 is a real limit with no moves left. use_move_limit_
    // tells the two apart, as remain_move_count_ is 0 in both.
    if (in_stage->move_count() < 0) {
        current_stage_move_count_ = NO_MOVE_LIMIT;
        remain_move_count_ = 0;
        use_move_limit_ = false;
    } else {
        current_stage_move_count_ = in_stage->move_count();
        remain_move_count_ = static_cast<std::uint32_t>(in_stage->move_count());
        use_move_limit_ = true;
    }
    // A survival run starts with the level's dash and the box's in use.
    if (is_survival_mode()) {
        // Summed in 64 bits so two large values cannot overflow, then held between 0 and the
        // largest signed 32-bit value.
        const std::int64_t rows = std::int64_t{survival.calc_current_level_dash_distance()} +
                                  logic::random_box::random_box_manager::getInstance().calc_start_dash_distance();
        survival_mode_dash_distance_ =
            static_cast<std::uint32_t>(std::clamp<std::int64_t>(rows, 0, std::numeric_limits<std::int32_t>::max()));
    } else {
        survival_mode_dash_distance_ = 0;
    }
    return true;
}

// The end distance accumulates over chapters: lengths of 100 and then 150 give ends of 100 and
// 250. Call it once for each chapter entered, as a repeat for the same level moves the end again.
// The chapter is kept by pointer and must stay alive until the next set_level or reset.
bool game_data::set_level(std::uint32_t in_level, const chapter::chapter_data* in_chapter) {
    if (!in_chapter) return false;
    current_level_ = in_level;
    current_level_end_dist_ = saturating_add(current_level_end_dist_, in_chapter->dist());
    current_level_clear_probability_ = in_chapter->clear_probability() * PERCENT;
    current_level_data_ = in_chapter;
    // A score offset of 0 counts as 1, so the multiplier is never 0.
    current_level_stage_multiplier_ = std::max<std::uint32_t>(1, in_chapter->score_offset());
    return true;
}

// The row serves only as proof that the level exists: null refuses the change, and the row itself
// is not kept.
bool game_data::set_fever_level(std::uint32_t in_level, const fever::logic::fever_data* in_fever) {
    if (!in_fever) return false;
    fever_level_ = in_level;
    return true;
}

// Adds the table's combo score, the random box bonus and the card bonus in 64 bits, then clamps,
// so a negative sum gives 0 and a huge one 2147483647.
bool game_data::calc_combo_default_score() {
    const std::uint32_t combo = logic::score::local_data::getInstance().get_score(logic::score::score_enum::TYPE_COMBO);
    const std::int64_t score = std::int64_t{combo} +
                               logic::random_box::random_box_manager::getInstance().calc_combo_score() +
                               logic::card::card_manager::getInstance().check_use_add_combo_score_card();
    combo_default_score_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<std::int32_t>::max()));
    return true;
}

std::uint32_t game_data::score() const { return score_text::to_uint(score_crypt_); }

// Replaces the score rather than adding to it, and renews the total so both stay in step.
void game_data::set_score(std::uint32_t in_value) {
    score_crypt_ = score_text::from_uint(in_value);
    calc_total_score();
}

double game_data::total_score() const { return score_text::to_real(total_score_crypt_); }

std::uint32_t game_data::dist_score() const { return score_text::to_uint(dist_score_crypt_); }

std::uint32_t game_data::gold() const { return score_text::to_uint(gold_crypt_); }

// The total is derived from score, distance score and bonus offset and is never changed on its
// own; code that alters one of these must call this for total_score to follow.
void game_data::calc_total_score() {
    total_score_crypt_ =
        score_text::from_real(logic::score::score_manager::calc_score(score(), dist_score(), score_add_offset_));
}

// The product is taken in 64 bits before the saturating add. The score counts every row passed in,
// while outside survival dist_ stops at the stage distance: at 98 of 100, adding 5 rows at 50
// gives 250 points, dist_ 100 and 0 remaining.
bool game_data::add_distance(std::uint32_t in_rows, std::uint32_t in_score_per_row) {
    dist_score_crypt_ =
        score_text::from_uint(saturating_add(dist_score(), static_cast<std::uint64_t>(in_rows) * in_score_per_row));
    dist_ = saturating_add(dist_, in_rows);
    if (!is_survival_mode()) dist_ = std::min(dist_, current_stage_distance_);
    calc_total_score();
    // A survival run may pass the stage distance, and the comparison keeps the unsigned
    // subtraction from wrapping.
    remain_distance_ = current_stage_distance_ > dist_ ? current_stage_distance_ - dist_ : 0;
    return true;
}

bool game_data::add_gold(std::uint32_t in_amount) {
    gold_crypt_ = score_text::from_uint(saturating_add(gold(), in_amount));
    return true;
}

// Kind -1 is refused before the map is touched, so it never gets an entry.
bool game_data::add_tile_score(std::int32_t in_kind, std::uint32_t in_score) {
    if (-1 == in_kind) return false;
    std::uint32_t& sum = tile_score_dic_[in_kind];
    sum = saturating_add(sum, in_score);
    return true;
}

// Looks up without inserting, so an unknown kind gives 0 and leaves no entry. Sums are unsigned,
// and those above 2147483647 are cut to it to fit the signed result.
std::int32_t game_data::get_tile_score(std::int32_t in_kind) const {
    const auto found = tile_score_dic_.find(in_kind);
    if (found == tile_score_dic_.end()) return 0;
    return static_cast<std::int32_t>(std::min<std::uint32_t>(found->second, std::numeric_limits<std::int32_t>::max()));
}

// Counts down only in time stages and returns false elsewhere. The value is not stopped at 0, so
// it can turn negative.
bool game_data::update_blitz_time(double in_elapsed_sec) {
    if (stage_data_enum::BASE_TYPE_TIME != current_stage_base_type_) return false;
    blitz_time_ -= in_elapsed_sec;
    return true;
}

// A tile listed with a need of 0 is not a mission tile.
bool game_data::is_mission_tile(logic::tile::tile_index in_index) const {
    const auto found = clear_condition_tile_dic_.find(logic::tile::to_number(in_index));
    return found != clear_condition_tile_dic_.end() && 0 != found->second;
}

// Asking for a tile not collected yet creates its entry with 0, which is why this is not const;
// get_tile_info_to_str then lists that tile as 0.
std::uint32_t game_data::get_tile_dic_count(logic::tile::tile_index in_index) {
    return get_tile_dic_[logic::tile::to_number(in_index)];
}

bool game_data::add_get_tile_count(logic::tile::tile_index in_index, std::uint32_t in_count) {
    std::uint32_t& count = get_tile_dic_[logic::tile::to_number(in_index)];
    count = saturating_add(count, in_count);
    return true;
}

// Gives -1 for a tile that is no mission, otherwise a share from 0 to 1: 3 of 10 is 0.3, and 12 of
// 10 stays 1. A need that truncates to 0, such as 0.5, counts as done, which also avoids dividing
// by zero.
double game_data::get_mission_progress(logic::tile::tile_index in_index) {
    if (!is_mission_tile(in_index)) return -1;
    const double need = std::trunc(clear_condition_tile_dic_[logic::tile::to_number(in_index)]);
    const double have = get_tile_dic_count(in_index);
    if (!(0 < need)) return 1;
    return std::clamp(have / need, 0.0, 1.0);
}

bool game_data::check_clear_get_tile() const {
    logic::stage_data::stage_data_manager::tile_map need;
    // The needs are stored as doubles but compared as whole counts, so they are copied into an
    // integer map first: 5.7 becomes 5, and a negative need 0.
    for (const auto& [index, count] : clear_condition_tile_dic_) need[index] = clamp_to_uint(std::trunc(count));
    return logic::stage_data::stage_data_manager::getInstance().check_clear_get_tile(&get_tile_dic_, &need);
}

// Without a move limit this is false whatever the score; with one, reaching the first star's score
// exactly is enough.
bool game_data::check_clear_score() const { return use_move_limit_ && condition_star1_ <= total_score(); }

// Joins the collected counts of the mission tiles in the map's order, for example "3/12". A tile
// without an entry is left out with no empty place, so positions need not line up with the
// missions.
std::string game_data::get_tile_info_to_str() const {
    std::string text;
    for (const auto& [index, need] : clear_condition_tile_dic_) {
        const auto found = get_tile_dic_.find(index);
        if (found == get_tile_dic_.end()) continue;
        if (!text.empty()) text += "/";
        text += std::to_string(found->second);
    }
    return text;
}

// Sets the count anew instead of adding to what is left: the default plus the card bonus, never
// below 0.
bool game_data::charge_super_power() {
    const std::int64_t count =
        std::int64_t{DEFAULT_SUPER_POWER_COUNT} + logic::card::card_manager::getInstance().check_use_add_super_power_count_card();
    super_power_remain_count_ = static_cast<std::uint32_t>(std::clamp<std::int64_t>(count, 0, UINT32_MAX));
    return true;
}

// Returns the uses left after this one. At 0 it stays 0, as a decrement would wrap the unsigned
// count.
std::uint32_t game_data::use_super_power() {
    if (0 == super_power_remain_count_) return 0;
    return --super_power_remain_count_;
}

bool game_data::push_magic_dice_row(std::uint32_t in_row) {
    magic_dice_row_.push_back(in_row);
    return true;
}

// Rows form a stack and the latest one pushed is read. The 64-bit result lets -1 mean empty while
// every 32-bit row number still fits.
std::int64_t game_data::get_magic_dice_row() const {
    return magic_dice_row_.empty() ? -1 : static_cast<std::int64_t>(magic_dice_row_.back());
}

bool game_data::pop_magic_dice_row() {
    if (magic_dice_row_.empty()) return false;
    magic_dice_row_.pop_back();
    return true;
}

// The first reservation holds: later ones return false until reset_reserved_help_type runs. Type 0
// stands for none, so reserving 0 leaves the place open.
bool game_data::reserve_help_type(std::uint32_t in_type, bool in_show_force) {
    if (0 != reserved_help_type_) return false;
    reserved_help_type_ = in_type;
    reserved_help_show_force_ = in_show_force;
    return true;
}

void game_data::reset_reserved_help_type() {
    reserved_help_type_ = 0;
    reserved_help_show_force_ = false;
}

logic::game::game_end_data& game_data::make_game_end_data() {
    // Stamped before set_info, which receives this record and can then read the end time.
    game_end_time_ = logic::game::game_manager::getInstance().current_date_time();
    game_end_data_->set_info(this);
    return *game_end_data_;
}

// Fills the same object as make_game_end_data but leaves the end time alone. The reference
// returned by either refers to that one object, so a later call or reset changes what the holder
// sees.
logic::game::game_end_data& game_data::make_game_end_data_pass(std::int32_t in_score) {
    game_end_data_->set_info_pass(this, in_score);
    return *game_end_data_;
}

bool game_data::is_survival_mode() const { return stage_data_enum::BASE_TYPE_SURVIVAL_MODE == current_stage_base_type_; }

bool game_data::is_trial_stage() const { return stage_data_enum::BASE_TYPE_TRIAL == current_stage_base_type_; }

// Only ever raises the record: 7 followed by 5 stays 7.
void game_data::set_combo_max(std::uint32_t in_value) { combo_max_ = std::max(combo_max_, in_value); }

// Ignored without a move limit, so the remaining count keeps its 0 there.
void game_data::set_remain_move_count(std::uint32_t in_value) {
    if (use_move_limit_) remain_move_count_ = in_value;
}

}  // namespace stages::game
