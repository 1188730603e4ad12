#pragma once
// The settled result of one run: what the end screens show, what the
// game-end upload sends and what the stage records are updated from.
// Settled once when the run ends (or from a bought stage pass) and then only
// read; settling again starts from nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/stage_data/data/take_bonus_data.h"

namespace logic::game {

class irun_record;

class game_end_data {
public:
    static constexpr const char* EVENT_TAKE_BONUS = "event_take_bonus";

    // False for no run or a costume-trial run; the result is then left reset.
    bool set_info(const irun_record* in_run);
    // A stage pass the server sold with this score: one star.
    bool set_info_pass(const irun_record* in_run, std::int32_t in_score);
    void reset();
    // A minimal cleared result for the debug clear button; false and
    // nothing changed outside debug builds.
    bool set_clear_for_test();

    double total_score() const;
    double prev_best_score() const { return prev_best_score_; }
    double score_add_offset() const { return score_add_offset_; }
    double combo_score() const { return combo_score_; }
    double tile_score() const { return tile_score_; }
    double tile_score_match_3() const { return tile_score_match_3_; }
    double tile_score_match_4() const { return tile_score_match_4_; }
    double tile_score_match_5() const { return tile_score_match_5_; }
    double tile_score_match_3x3() const { return tile_score_match_3x3_; }
    double dist_score() const { return dist_score_; }
    std::uint32_t total_gold() const;
    std::uint32_t gold() const { return gold_; }
    std::uint32_t gold_bonus() const { return gold_bonus_; }
    std::uint32_t exp() const;
    std::uint32_t dist() const { return dist_; }
    std::uint32_t star_count() const;
    std::uint32_t fail_reason() const { return fail_reason_; }
    std::uint32_t clear_type() const { return clear_type_; }
    std::uint32_t condition_star1() const { return condition_star1_; }
    std::uint32_t remain_distance() const { return remain_distance_; }
    std::uint32_t combo_max() const { return combo_max_; }
    // The chapter's score multiplier at the end of the run (in survival the survival level).
    std::uint32_t survival_level() const { return survival_level_; }
    std::uint32_t prev_star_count() const { return prev_star_count_; }
    std::int32_t duration() const { return duration_; }
    // No operation fills these; they stay empty.
    const std::vector<logic::stage_data::data::take_bonus_data>& bonus_vec() const { return bonus_vec_; }
    const logic::stage_data::data::take_bonus_data& bonus_data() const { return take_bonus_; }

private:
    void set_prev_record();

    std::string total_score_crypt_;
    double combo_score_ = 0;
    std::uint32_t combo_max_ = 0;
    double tile_score_ = 0;
    double tile_score_match_3_ = 0;
    double tile_score_match_4_ = 0;
    double tile_score_match_5_ = 0;
    double tile_score_match_3x3_ = 0;
    double dist_score_ = 0;
    std::uint32_t dist_ = 0;
    std::uint32_t survival_level_ = 0;
    std::string total_gold_crypt_;
    std::uint32_t gold_ = 0;
    std::uint32_t gold_bonus_ = 0;
    std::string exp_crypt_;
    std::string star_count_crypt_;
    std::uint32_t fail_reason_ = 0;
    std::uint32_t clear_type_ = 0;
    std::uint32_t condition_star1_ = 0;
    std::uint32_t remain_distance_ = 0;
    double score_add_offset_ = 0;
    std::uint32_t prev_star_count_ = 0;
    double prev_best_score_ = 0;
    std::vector<logic::stage_data::data::take_bonus_data> bonus_vec_;
    logic::stage_data::data::take_bonus_data take_bonus_;
    std::int32_t duration_ = 0;
};

}  // namespace logic::game
