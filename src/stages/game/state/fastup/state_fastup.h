#pragma once
// The reward sweep: the board races at 500 px/s while the heroine runs to
// the middle column, and every tile that was on the board when the sweep
// began is broken, one cell after another, for a fixed score; coins and
// tickets are collected on the way. When the last row is passed the return
// (state_fastup_end) brings an empty board back.
#include <cstdint>
#include <vector>

#include "common_lib/state/state.h"
#include "logic/tile/tile_enum.h"
#include "runtime/core/timers.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game
namespace stages::game::tile {
class tile_list;
}

namespace stages::game::state::fastup {

class state_fastup : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_fastup(guard) {}
    state_fastup(const state_fastup&) = delete;
    state_fastup& operator=(const state_fastup&) = delete;

    static constexpr double END_VEL = 500;
    static constexpr std::uint32_t ENABLE_ROWS = 8;

    static state_fastup& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // Starts a sweep when the board's share of blocking tiles, over all but
    // its two farthest rows, is at most the chapter's clear ratio.
    bool check_start_by_tile_count(stages::game::tile::tile_list& in_board, double in_clear_ratio);

    // The speed the sweep starts from; 0 keeps the board's.
    void set_start_vel(double in_value) { start_vel_ = in_value; }
    double start_vel() const { return start_vel_; }
    void set_need_show_ui(bool in_value) { need_show_ui_ = in_value; }
    // The max-combo banner instead of the clear banner.
    void set_is_max_combo_ui(bool in_value) { is_max_combo_ui_ = in_value; }
    // Two magic dice swapped together: every cell bursts as a bomb.
    void set_is_play_by_5tile(bool in_value);

    bool need_show_ui() const { return need_show_ui_; }
    bool is_max_combo_ui() const { return is_max_combo_ui_; }
    bool is_play_by_5tile() const { return is_play_by_5tile_; }
    bool did_show_ui() const { return did_show_ui_; }
    std::uint32_t max_row() const { return max_row_; }
    std::uint32_t ui_show_row() const { return ui_show_row_; }
    std::uint32_t break_tile_count() const { return break_tile_count_; }
    logic::tile::tile_index effect_tile_index() const { return effect_tile_index_; }

private:
    // Breaks the next cell and moves on; true when the sweep has passed its
    // last cell.
    bool break_next(stage_field& in_stage);
    void show_banner(stage_field& in_stage);

    std::uint32_t current_row_ = 0;
    std::uint32_t current_col_ = 0;
    std::uint32_t max_row_ = 0;
    std::uint32_t ui_show_row_ = 0;
    double start_vel_ = 0;
    bool did_show_ui_ = false;
    bool need_show_ui_ = true;
    bool is_max_combo_ui_ = false;
    bool is_play_by_5tile_ = false;
    logic::tile::tile_index effect_tile_index_ = logic::tile::tile_enum::TILE_NONE;
    std::uint32_t break_tile_count_ = 0;
    std::uint32_t one_tile_score_ = 0;
    std::vector<rt::timer_handle> sound_timers_;
};

}  // namespace stages::game::state::fastup
