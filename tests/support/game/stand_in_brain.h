/*
 * Holds one public field behind nearly all the run-mode queries, so a test writes a field and the
 * next query returns it. Nothing here changes a field by itself, and no query has a side effect,
 * so queries may come in any order and any number.
 */
#pragma once
// The run controller for tests of the board and the figures before the
// controller exists: each query answers a value the test sets.
#include <cstdint>

#include "stages/game/ibrain.h"

namespace kolu_test {

class stand_in_brain : public stages::game::ibrain {
public:
    // The mode flags are independent: setting fever_mode leaves normal_mode true, so a test that
    // wants one mode alone must also clear normal_mode, which starts true.
    bool normal_mode = true;
    bool fever_mode = false;
    bool struggle_mode = false;
    bool fastup_mode = false;
    bool tile_breaker_mode = false;
    bool time_stop_mode = false;
    bool stop_near_guide_mode = false;
    bool end_mode = false;
    bool result_mode = false;
    bool run_over_mode = false;
    bool tile_move_mode = true;
    bool hero_move_mode = true;
    bool hero_absorb_coin_mode = true;
    bool ready_mode = false;
    std::uint32_t chapter_remain_dist = 100;
    bool need_magic_dice = false;
    // None: no current stage.
    std::optional<tile_count_dic> enable_tiles;

    bool is_normal_mode() override { return normal_mode; }
    bool is_fever_mode() override { return fever_mode; }
    bool is_struggle_mode() override { return struggle_mode; }
    bool is_fastup_mode() override { return fastup_mode; }
    bool is_tile_breaker_mode() override { return tile_breaker_mode; }
    bool is_time_stop_mode() override { return time_stop_mode; }
    bool is_ready_mode() override { return ready_mode; }
    bool is_enable_tile_move_mode() override { return tile_move_mode; }
    bool is_enable_hero_move_mode() override { return hero_move_mode; }
    bool is_enable_hero_absorb_coin_mode() override { return hero_absorb_coin_mode; }
    bool is_end_mode() override { return end_mode; }
    bool is_result_mode() override { return result_mode; }
    bool is_run_over_mode() override { return run_over_mode; }
    bool is_stop_near_guide_mode() override { return stop_near_guide_mode; }
    // Derived from four flags instead of having its own. With the defaults normal_mode makes it
    // true; with normal_mode cleared and just fever_mode set it is false, while time_stop_mode
    // alone is enough to make it true.
    bool is_enable_use_item_mode() override {
        return normal_mode || struggle_mode || time_stop_mode || stop_near_guide_mode;
    }
    std::uint32_t calc_current_chapter_remain_dist() override { return chapter_remain_dist; }
    bool check_need_make_magic_dice() override { return need_magic_dice; }
    std::optional<tile_count_dic> get_enable_tile_count_dic() const override { return enable_tiles; }
};

}  // namespace kolu_test
