/*
 * Drives one run's bookkeeping through its setters and getters: distance, score, moves, missions,
 * blitz time, combo, gold, and the small stacks and reservations. Stage and chapter rows are
 * parsed from JSON text and handed to the run by pointer, after a reset has put the counters at
 * their start. Chapter lengths come from a source function installed on the stage_data class, so
 * the test that needs them installs one and takes it away at its end.
 */
#include "stages/game/game_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "logic/stage_data/data/stage_data.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/fever/logic/fever_data.h"

namespace {

using logic::tile::tile_enum;
using stages::game::game_data;

// Uses EXPECT because gtest's fatal ASSERT macros return without a value and do not compile in a
// function that returns one.
logic::stage_data::data::stage_data stage_of(const std::string& in_row) {
    logic::stage_data::data::stage_data stage;
    EXPECT_TRUE(stage.load(rt::json_value::parse(in_row)));
    return stage;
}

stages::game::chapter::chapter_data chapter_of(const std::string& in_row) {
    stages::game::chapter::chapter_data chapter;
    chapter.load(rt::json_value::parse(in_row));
    return chapter;
}

struct game_data_test : ::testing::Test {
    game_data run;
    game_data_test() { run.reset(); }
};

TEST_F(game_data_test, a_reset_run_reads_zero_with_no_move_limit) {
    EXPECT_EQ(0u, run.score());
    EXPECT_EQ(0u, run.dist_score());
    EXPECT_EQ(0u, run.gold());
    EXPECT_DOUBLE_EQ(0, run.total_score());
    EXPECT_EQ(-1, run.current_stage_move_count());
    EXPECT_EQ(1u, run.current_level_stage_multiplier());
    EXPECT_EQ(-1, run.get_magic_dice_row());
}

TEST_F(game_data_test, the_distance_stops_at_the_stage_length_while_its_score_goes_on) {
    // Chapter 1 is 50 long, any other 0. The source is static, so it is emptied at the end of the
    // test; left in place, it would give later tests these lengths.
    logic::stage_data::data::stage_data::set_chapter_dist_source(
        [](std::uint32_t in_id) -> std::optional<std::uint32_t> { return 1 == in_id ? 50 : 0; });
    const auto stage = stage_of(R"({"i": 101, "b": 0, "c": "1"})");
    const auto survival_stage = stage_of(R"({"i": 900, "b": 2, "c": "1"})");
    ASSERT_TRUE(run.set_stage_info(&stage));
    game_data survival;
    survival.reset();
    ASSERT_TRUE(survival.set_stage_info(&survival_stage));
    // Reads 0 before the first step although the stage is 50 long, and 0 again on arrival, so 0
    // alone does not mean the end is reached.
    EXPECT_EQ(0u, run.remain_distance());
    for (int row = 0; row < 60; ++row) {
        run.add_distance(1, 5);
        survival.add_distance(1, 5);
    }
    // 60 steps of 1 stop at 50, but the score keeps all 60 * 5 = 300; the survival stage goes on
    // to 60.
    EXPECT_EQ(50u, run.dist());
    EXPECT_EQ(0u, run.remain_distance());
    EXPECT_EQ(300u, run.dist_score());
    EXPECT_EQ(60u, survival.dist());
    EXPECT_DOUBLE_EQ(300, run.total_score());
    run.set_score(1000);
    EXPECT_DOUBLE_EQ(1300, run.total_score());

    const auto chapter = chapter_of(R"({"index": 1, "dist": 50, "clear": 12, "o": 0})");
    EXPECT_FALSE(run.set_level(0, nullptr));
    EXPECT_TRUE(run.set_level(0, &chapter));
    EXPECT_TRUE(run.set_level(1, &chapter));
    // At 50 a level, level 1 ends at 100. The row's clear value is a percentage: 12 reads as 0.12.
    EXPECT_EQ(100u, run.current_level_end_dist());
    EXPECT_EQ(1u, run.current_level());
    EXPECT_DOUBLE_EQ(0.12, run.current_level_clear_probability());
    EXPECT_EQ(1u, run.current_level_stage_multiplier());
    logic::stage_data::data::stage_data::set_chapter_dist_source({});
}

TEST_F(game_data_test, stage_settings_give_the_move_limit_missions_and_targets) {
    const auto stage = stage_of(R"({"i": 205, "b": 1, "t": 3, "m": 20, "b_t": 90, "s1": 100, "s2": 200, "s3": 300,
                                   "tl_b": [{"i": 3, "c": 10}, {"i": 25, "c": 4}, {"i": 110, "c": 2}]})");
    EXPECT_FALSE(run.set_stage_info(nullptr));
    ASSERT_TRUE(run.set_stage_info(&stage));
    EXPECT_EQ(20, run.current_stage_move_count());
    EXPECT_EQ(20u, run.remain_move_count());
    EXPECT_TRUE(run.use_move_limit());
    EXPECT_EQ(300u, run.condition_star3());
    EXPECT_DOUBLE_EQ(90, run.blitz_time());
    EXPECT_TRUE(run.update_blitz_time(95));
    // The time left is not held at 0: 90 - 95 gives -5.
    EXPECT_DOUBLE_EQ(-5, run.blitz_time());

    EXPECT_TRUE(run.is_mission_tile(tile_enum::TILE_NORMAL_3));
    EXPECT_FALSE(run.is_mission_tile(tile_enum::TILE_NORMAL_4));
    // -1 marks a tile without a target, apart from the shares up to 1 that mission tiles give.
    EXPECT_DOUBLE_EQ(-1, run.get_mission_progress(tile_enum::TILE_NORMAL_4));
    run.add_get_tile_count(tile_enum::TILE_NORMAL_3, 3);
    EXPECT_DOUBLE_EQ(0.3, run.get_mission_progress(tile_enum::TILE_NORMAL_3));
    run.add_get_tile_count(tile_enum::TILE_NORMAL_3, 9);
    // 3 + 9 = 12 of 10 is held at 1, while the count itself stays 12, as the string below shows.
    EXPECT_DOUBLE_EQ(1, run.get_mission_progress(tile_enum::TILE_NORMAL_3));
    run.add_get_tile_count(tile_enum::TILE_CANDY, 5);
    // The box was never counted or asked about: left out; ascending tile order.
    EXPECT_EQ("12/5", run.get_tile_info_to_str());
    EXPECT_FALSE(run.check_clear_get_tile());
    run.add_get_tile_count(tile_enum::TILE_SPECIAL_TILE, 4);
    // The last open target closes here: 12 of 10, 4 of 4 and 5 of 2.
    EXPECT_TRUE(run.check_clear_get_tile());
    EXPECT_EQ("12/4/5", run.get_tile_info_to_str());

    EXPECT_FALSE(run.check_clear_score());
    run.set_score(100);
    // Reaching s1 exactly is enough.
    EXPECT_TRUE(run.check_clear_score());
}

TEST_F(game_data_test, a_stage_without_moves_ignores_the_move_setter) {
    const auto stage = stage_of(R"({"i": 101, "m": 0})");
    ASSERT_TRUE(run.set_stage_info(&stage));
    run.set_remain_move_count(5);
    EXPECT_EQ(0u, run.remain_move_count());
    EXPECT_FALSE(run.use_move_limit());
    EXPECT_FALSE(run.update_blitz_time(1));
    run.set_score(999999);
    // The row names no star scores, so even a high score does not clear the stage.
    EXPECT_FALSE(run.check_clear_score());
}

TEST_F(game_data_test, counters_stacks_and_reservations) {
    run.set_combo_max(12);
    run.set_combo_max(7);
    EXPECT_EQ(12u, run.combo_max());
    run.reset();
    EXPECT_EQ(0u, run.combo_max());

    EXPECT_EQ(0u, run.use_super_power());
    run.charge_super_power();
    // A charge gives 3 uses and the call returns what is left. Charging again at 2 refills to 3
    // rather than adding up to 5.
    EXPECT_EQ(2u, run.use_super_power());
    run.charge_super_power();
    EXPECT_EQ(3u, run.super_power_remain_count());

    EXPECT_FALSE(run.pop_magic_dice_row());
    run.push_magic_dice_row(10);
    run.push_magic_dice_row(25);
    // Reading gives the last row pushed and leaves it on the stack; only the pop uncovers the 10
    // below.
    EXPECT_EQ(25, run.get_magic_dice_row());
    EXPECT_TRUE(run.pop_magic_dice_row());
    EXPECT_EQ(10, run.get_magic_dice_row());

    EXPECT_TRUE(run.reserve_help_type(23, true));
    // Refused while 23 is still reserved; the same call succeeds once the reservation is reset.
    EXPECT_FALSE(run.reserve_help_type(3, false));
    EXPECT_EQ(23u, run.reserved_help_type());
    run.reset_reserved_help_type();
    EXPECT_TRUE(run.reserve_help_type(3, false));

    EXPECT_FALSE(run.add_tile_score(-1, 40));
    EXPECT_TRUE(run.add_tile_score(1, 40));
    EXPECT_TRUE(run.add_tile_score(1, 2));
    EXPECT_EQ(42, run.get_tile_score(1));
    EXPECT_EQ(0, run.get_tile_score(2));

    // Sums stop at the largest count rather than wrapping to a small one.
    run.add_gold(std::numeric_limits<std::uint32_t>::max() - 1);
    // In 32 bits this sum would wrap round to 3.
    run.add_gold(5);
    EXPECT_EQ(std::numeric_limits<std::uint32_t>::max(), run.gold());

    stages::game::fever::logic::fever_data fever;
    EXPECT_FALSE(run.set_fever_level(3, nullptr));
    EXPECT_TRUE(run.set_fever_level(3, &fever));
    EXPECT_EQ(3u, run.fever_level());
}

}  // namespace
