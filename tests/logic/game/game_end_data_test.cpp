/*
 * Settles finished runs into a game_end_data and checks the figures: score, stars, experience,
 * gold, time and the stage's earlier record. A test builds the run through start(), feeds it with
 * setters, then calls set_info for a played run or set_info_pass for a bought one. Bonuses for
 * cards, the shop package and survival levels come from singletons that the test fills itself. One
 * result object is often settled several times, and the checks expect the new figures to replace
 * the old ones.
 */
#include "logic/game/game_end_data.h"

#include <gtest/gtest.h>

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/world_tables_fixture.h"
#include "support/game_settings.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/survival_manager.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/game_data.h"

namespace {

using logic::game::game_end_data;
using stages::game::game_data;

struct game_end_data_test : ::testing::Test {
    logic::stage_data::data::stage_data stage;
    stages::game::chapter::chapter_data chapter;
    game_data run;

    // The multiplier goes into the chapter as "o"; with 3, a score of 1000 settles to 3000. A
    // failed ASSERT_TRUE in here leaves only start(), so the calling test still runs on.
    void start(const std::string& in_stage_row, std::uint32_t in_multiplier = 1) {
        ASSERT_TRUE(stage.load(rt::json_value::parse(in_stage_row)));
        chapter.load(rt::json_value::parse(R"({"o": )" + std::to_string(in_multiplier) + "}"));
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage);
        // The run is reset before it gets its stage and level, so a test that calls start() twice
        // does not build on its first run.
        run.reset();
        ASSERT_TRUE(run.set_stage_info(&stage));
        ASSERT_TRUE(run.set_level(0, &chapter));
    }
    // The destructor body runs before the members are destroyed, so the manager lets go of the
    // stage while it still exists.
    ~game_end_data_test() override { logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr); }
};

TEST_F(game_end_data_test, a_played_run_settles_score_experience_stars_and_time) {
    start(R"({"i": 101, "b": 0, "t": 2, "s1": 500, "s2": 900, "s3": 2000})", 3);
    run.set_score(1000);
    run.add_gold(7);
    run.add_tile_score(0, 300);
    run.add_tile_score(3, 50);
    run.set_combo_max(9);
    run.set_game_start_time(10000);
    run.set_game_end_time(12499);
    game_end_data result;
    ASSERT_TRUE(result.set_info(&run));
    // The multiplier raises the final score; experience and stars come from the run's own total.
    EXPECT_DOUBLE_EQ(3000, result.total_score());
    EXPECT_EQ(1u, result.exp());
    // 1000 reaches the marks 500 and 900 but not 2000. Measured on the multiplied 3000 it would
    // have been three stars.
    EXPECT_EQ(2u, result.star_count());
    // The 3 passed to start() as multiplier comes back as the survival level too, even on this
    // story stage.
    EXPECT_EQ(3u, result.survival_level());
    EXPECT_EQ(7u, result.gold());
    EXPECT_EQ(7u, result.total_gold());
    EXPECT_DOUBLE_EQ(350, result.tile_score());
    // Only the 50 added under index 3 counts here, while tile_score sums both entries, 300 + 50.
    EXPECT_DOUBLE_EQ(50, result.tile_score_match_3x3());
    EXPECT_EQ(9u, result.combo_max());
    EXPECT_EQ(500u, result.condition_star1());
    // Times are set in milliseconds and settled in seconds rounded to the nearest: 2499 ms gives
    // 2, and 2500 ms below gives 3.
    EXPECT_EQ(2, result.duration());
    run.set_game_end_time(12500);
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(3, result.duration());
    // A clock set back during the run gives no time, not a negative one.
    run.set_game_end_time(9000);
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(0, result.duration());
}

TEST_F(game_end_data_test, the_vip_package_once_bought_adds_five_percent_to_the_gold) {
    start(R"({"i": 101, "b": 0, "t": 2, "s1": 500, "s2": 900, "s3": 2000})");
    run.add_gold(130);
    game_end_data result;
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(0u, result.gold_bonus());
    // The purchase is made after start(), so the package must be looked up when the run is
    // settled, not when it begins.
    logic::shop::package_info::package_info_manager::getInstance().add_purchase_count_using_goods_type(
        logic::shop::shop_enum::TYPE_PACKAGE_VIP);
    ASSERT_TRUE(result.set_info(&run));
    // 6.5 rounds half up.
    EXPECT_EQ(7u, result.gold_bonus());
    // 5 % of 130 is 6.5, rounded to 7, and 130 + 7 = 137. The plain gold stays at 130, without the
    // bonus.
    EXPECT_EQ(137u, result.total_gold());
    EXPECT_EQ(130u, result.gold());
}

TEST_F(game_end_data_test, experience_is_a_thousandth_of_the_score_rounded_half_up) {
    start(R"({"i": 101, "b": 0, "t": 0})");
    run.set_score(12345);
    game_end_data result;
    ASSERT_TRUE(result.set_info(&run));
    // 12345 x 0.001 = 12.345 rounds down to 12, while 12500 gives exactly 12.5 and goes up to 13.
    EXPECT_EQ(12u, result.exp());
    run.set_score(12500);
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(13u, result.exp());
    run.set_dead_reason(2);
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(0u, result.star_count());
    // The dead reason set on the run reaches the result unchanged as the fail reason.
    EXPECT_EQ(2u, result.fail_reason());
}

// A gold card worn with one copy: its level row gives 10 % gold and 20 %
// score, its ability (kind 3, the gold card; code 2, experience) 15 % more
// gold and 15 % more experience. Both gold bonuses count.
TEST_F(game_end_data_test, the_worn_cards_add_their_gold_score_and_experience_bonuses) {
    const kolu_test::game_settings settings;
    logic::card::local_data::getInstance().process_after_load(
        kolu_test::table_file_text(R"([{"i": 31, "l": 3, "t": 3, "a_t": 2, "a_v": 15, "g_1": 10, "s_1": 20}])"), false);
    logic::card::card_info_manager::getInstance().get_data(31)->set_count(1);
    logic::card::card_manager::getInstance().set_equip_index(0, 31, false, false, false, true);
    start(R"({"i": 101, "b": 0, "t": 0})");
    // The run carries the card's 20 % as a fraction as soon as it is started, before it has a
    // score.
    EXPECT_DOUBLE_EQ(0.2, run.score_add_offset());
    run.set_score(10000);
    run.add_gold(100);
    game_end_data result;
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(100u, result.gold());
    // The two gold bonuses are added before they are applied: 10 % + 15 % = 25 % of 100. Applied
    // one after the other they would give 26.5.
    EXPECT_EQ(25u, result.gold_bonus());
    EXPECT_EQ(125u, result.total_gold());
    EXPECT_EQ(14u, result.exp()) << "the total of 12000 (with the score bonus) x 0.001 x 1.15, rounded";
}

TEST_F(game_end_data_test, survival_and_trial_runs) {
    start(R"({"i": 900, "b": 2, "t": 0})", 4);
    run.set_score(1000);
    game_end_data result;
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(0u, result.star_count());
    // The same 1000 points would bring 1 experience on a story stage; a survival run brings none,
    // though its multiplier still makes 4000 of the score.
    EXPECT_EQ(0u, result.exp());
    EXPECT_DOUBLE_EQ(4000, result.total_score());
    EXPECT_EQ(4u, result.survival_level());

    start(R"({"i": 901, "b": 3, "t": 6})");
    run.set_score(1000);
    // A refused run also wipes the result: the 4000 settled above must not remain in it.
    EXPECT_FALSE(result.set_info(&run));
    EXPECT_DOUBLE_EQ(0, result.total_score());
    EXPECT_EQ(0u, result.star_count());
    EXPECT_FALSE(result.set_info_pass(&run, 500));
    EXPECT_FALSE(result.set_info(nullptr));
}

TEST_F(game_end_data_test, survival_runs_take_the_chosen_levels_bonuses_and_story_runs_do_not) {
    const kolu_test::game_settings settings;
    logic::survival::local_data::getInstance().process_after_load(
        kolu_test::table_file_text(R"([{"l": 1}, {"l": 4, "e_s": 10, "e_f": 2, "e_d": 30, "e_g": 20}])"), false);
    // Chooses level 4, whose row gives the values checked below: "e_s" 10 as 0.10 score, "e_d" 30
    // as dash distance and "e_g" 20 as 20 gold on 100.
    logic::survival::survival_manager::getInstance().load_level_info(4, 4);
    start(R"({"i": 900, "b": 2, "t": 0})");
    EXPECT_DOUBLE_EQ(0.10, run.score_add_offset());
    EXPECT_EQ(30u, run.survival_mode_dash_distance());
    run.add_gold(100);
    game_end_data result;
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(20u, result.gold_bonus());

    // Level 4 is still the chosen one in the survival manager, so it is the story stage alone that
    // keeps its bonuses out.
    start(R"({"i": 101, "b": 0, "t": 2, "s1": 500, "s2": 900, "s3": 2000})");
    EXPECT_DOUBLE_EQ(0, run.score_add_offset());
    EXPECT_EQ(0u, run.survival_mode_dash_distance());
    run.add_gold(100);
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(0u, result.gold_bonus());
}

TEST_F(game_end_data_test, a_bought_pass_gives_the_servers_score_and_one_star) {
    start(R"({"i": 101, "b": 0, "t": 2, "s1": 700})");
    auto* record = logic::stage_data::info::stage_info_manager::getInstance().get_data(101);
    record->set_star(2);
    record->set_my_best_score(6400);
    // The run's own 50 points and 9 gold must not show in the result, which takes the 8200 passed
    // in and reports no gold.
    run.set_score(50);
    run.add_gold(9);
    game_end_data result;
    ASSERT_TRUE(result.set_info_pass(&run, 8200));
    EXPECT_DOUBLE_EQ(8200, result.total_score());
    EXPECT_EQ(1u, result.star_count());
    EXPECT_EQ(2u, result.clear_type());
    EXPECT_EQ(700u, result.condition_star1());
    EXPECT_EQ(0u, result.total_gold());
    EXPECT_EQ(0u, result.exp());
    EXPECT_EQ(0u, result.dist());
    EXPECT_EQ(0, result.duration());
    EXPECT_TRUE(result.bonus_vec().empty());
    // The stage's record before this run tells a first clear and a new best.
    EXPECT_EQ(2u, result.prev_star_count());
    EXPECT_DOUBLE_EQ(6400, result.prev_best_score());
    // With the stage records reset, the next settling finds no earlier stars and must drop the 2
    // it reported before.
    logic::stage_data::info::stage_info_manager::getInstance().reset(false);
    ASSERT_TRUE(result.set_info(&run));
    EXPECT_EQ(0u, result.prev_star_count());
}

}  // namespace
