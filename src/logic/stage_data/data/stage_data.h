#pragma once
// One row of the stage table: how a stage is played (base and clear type),
// its star scores, the chapters its board is made of, its limits, its
// goals and the ready items it offers. Records are shared by reference
// with everyone who reads the stage; the table never changes them after
// loading.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logic/stage_data/data/enable_item_data.h"
#include "logic/stage_data/data/take_bonus_data.h"
#include "logic/stage_data/data/tile_break_data.h"
#include "runtime/codec/json_codec.h"

namespace logic::stage_data::data {

class stage_data {
public:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_NAME = "n";
    static constexpr const char* KEY_BASE_TYPE = "b";
    static constexpr const char* KEY_TYPE = "t";
    static constexpr const char* KEY_STAR1 = "s1";
    static constexpr const char* KEY_STAR2 = "s2";
    static constexpr const char* KEY_STAR3 = "s3";
    static constexpr const char* KEY_CHAPTER = "c";
    static constexpr const char* KEY_TILE_BREAK = "tl_b";
    static constexpr const char* KEY_BLITZ_TIME = "b_t";
    static constexpr const char* KEY_ENABLE_ITEM = "e_i";
    static constexpr const char* KEY_TAKE_BONUS = "t_b";
    static constexpr const char* KEY_NEED_STAR = "n_s";
    static constexpr const char* KEY_MOVE_COUNT = "m";
    static constexpr const char* KEY_CHASE_SPEED_NORMAL = "c_n";
    static constexpr const char* KEY_CHASE_SPEED_FAST = "c_f";
    static constexpr const char* KEY_CHASE_TIME_EXPLISION = "c_t";
    static constexpr const char* KEY_SCORE_LV1 = "s_l1";
    static constexpr const char* KEY_SCORE_LV2 = "s_l2";
    static constexpr const char* KEY_SCORE_LV3 = "s_l3";
    static constexpr const char* KEY_SCORE_LV4 = "s_l4";

    // A move limit below 0 means none.
    static constexpr std::int32_t NO_MOVE_LIMIT = -1;
    // The score levels a stage can hold.
    static constexpr std::size_t MAX_SCORE_LV = 5;

    // The length of a chapter of the chapter table, none for an id without
    // a row. The chapter table sets it when it joins the game; until then
    // every chapter counts 0.
    using chapter_dist_fn = std::function<std::optional<std::uint32_t>(std::uint32_t in_chapter_id)>;
    static void set_chapter_dist_source(chapter_dist_fn in_source);

    // Reads a row object; false (nothing read) for a null row or for a
    // chapter list that is neither a text nor absent nor null, which makes
    // the row unreadable.
    bool load(const rt::json_value& in_row);

    std::int32_t index() const { return index_; }
    void set_index(std::int32_t in_value) { index_ = in_value; }
    const std::string& name() const { return name_; }
    void set_name(std::string in_value) { name_ = std::move(in_value); }
    std::uint32_t base_type() const { return base_type_; }
    void set_base_type(std::uint32_t in_value) { base_type_ = in_value; }
    std::uint32_t type() const { return type_; }
    void set_type(std::uint32_t in_value) { type_ = in_value; }
    std::uint32_t condition_star1() const { return condition_star1_; }
    std::uint32_t condition_star2() const { return condition_star2_; }
    std::uint32_t condition_star3() const { return condition_star3_; }
    void set_condition_star1(std::uint32_t in_value) { condition_star1_ = in_value; }
    void set_condition_star2(std::uint32_t in_value) { condition_star2_ = in_value; }
    void set_condition_star3(std::uint32_t in_value) { condition_star3_ = in_value; }
    const std::vector<std::uint32_t>& chapter_vec() const { return chapter_vec_; }
    void set_chapter_vec(std::vector<std::uint32_t> in_value);
    // The sum of the chapters' lengths, summed again while it is 0 (the
    // chapter table may have joined since).
    std::uint32_t chapter_distance() const;
    const std::vector<tile_break_data>& tile_break_vec() const { return tile_break_vec_; }
    void set_tile_break_vec(std::vector<tile_break_data> in_value) { tile_break_vec_ = std::move(in_value); }
    std::uint32_t blitz_time() const { return blitz_time_; }
    void set_blitz_time(std::uint32_t in_value) { blitz_time_ = in_value; }
    const std::vector<enable_item_data>& enable_item_vec() const { return enable_item_vec_; }
    void set_enable_item_vec(std::vector<enable_item_data> in_value) { enable_item_vec_ = std::move(in_value); }
    const std::vector<take_bonus_data>& take_bonus_vec() const { return take_bonus_vec_; }
    void set_take_bonus_vec(std::vector<take_bonus_data> in_value) { take_bonus_vec_ = std::move(in_value); }
    std::uint32_t need_star() const { return need_star_; }
    void set_need_star(std::uint32_t in_value) { need_star_ = in_value; }
    std::int32_t move_count() const { return move_count_; }
    void set_move_count(std::int32_t in_value) { move_count_ = in_value; }
    double chase_speed_normal() const { return chase_speed_normal_; }
    double chase_speed_fast() const { return chase_speed_fast_; }
    double chase_time_explosion() const { return chase_time_explosion_; }
    void set_chase_speed_normal(double in_value) { chase_speed_normal_ = in_value; }
    void set_chase_speed_fast(double in_value) { chase_speed_fast_ = in_value; }
    void set_chase_time_explosion(double in_value) { chase_time_explosion_ = in_value; }

    // The i-th chapter id, -1 past the end.
    std::int32_t get_chapter_using_index(std::uint32_t in_i) const;
    // The i-th score level, 0 when there are fewer.
    std::int32_t get_score_lv(std::int32_t in_i) const;
    // False once MAX_SCORE_LV levels are held.
    bool push_score_lv(std::int32_t in_value);
    bool reset_score_lv();

private:
    std::uint32_t sum_chapter_distance() const;

    std::int32_t index_ = -1;
    std::string name_;
    std::uint32_t base_type_ = 0;
    std::uint32_t type_ = 0;
    std::uint32_t condition_star1_ = 0;
    std::uint32_t condition_star2_ = 0;
    std::uint32_t condition_star3_ = 0;
    std::vector<std::uint32_t> chapter_vec_;
    mutable std::uint32_t chapter_distance_ = 0;
    std::vector<tile_break_data> tile_break_vec_;
    std::uint32_t blitz_time_ = 0;
    std::vector<enable_item_data> enable_item_vec_;
    std::vector<take_bonus_data> take_bonus_vec_;
    std::uint32_t need_star_ = 0;
    std::int32_t move_count_ = 0;
    double chase_speed_normal_ = 0;
    double chase_speed_fast_ = 0;
    double chase_time_explosion_ = 0;
    std::vector<std::int32_t> score_lv_vec_;
};

}  // namespace logic::stage_data::data
