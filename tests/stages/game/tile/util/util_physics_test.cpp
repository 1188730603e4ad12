#include "stages/game/tile/util/util_physics.h"

#include <gtest/gtest.h>

#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/world_tables_fixture.h"
#include "support/game_settings.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/tile/util/chapter_data.h"
#include "support/game/stand_in_stage_field.h"
#include "support/random_box_in_use.h"

namespace {

using logic::tile::tile_enum;
using stages::game::tile::util::util_physics;

stages::game::chapter::chapter_data chapter_of(const std::string& in_row) {
    stages::game::chapter::chapter_data chapter;
    chapter.load(rt::json_value::parse(in_row));
    return chapter;
}

struct util_physics_test : ::testing::Test {
    kolu_test::stand_in_stage_field stage;
    util_physics physics;
    // move adds its step to this value, so from 0 it reads as the distance travelled so far.
    double board_y = 0;
    util_physics_test() { physics.reset(); }
    // The costume trial lives in a singleton and would outlast the case, slowing the boards of
    // later ones by 15 percent.
    ~util_physics_test() override { logic::dress_room::full_set::full_set_manager::getInstance().reset_trial(); }
};

TEST_F(util_physics_test, after_a_reset_the_board_creeps_up_until_a_speed_is_set) {
    EXPECT_DOUBLE_EQ(-1, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(50, physics.tile_velocity_end());
    EXPECT_DOUBLE_EQ(0, physics.tile_accel());
    physics.move(board_y, 1);
    EXPECT_DOUBLE_EQ(-1, board_y);
    // With the speed still at the -1 of a reset there is nothing to save, and false reports that.
    EXPECT_FALSE(physics.backup_speed());
}

TEST_F(util_physics_test, a_level_change_in_play_takes_effect_at_once_and_climbs_to_the_end_speed) {
    const auto chapter = chapter_of(R"({"dist": 20, "speed_start": 100, "speed_end": 120})");
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    EXPECT_DOUBLE_EQ(100, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(120, physics.tile_velocity_end());
    // The gain is spread over the rows of the chapter: (120 - 100) / 20 = 1.
    EXPECT_DOUBLE_EQ(1, physics.tile_accel());
    EXPECT_DOUBLE_EQ(-1, physics.tile_velocity_backup());
    physics.move(board_y, 0.5);
    // The speed rises before the distance is taken: 100 + 1 * 0.5 = 100.5, held for half a second,
    // gives 50.25. The speed from before the step stays readable as the previous velocity.
    EXPECT_DOUBLE_EQ(100.5 * 0.5, physics.move_elapsed());
    EXPECT_DOUBLE_EQ(100, physics.tile_prev_velocity());
    // The step stops exactly at the end speed, and a later backup saves a steady board.
    physics.move(board_y, 30);
    // Unclamped, the second step would reach 100.5 + 1 * 30 = 130.5.
    EXPECT_DOUBLE_EQ(120, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(0, physics.tile_accel());
    ASSERT_TRUE(physics.backup_speed());
    EXPECT_DOUBLE_EQ(0, physics.tile_accel_backup());

    const auto steady = chapter_of(R"({"dist": 30, "speed_start": 80, "speed_end": 80})");
    ASSERT_TRUE(physics.set_velocity(stage, &steady));
    EXPECT_DOUBLE_EQ(0, physics.tile_accel());
    EXPECT_FALSE(physics.set_velocity(stage, nullptr));
}

TEST_F(util_physics_test, outside_play_a_new_level_waits_until_the_running_state_hands_the_speed_back) {
    // 500 matches no speed in the row, so reading it after set_velocity proves that the live speed
    // was left alone.
    physics.set_tile_velocity(500);
    physics.set_tile_velocity_end(500);
    stage.stand_in().normal_mode = false;
    const auto chapter = chapter_of(R"({"dist": 10, "speed_start": 100, "speed_end": 200})");
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    EXPECT_DOUBLE_EQ(500, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(100, physics.tile_velocity_backup());
    // Restoring moves the whole saved set to the live side, including the acceleration (200 - 100)
    // / 10 = 10, and empties the backup, which -1 marks.
    ASSERT_TRUE(physics.restore_speed());
    EXPECT_DOUBLE_EQ(100, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(10, physics.tile_accel());
    EXPECT_DOUBLE_EQ(-1, physics.tile_velocity_backup());

    // normal_mode is still false here, so the struggle flag alone sends the level straight to the
    // live speed.
    stage.stand_in().struggle_mode = true;
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    EXPECT_DOUBLE_EQ(-1, physics.tile_velocity_backup());

    // Under the result screens too.
    stage.stand_in().struggle_mode = false;
    stage.stand_in().result_mode = true;
    // The live speed is already 100 from the step before; without this change the check for 100
    // would pass even if nothing were set.
    physics.set_tile_velocity(500);
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    EXPECT_DOUBLE_EQ(100, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(-1, physics.tile_velocity_backup());
}

TEST_F(util_physics_test, a_halted_board_resumes_at_50_when_nothing_was_saved) {
    physics.set_tile_velocity(0);
    // False means that no backup was found, not that nothing changed: both speeds are set to 50,
    // so the board does not stay halted.
    EXPECT_FALSE(physics.restore_speed());
    EXPECT_DOUBLE_EQ(50, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(50, physics.tile_velocity_end());
}

TEST_F(util_physics_test, the_slow_costume_takes_15_percent_off_both_speeds) {
    logic::dress_room::full_set::full_set_manager::getInstance().set_trial(util_physics::SLOW_FULL_SET);
    const auto chapter = chapter_of(R"({"dist": 50, "speed_start": 200, "speed_end": 300})");
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    EXPECT_DOUBLE_EQ(170, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(255, physics.tile_velocity_end());
    // The acceleration comes from the scaled speeds, (255 - 170) / 50 = 1.7, not from the row's
    // own (300 - 200) / 50 = 2.
    EXPECT_DOUBLE_EQ(85.0 / 50, physics.tile_accel());
    logic::dress_room::full_set::full_set_manager::getInstance().set_trial(1);
    // The factor is applied to the row's 200 again, not to the 170 in place, so repeated calls do
    // not compound.
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    EXPECT_DOUBLE_EQ(200, physics.tile_velocity());
}

// A slow card of 4 and a fast card of 10 add up to +6 %, with the slow
// costume's -15 % on top.
TEST_F(util_physics_test, the_worn_speed_cards_scale_both_speeds_by_their_values) {
    const kolu_test::game_settings settings;
    logic::card::local_data::getInstance().process_after_load(
        kolu_test::table_file_text(R"([{"i": 1, "a_t": 7, "a_v": 4}, {"i": 2, "a_t": 11, "a_v": 10}])"), false);
    auto& cards = logic::card::card_manager::getInstance();
    cards.set_equip_index(0, 1, false, false, false, true);
    const auto chapter = chapter_of(R"({"dist": 50, "speed_start": 200, "speed_end": 300})");
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    // With just the slow card on, 200 * 0.96 = 192 and 300 * 0.96 = 288.
    EXPECT_DOUBLE_EQ(192, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(288, physics.tile_velocity_end());
    cards.set_equip_index(1, 2, false, false, false, true);
    logic::dress_room::full_set::full_set_manager::getInstance().set_trial(util_physics::SLOW_FULL_SET);
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    // The percentages are summed before they scale: -4 + 10 - 15 = -9, and 200 * 0.91 = 182.
    // Applied one after the other, 1.06 and 0.85 would give 180.2.
    EXPECT_DOUBLE_EQ(182, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(273, physics.tile_velocity_end());
}

// A slow box of 20 in use with the slow costume worn: -0.2 and -0.15.
TEST_F(util_physics_test, a_slow_box_in_use_scales_both_speeds_with_the_costume) {
    const kolu_test::game_settings settings;
    kolu_test::use_random_box(R"([{"i": 0, "t": 2, "v": 20}])", 0);
    logic::dress_room::full_set::full_set_manager::getInstance().set_trial(util_physics::SLOW_FULL_SET);
    const auto chapter = chapter_of(R"({"dist": 50, "speed_start": 200, "speed_end": 300})");
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    // 1 - 0.2 - 0.15 = 0.65 of 200 is 130; multiplying 0.8 by 0.85 would give 136. The tolerance
    // is there because these fractions have no exact binary form.
    EXPECT_NEAR(130, physics.tile_velocity(), 1e-9);
    EXPECT_NEAR(195, physics.tile_velocity_end(), 1e-9);
}

TEST_F(util_physics_test, a_chapter_of_no_rows_runs_at_its_end_speed) {
    // No rows means no distance to divide the gain by, so the start speed is skipped and the
    // acceleration stays 0.
    const auto chapter = chapter_of(R"({"dist": 0, "speed_start": 100, "speed_end": 160})");
    ASSERT_TRUE(physics.set_velocity(stage, &chapter));
    EXPECT_DOUBLE_EQ(160, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(0, physics.tile_accel());
    physics.move(board_y, 1);
    EXPECT_DOUBLE_EQ(160, board_y);
}

TEST(board_chapter_data_test, the_banned_kind_leaves_only_a_list_of_more_than_two) {
    struct ban_case { const char* flags; std::uint32_t ban; std::vector<std::uint32_t> kinds; };
    // The flag at position n, counted from 1, enables kind n. A ban of 2 turns 1, 2, 3 into 1, 3
    // but leaves the two-entry list whole, and a ban on a kind that is not enabled, such as 4 in
    // the third row, changes nothing.
    for (const ban_case& c : {ban_case{"1,1,1", 2, {1, 3}}, {"1,1", 2, {1, 2}}, {"1,1,1,0,1", 4, {1, 2, 3, 5}},
                              {"0,1,1,1,1", 0, {2, 3, 4, 5}}, {"1,0,1,1", 3, {1, 4}}}) {
        const auto chapter = chapter_of(std::string(R"({"lock": 12, "special_tile": 30, "sx2": 5, "p_r": 40, "tile": ")") +
                                        c.flags + "\"}");
        stages::game::tile::util::chapter_data rules;
        ASSERT_TRUE(rules.set_info(&chapter, logic::tile::to_tile_index(c.ban)));
        std::vector<std::uint32_t> kinds;
        for (auto kind : rules.enable_tile_vec()) kinds.push_back(logic::tile::to_number(kind));
        EXPECT_EQ(c.kinds, kinds) << c.flags << " less " << c.ban;
        EXPECT_DOUBLE_EQ(0.12, rules.lock_tile_percent());
        EXPECT_DOUBLE_EQ(0.4, rules.bread_appear_ratio());
    }
    stages::game::tile::util::chapter_data rules;
    EXPECT_FALSE(rules.set_info(nullptr, tile_enum::TILE_NONE));
}

}  // namespace
