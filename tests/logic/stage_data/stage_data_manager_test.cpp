/*
 * Covers the rules for stars, score levels and tutorial stages, then the walks that find the
 * challenge stage and the next stage. The rule tests build stages by hand and pass everything in
 * as arguments. The walk tests load the world tables and work on shared state: the result records,
 * the worlds' unlocks, the current world and the current stage. Their steps build on each other,
 * so moving a clear, an unlock or a change of world changes what the later lines must expect.
 */
#include "logic/stage_data/stage_data_manager.h"

#include <gtest/gtest.h>

#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using logic::stage_data::stage_data_enum;
using logic::stage_data::stage_data_manager;
using logic::stage_data::data::stage_data;
using tile_map = stage_data_manager::tile_map;

// Sets just the fields the star rules read. The second argument, the clear type, is stored with
// set_type, apart from the base type.
stage_data make_stage(std::uint32_t in_base_type, std::uint32_t in_clear_type, std::uint32_t in_s1,
                      std::uint32_t in_s2, std::uint32_t in_s3) {
    stage_data stage;
    stage.set_base_type(in_base_type);
    stage.set_type(in_clear_type);
    stage.set_condition_star1(in_s1);
    stage.set_condition_star2(in_s2);
    stage.set_condition_star3(in_s3);
    return stage;
}

TEST(stage_data_manager_stars, each_clear_type_counts_its_own_way) {
    const stage_data_manager& rules = stage_data_manager::getInstance();
    const tile_map none;
    // Tile maps go from tile kind to count: two of kind 3 are needed. got_enough has them plus one
    // of kind 4 that nobody asked for; got_short has one.
    const tile_map need{{3, 2}};
    const tile_map got_enough{{3, 2}, {4, 1}};
    const tile_map got_short{{3, 1}};
    // The first limit is 0, so a run that ends alive earns one star even with no score.
    const stage_data distance = make_stage(0, stage_data_enum::CLEAR_TYPE_DISTANCE, 0, 500, 900);
    const stage_data score = make_stage(0, stage_data_enum::CLEAR_TYPE_SCORE, 1000, 2000, 3000);
    const stage_data boss = make_stage(0, stage_data_enum::CLEAR_TYPE_BOSS, 1000, 2000, 3000);
    const stage_data gold = make_stage(0, stage_data_enum::CLEAR_TYPE_BONUS_GOLD, 0, 0, 0);
    const stage_data tiles = make_stage(0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, 10, 20, 30);
    // The base type outranks the clear type. A score of 5 would pass all three limits, yet an
    // uncaught chase earns 0 and a caught one 3.
    const stage_data chase = make_stage(stage_data_enum::BASE_TYPE_CHASE, stage_data_enum::CLEAR_TYPE_SCORE, 1, 2, 3);
    const stage_data trial = make_stage(stage_data_enum::BASE_TYPE_TRIAL, stage_data_enum::CLEAR_TYPE_TRIAL_VIKING, 0, 0, 0);
    struct run {
        const char* name;
        const stage_data* stage;
        double score;
        std::uint32_t dead_reason;
        const tile_map* got;
        const tile_map* need;
        bool caught;
        std::uint32_t stars;
    };
    // A dead reason of 0 means the run ended alive; the one row with 2 loses its stars despite a
    // score of 900. In the tile rows 25 lies between 20 and 30, which gives 2 stars, but only once
    // the needed tiles are collected. An empty need earns nothing, and a null stage or collected
    // map gives 0.
    const run runs[] = {
        {"distance, no score", &distance, 0, 0, &none, &none, false, 1},
        {"distance at s2", &distance, 500, 0, &none, &none, false, 2},
        {"distance at s3", &distance, 900, 0, &none, &none, false, 3},
        {"distance, dead", &distance, 900, 2, &none, &none, false, 0},
        {"score below s1", &score, 999, 0, &none, &none, false, 0},
        {"score at s1", &score, 1000, 0, &none, &none, false, 1},
        {"score below s3", &score, 2999, 0, &none, &none, false, 2},
        {"score at s3", &score, 3000, 0, &none, &none, false, 3},
        {"boss by score", &boss, 2000, 0, &none, &none, false, 2},
        {"bonus gold", &gold, 1e9, 0, &none, &none, false, 0},
        {"tiles collected", &tiles, 25, 0, &got_enough, &need, false, 2},
        {"tiles short", &tiles, 25, 0, &got_short, &need, false, 0},
        {"tiles, none required", &tiles, 25, 0, &got_enough, &none, false, 0},
        {"chase not caught", &chase, 5, 0, &none, &none, false, 0},
        {"chase caught", &chase, 5, 0, &none, &none, true, 3},
        {"trial", &trial, 5, 0, &none, &none, false, 0},
        {"no collected map", &score, 3000, 0, nullptr, &none, false, 0},
        {"no stage", nullptr, 3000, 0, &none, &none, false, 0},
    };
    for (const run& r : runs)
        EXPECT_EQ(rules.calc_star(r.dead_reason, r.stage, r.score, 0, r.got, r.need, r.caught), r.stars) << r.name;
    // Comparing counts alone would pass this, with 0 needed and 0 held. It fails because
    // got_enough has no entry for kind 7.
    const tile_map zero_need{{7, 0}};
    EXPECT_FALSE(rules.check_clear_get_tile(&got_enough, &zero_need)) << "a required kind never collected fails";
}

TEST(stage_data_manager_rules, score_bonus_levels_and_tutorial_stages) {
    const stage_data_manager& rules = stage_data_manager::getInstance();
    stage_data stage;
    EXPECT_EQ(rules.calc_score_lv_index(&stage, 50), -1) << "no levels";
    // Four levels of 0 count as no levels, so the result is -1 as for an empty list.
    for (std::int32_t lv : {0, 0, 0, 0}) stage.push_score_lv(lv);
    EXPECT_EQ(rules.calc_score_lv_index(&stage, 50), -1) << "all four 0";
    stage.reset_score_lv();
    for (std::int32_t lv : {10, 20, 30, 40}) stage.push_score_lv(lv);
    // Four levels are in already, so 50 can be the fifth and 60 is refused. The second push runs
    // only if the first succeeded.
    EXPECT_FALSE(stage.push_score_lv(50) && stage.push_score_lv(60)) << "five at most";
    // The result is the position of the highest level reached, and 2 is the top. 15 has passed
    // only 10, 20 counts as reached when met exactly, 35 has passed 30, and 50 is beyond 40 but
    // still gives 2.
    EXPECT_EQ(rules.calc_score_lv_index(&stage, 15), 0);
    EXPECT_EQ(rules.calc_score_lv_index(&stage, 20), 1);
    EXPECT_EQ(rules.calc_score_lv_index(&stage, 35), 2);
    EXPECT_EQ(rules.calc_score_lv_index(&stage, 50), 2);
    EXPECT_EQ(rules.calc_score_lv_index(nullptr, 50), -1);
    EXPECT_EQ(stage_data_enum::get_score_level_text_color(0), 0xFF0000u);
    EXPECT_EQ(stage_data_enum::get_score_level_text_color(2), 0x00FF00u);
    // The colour is looked up by the index calculated above, so -1, for no level, needs an answer
    // too: white.
    EXPECT_EQ(stage_data_enum::get_score_level_text_color(-1), 0xFFFFFFu);
    for (std::int32_t level : {1, 21}) EXPECT_TRUE(rules.is_tutorial_stage(level)) << level;
    for (std::int32_t level : {0, 2, 20}) EXPECT_FALSE(rules.is_tutorial_stage(level)) << level;
}

struct stage_walk_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings{R"({"build_mode":"local"})"};
    stage_data_manager& stages = stage_data_manager::getInstance();
    logic::stage_data::info::stage_info_manager& records = logic::stage_data::info::stage_info_manager::getInstance();
    logic::world::world_manager& worlds = logic::world::world_manager::getInstance();

    void SetUp() override { ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache())); }
    // Returns the table's own row, not a copy, or null for an index the table lacks.
    stage_data* stage(std::uint32_t in_index) {
        return logic::stage_data::local_data::getInstance().get_data_using_index(in_index);
    }
    // One star is what makes the stage cleared. The lookup creates the record if there is none
    // yet.
    void clear(std::uint32_t in_index) { records.get_data(in_index)->set_info(100, 1); }
};

TEST_F(stage_walk_test, the_challenge_stage_walks_the_current_worlds_main_path) {
    EXPECT_EQ(stages.challenge_stage_index(), 101);
    clear(101);
    // Stage 150 is cleared as well to show that it has no influence: the walk goes from 101 to
    // 102, the first main stage not cleared.
    clear(150);
    EXPECT_EQ(stages.challenge_stage_index(), 102) << "a side stage is never the challenge";
    clear(102);
    clear(103);
    EXPECT_EQ(stages.challenge_stage_index(), 103) << "world 1 is locked: the boss stage of world 0";
    // Unlocks count worlds from 1, so 2 opens the world whose index is 1.
    logic::world::info::world_info_manager::getInstance().set_unlock(2, true, false);
    EXPECT_EQ(stages.challenge_stage_index(), 201) << "the next world once it is open";
    // Nothing in this test sets the current world; it has moved on to index 1 along with the
    // challenge.
    EXPECT_EQ(worlds.current_world()->index(), 1);
}

TEST_F(stage_walk_test, the_next_stage_follows_the_main_path_into_the_next_world) {
    // The next stage is looked for in the current world, so the test fixes that world first.
    worlds.set_current_world_info(0);
    EXPECT_EQ(stages.next_stage_index(), -1) << "no current stage";
    stages.set_current_stage(stage(102));
    EXPECT_EQ(stages.next_stage_index(), 102) << "not cleared: the same stage again";
    clear(102);
    EXPECT_EQ(stages.next_stage_index(), 103);
    stages.set_current_stage(stage(103));
    clear(103);
    // Stage 103 ends world 0, so the walk crosses into world 1. This test unlocks no world, and
    // the answer is 201 all the same.
    EXPECT_EQ(stages.next_stage_index(), 201) << "the next world's first stage";
    stages.set_current_stage(stage(201));
    clear(201);
    // The current world is still 0 and does not contain 201, so the result is -1 although 202
    // follows it. Changing to world 1 below puts the stage and its world in step again.
    EXPECT_EQ(stages.next_stage_index(), -1) << "not a stage of the current world";
    worlds.set_current_world_info(1);
    stages.set_current_stage(stage(202));
    clear(202);
    EXPECT_EQ(stages.next_stage_index(), -1) << "after the last world's boss stage";
}

TEST_F(stage_walk_test, boss_stages_levels_and_survival) {
    // Boss stages are the last on a world's main path: 103 in world 0 and 202 in world 1.
    EXPECT_TRUE(stages.is_boss_stage(103));
    EXPECT_TRUE(stages.is_boss_stage(202));
    EXPECT_FALSE(stages.is_boss_stage(102));
    EXPECT_FALSE(stages.is_boss_stage(-1));
    EXPECT_EQ(stages.current_stage_lv(), -1);
    stages.set_current_stage(stage(201));
    // The level comes from the numbering over all worlds: 101, 102, 103 and 151 take 1 to 4.
    EXPECT_EQ(stages.current_stage_lv(), 5);
    EXPECT_FALSE(stages.is_current_stage_survival_mode());
    stages.set_current_stage(stage(900));
    EXPECT_TRUE(stages.is_current_stage_survival_mode());
    stages.set_current_stage_play_count(3);
    stages.reset();
    EXPECT_EQ(stages.current_stage(), nullptr);
    EXPECT_EQ(stages.current_stage_play_count(), 3) << "the play count stays";
}

}  // namespace
