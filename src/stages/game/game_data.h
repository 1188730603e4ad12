/*
 * Keeps a run's shared state as values that play code pushes in and other code polls. The setters
 * defined in this header just store: they check nothing and notify no one, so a reader sees a
 * change when it next asks. Code that knows only irun_record reads through the const overrides,
 * while the rest of the accessors need the full type. The score, total, distance score and gold
 * are held as strings behind out-of-line accessors that deal in numbers. The result object is
 * owned here and lent out by reference.
 */
#pragma once
// The record of one run on the game screen: the stage settings copied when
// the run starts, the chapter being run, the scores, distance, gold, combo,
// fever, moves and mission counts that grow as it goes, the flags the play
// states share, and the run's settled result. It holds and derives values;
// it starts and shows nothing. One record serves every run of one visit to
// the game screen and is reset before each.
//
// Counts and sums stop at their largest value rather than wrap.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logic/game/irun_record.h"
#include "logic/tile/tile_enum.h"

namespace logic::game { class game_end_data; }
namespace logic::stage_data::data { class stage_data; }
namespace stages::game::chapter { class chapter_data; }
namespace stages::game::fever::logic { class fever_data; }

namespace stages::game {

class game_data : public logic::game::irun_record {
public:
    // The charges a run really has are in super_power_remain_count_, whose own initialiser is 0,
    // so this constant counts only where code assigns it.
    static constexpr std::uint32_t DEFAULT_SUPER_POWER_COUNT = 3;
    // The move limit of a run without one.
    static constexpr std::int32_t NO_MOVE_LIMIT = -1;

    // Match kind → score sum.
    using tile_score_map = std::map<std::int32_t, std::uint32_t>;

    // Defined out of line, like the destructor, because game_end_data is only forward-declared
    // here and the unique_ptr needs the complete type to delete it. Defaulting either in this
    // header would break files that include it without that type.
    game_data();
    ~game_data();
    // Deleting the copy also stops the compiler from declaring a move, so a record stays at one
    // address and the references it hands out stay tied to it.
    game_data(const game_data&) = delete;
    game_data& operator=(const game_data&) = delete;

    // Run setup.
    void reset();
    // No field keeps this pointer. What the run needs from the stage has to be copied during the
    // call, and the stage object may go away afterwards.
    bool set_stage_info(const logic::stage_data::data::stage_data* in_stage);
    // Unlike the stage and the fever data, the chapter has a pointer field, current_level_data_,
    // so a chapter passed here has to outlive its use through current_level_data().
    bool set_level(std::uint32_t in_level, const chapter::chapter_data* in_chapter);
    bool set_fever_level(std::uint32_t in_level, const fever::logic::fever_data* in_fever);
    // Empties the gauge alone; fever_level_ keeps its value.
    void reset_fever_gauge() { fever_gauge_ = 0; }
    bool calc_combo_default_score();

    // Scores and distance.
    std::uint32_t score() const;
    void set_score(std::uint32_t in_value);
    // A double holds every whole number up to 2^53 exactly, so a total made of several 32-bit sums
    // fits without loss where a std::uint32_t could overflow.
    double total_score() const override;
    std::uint32_t dist_score() const override;
    std::uint32_t gold() const override;
    // Unsigned 32-bit sums wrap silently: 4294967290 plus 10 comes out as 4. To stop at the
    // largest value, an addition has to be compared with the room left before it is made, not with
    // the finished sum.
    bool add_distance(std::uint32_t in_rows, std::uint32_t in_score_per_row);
    bool add_gold(std::uint32_t in_amount);
    // False for kind -1 (score without a match kind).
    bool add_tile_score(std::int32_t in_kind, std::uint32_t in_score);
    std::int32_t get_tile_score(std::int32_t in_kind) const override;
    // Counts down a time stage's seconds; false in any other stage.
    bool update_blitz_time(double in_elapsed_sec);

    // Mission tiles.
    bool is_mission_tile(logic::tile::tile_index in_index) const;
    // Makes an entry at 0 for a tile not counted yet.
    std::uint32_t get_tile_dic_count(logic::tile::tile_index in_index);
    // Takes an unsigned count, so a collected tile cannot be taken back by passing a negative
    // number; -1 would arrive as 4294967295.
    bool add_get_tile_count(logic::tile::tile_index in_index, std::uint32_t in_count);
    // -1 for a tile that is no mission tile; else collected / required, within 0 and 1.
    double get_mission_progress(logic::tile::tile_index in_index);
    bool check_clear_get_tile() const;
    bool check_clear_score() const;
    // The collected counts of the mission tiles, by ascending tile index,
    // joined by "/"; tiles never counted or asked about are left out.
    std::string get_tile_info_to_str() const;

    // Boosters and pickups.
    bool charge_super_power();
    // The charges left; 0, and nothing spent, when none was left.
    std::uint32_t use_super_power();
    bool push_magic_dice_row(std::uint32_t in_row);
    // The row pushed last; -1 when none waits.
    std::int64_t get_magic_dice_row() const;
    bool pop_magic_dice_row();
    // False while another help is reserved.
    bool reserve_help_type(std::uint32_t in_type, bool in_show_force);
    // Has to run before another help can be booked, since reserve_help_type() refuses while one is
    // reserved.
    void reset_reserved_help_type();

    // The result.
    logic::game::game_end_data& make_game_end_data();
    logic::game::game_end_data& make_game_end_data_pass(std::int32_t in_score);
    // Dereferences the owned pointer without a test, so a result object must exist before either
    // overload is called. The reference is valid only while the record keeps that same object.
    logic::game::game_end_data& game_end_data() { return *game_end_data_; }
    const logic::game::game_end_data& game_end_data() const { return *game_end_data_; }

    bool is_survival_mode() const override;
    bool is_trial_stage() const override;

    const chapter::chapter_data* current_level_data() const { return current_level_data_; }
    std::uint32_t current_level() const { return current_level_; }
    std::uint32_t current_level_end_dist() const { return current_level_end_dist_; }
    void set_current_level_end_dist(std::uint32_t in_value) { current_level_end_dist_ = in_value; }
    std::uint32_t current_level_stage_multiplier() const override { return current_level_stage_multiplier_; }
    double current_level_clear_probability() const { return current_level_clear_probability_; }
    void set_current_level_clear_probability(double in_value) { current_level_clear_probability_ = in_value; }
    std::uint32_t fever_level() const { return fever_level_; }
    std::int32_t fever_gauge() const { return fever_gauge_; }
    // Stored as given: a negative or overfull gauge is not clamped here, so the caller keeps the
    // range.
    void set_fever_gauge(std::int32_t in_value) { fever_gauge_ = in_value; }
    std::uint32_t combo_score() const override { return combo_score_; }
    // Does not run calc_total_score(), so storing a combo score leaves the stored total as it was.
    void set_combo_score(std::uint32_t in_value) { combo_score_ = in_value; }
    double score_add_offset() const override { return score_add_offset_; }
    std::uint32_t dist() const override { return dist_; }
    std::uint32_t dead_reason() const override { return dead_reason_; }
    void set_dead_reason(std::uint32_t in_value) { dead_reason_ = in_value; }
    bool is_reserved_stage_end() const { return is_reserved_stage_end_; }
    // Raising the flag ends nothing by itself; the code that runs the stage has to poll it.
    void set_is_reserved_stage_end(bool in_value) { is_reserved_stage_end_ = in_value; }
    std::uint32_t normal_gold_value() const { return normal_gold_value_; }
    std::uint32_t combo_max() const override { return combo_max_; }
    // Only raises it.
    void set_combo_max(std::uint32_t in_value);
    std::int32_t combo_default_score() const { return combo_default_score_; }
    std::uint32_t condition_star1() const override { return condition_star1_; }
    std::uint32_t condition_star2() const { return condition_star2_; }
    std::uint32_t condition_star3() const { return condition_star3_; }
    std::uint32_t current_stage_base_type() const override { return current_stage_base_type_; }
    std::uint32_t current_stage_clear_type() const override { return current_stage_clear_type_; }
    std::uint32_t current_stage_distance() const { return current_stage_distance_; }
    std::uint32_t remain_distance() const override { return remain_distance_; }
    double current_stage_chase_speed_normal() const { return current_stage_chase_speed_normal_; }
    double current_stage_chase_speed_fast() const { return current_stage_chase_speed_fast_; }
    double current_stage_chase_time_explosion() const { return current_stage_chase_time_explosion_; }
    bool current_stage_chase_is_caught() const override { return current_stage_chase_is_caught_; }
    void set_current_stage_chase_is_caught(bool in_value) { current_stage_chase_is_caught_ = in_value; }
    double current_stage_chase_gauge_ratio() const { return current_stage_chase_gauge_ratio_; }
    void set_current_stage_chase_gauge_ratio(double in_value) { current_stage_chase_gauge_ratio_ = in_value; }
    std::int32_t current_stage_move_count() const { return current_stage_move_count_; }
    // Meaningful only together with use_move_limit(). Both start at 0 and false, so a 0 here does
    // not by itself mean that the moves are used up.
    std::uint32_t remain_move_count() const { return remain_move_count_; }
    // Ignored in a run without a move limit.
    void set_remain_move_count(std::uint32_t in_value);
    bool use_move_limit() const { return use_move_limit_; }
    std::uint32_t revival_count() const { return revival_count_; }
    void set_revival_count(std::uint32_t in_value) { revival_count_ = in_value; }
    double blitz_time() const { return blitz_time_; }
    // Overwrites the seconds whatever the stage type, whereas update_blitz_time() acts in time
    // stages alone.
    void set_blitz_time(double in_value) { blitz_time_ = in_value; }
    logic::tile::tile_index ban_tile_index() const { return ban_tile_index_; }
    void set_ban_tile_index(logic::tile::tile_index in_value) { ban_tile_index_ = in_value; }
    std::uint32_t survival_mode_dash_distance() const { return survival_mode_dash_distance_; }
    void set_survival_mode_dash_distance(std::uint32_t in_rows) { survival_mode_dash_distance_ = in_rows; }
    std::uint32_t survival_mode_level() const { return survival_mode_level_; }
    void set_survival_mode_level(std::uint32_t in_value) { survival_mode_level_ = in_value; }
    std::uint32_t star_mode_level() const { return star_mode_level_; }
    void set_star_mode_level(std::uint32_t in_value) { star_mode_level_ = in_value; }
    std::uint32_t super_power_remain_count() const { return super_power_remain_count_; }
    std::int32_t earn_ticket() const { return earn_ticket_; }
    void set_earn_ticket(std::int32_t in_value) { earn_ticket_ = in_value; }
    double game_start_time() const override { return game_start_time_; }
    void set_game_start_time(double in_value) { game_start_time_ = in_value; }
    double game_end_time() const override { return game_end_time_; }
    void set_game_end_time(double in_value) { game_end_time_ = in_value; }
    bool is_pause() const { return is_pause_; }
    void set_is_pause(bool in_value) { is_pause_ = in_value; }
    bool is_game_start() const { return is_game_start_; }
    void set_is_game_start(bool in_value) { is_game_start_ = in_value; }
    bool is_start_consecutively() const { return is_start_consecutively_; }
    void set_is_start_consecutively(bool in_value) { is_start_consecutively_ = in_value; }
    std::uint32_t reserved_help_type() const { return reserved_help_type_; }
    bool reserved_help_show_force() const { return reserved_help_show_force_; }
    // Hands out the live map, not a snapshot: later counting shows through the reference. Copy it
    // if the counts of one moment are needed.
    const tile_count_map& get_tile_dic() const override { return get_tile_dic_; }
    const tile_need_map& clear_condition_tile_dic() const override { return clear_condition_tile_dic_; }

private:
    void calc_total_score();

    // A raw pointer that starts as null, so a reader that may run before a chapter is set has to
    // test it.
    const chapter::chapter_data* current_level_data_ = nullptr;
    std::uint32_t current_level_ = 0;
    std::uint32_t current_level_end_dist_ = 0;
    // Starts at 1, the neutral factor; starting at 0 would wipe out any product taken before a
    // chapter sets it.
    std::uint32_t current_level_stage_multiplier_ = 1;
    double current_level_clear_probability_ = 0;
    std::uint32_t fever_level_ = 0;
    std::int32_t fever_gauge_ = 0;
    // The four fields ending in _crypt_ hold numbers in string form. Go through the accessors and
    // never assign plain digits, because the text form is a matter for the code that writes and
    // reads it.
    std::string total_score_crypt_;
    std::string score_crypt_;
    std::uint32_t combo_score_ = 0;
    double score_add_offset_ = 0;
    // The rows covered, as a plain number. The points earned for them are kept apart in
    // dist_score_crypt_, so the two must be advanced together, as add_distance() takes both rows
    // and points per row.
    std::uint32_t dist_ = 0;
    std::string dist_score_crypt_;
    std::uint32_t dead_reason_ = 0;
    std::string gold_crypt_;
    bool is_reserved_stage_end_ = false;
    std::uint32_t normal_gold_value_ = 0;
    std::uint32_t combo_max_ = 0;
    std::int32_t combo_default_score_ = 0;
    std::uint32_t condition_star1_ = 0;
    std::uint32_t condition_star2_ = 0;
    std::uint32_t condition_star3_ = 0;
    std::uint32_t current_stage_base_type_ = 0;
    std::uint32_t current_stage_clear_type_ = 0;
    std::uint32_t current_stage_distance_ = 0;
    std::uint32_t remain_distance_ = 0;
    double current_stage_chase_speed_normal_ = 0;
    double current_stage_chase_speed_fast_ = 0;
    double current_stage_chase_time_explosion_ = 0;
    bool current_stage_chase_is_caught_ = false;
    double current_stage_chase_gauge_ratio_ = 0;
    // Signed, so it has room for NO_MOVE_LIMIT. remain_move_count_ is unsigned and would turn that
    // -1 into 4294967295, a huge allowance, which is why use_move_limit_ exists as a separate
    // flag.
    std::int32_t current_stage_move_count_ = 0;
    std::uint32_t remain_move_count_ = 0;
    bool use_move_limit_ = false;
    std::uint32_t revival_count_ = 0;
    double blitz_time_ = 0;
    // TILE_NONE stands for no banned tile, so a reader needs no extra flag.
    logic::tile::tile_index ban_tile_index_ = logic::tile::tile_enum::TILE_NONE;
    std::uint32_t survival_mode_dash_distance_ = 0;
    std::uint32_t survival_mode_level_ = 0;
    std::uint32_t star_mode_level_ = 0;
    std::uint32_t super_power_remain_count_ = 0;
    std::int32_t earn_ticket_ = 0;
    double game_start_time_ = 0;
    double game_end_time_ = 0;
    bool is_pause_ = false;
    bool is_game_start_ = false;
    bool is_start_consecutively_ = false;
    // Belongs with reserved_help_show_force_: both arrive in one reserve_help_type() call and
    // describe the same reservation.
    std::uint32_t reserved_help_type_ = 0;
    bool reserved_help_show_force_ = false;
    // Keyed by a signed kind because callers may pass -1 for score without a match kind, which
    // add_tile_score() turns down.
    tile_score_map tile_score_dic_;
    // Looking up a count can add an entry at 0, which then shows in get_tile_info_to_str(). With
    // mission tiles 5 and 9 and three of tile 5 collected, the text is "3" until someone asks
    // about tile 9, and "3/0" afterwards.
    tile_count_map get_tile_dic_;
    tile_need_map clear_condition_tile_dic_;
    // Works as a stack: after pushing 4 and then 9, get_magic_dice_row() gives 9, and after one
    // pop it gives 4. That getter returns 64 bits so that -1 can never be mistaken for a row.
    std::vector<std::uint32_t> magic_dice_row_;
    std::unique_ptr<logic::game::game_end_data> game_end_data_;
};

}  // namespace stages::game
