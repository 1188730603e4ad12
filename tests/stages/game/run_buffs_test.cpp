// What a survival level and the random box in use change in a run's data:
// the start dash and the combo unit when the run is filled from its stage,
// the gold bonus when it is settled. The level counts in survival runs
// only, the box's dash too; the box's combo score is carried into story
// runs until the next survival start puts another box in use.
#include <gtest/gtest.h>

#include <string>

#include "logic/game/game_end_data.h"
#include "logic/random_box/local_data.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/survival_manager.h"
#include "logic/world_tables_fixture.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/game_data.h"
#include "support/game_settings.h"
#include "support/random_box_in_use.h"

namespace {

namespace box_type = logic::random_box::random_box_enum;

constexpr const char* SURVIVAL_STAGE = R"({"i": 900, "b": 2, "t": 0})";
constexpr const char* STORY_STAGE = R"({"i": 101, "b": 0, "t": 2, "s1": 500, "s2": 900, "s3": 2000})";

struct run_buffs_test : ::testing::Test {
    const kolu_test::game_settings settings;
    logic::stage_data::data::stage_data stage;
    stages::game::chapter::chapter_data chapter;
    stages::game::game_data run;

    void SetUp() override {
        // Level 1 gives nothing; level 4 a 30-row dash, 2 fever seconds and 20 % gold.
        logic::survival::local_data::getInstance().process_after_load(
            kolu_test::table_file_text(R"([{"l": 1}, {"l": 4, "e_f": 2, "e_d": 30, "e_g": 20}])"), false);
        // One box of each kind that the run's data reads.
        logic::random_box::local_data::getInstance().process_after_load(
            kolu_test::table_file_text(R"([{"i": 0, "t": 1, "v": 12}, {"i": 1, "t": 3, "v": 50}, {"i": 2, "t": 0, "v": 5}])"),
            false);
    }
    ~run_buffs_test() override { logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr); }

    void start(const char* in_stage_row) {
        ASSERT_TRUE(stage.load(rt::json_value::parse(in_stage_row)));
        chapter.load(rt::json_value::parse(R"({"o": 1})"));
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage);
        run.reset();
        ASSERT_TRUE(run.set_stage_info(&stage));
        ASSERT_TRUE(run.set_level(0, &chapter));
        ASSERT_TRUE(run.calc_combo_default_score());
    }
    std::uint32_t gold_bonus_of(std::uint32_t in_gold) {
        run.add_gold(in_gold);
        logic::game::game_end_data result;
        EXPECT_TRUE(result.set_info(&run));
        return result.gold_bonus();
    }
};

TEST_F(run_buffs_test, the_level_and_the_box_in_use_set_the_dash_the_combo_unit_and_the_gold_bonus) {
    const std::int32_t combo_base =
        static_cast<std::int32_t>(logic::score::local_data::getInstance().get_score(logic::score::score_enum::TYPE_COMBO));
    struct row {
        const char* name;
        std::uint32_t level;
        std::int32_t box;
        const char* stage;
        std::uint32_t dash;
        std::int32_t combo_add;
        std::uint32_t gold_bonus;
    };
    const row rows[] = {
        {"nothing", 1, box_type::NO_BOX, SURVIVAL_STAGE, 0, 0, 0},
        {"the level alone", 4, box_type::NO_BOX, SURVIVAL_STAGE, 30, 0, 20},
        {"a dash box at level 1", 1, 0, SURVIVAL_STAGE, 12, 0, 0},
        {"a dash box at level 4", 4, 0, SURVIVAL_STAGE, 42, 0, 20},
        {"a combo box", 4, 1, SURVIVAL_STAGE, 30, 50, 20},
        {"a fever box changes none of these", 4, 2, SURVIVAL_STAGE, 30, 0, 20},
        {"a story run: no level, no dash", 4, 0, STORY_STAGE, 0, 0, 0},
        {"a story run keeps the combo box", 4, 1, STORY_STAGE, 0, 50, 0},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(each.name);
        logic::survival::survival_manager::getInstance().load_level_info(each.level, each.level);
        kolu_test::use_random_box(each.box);
        ASSERT_NO_FATAL_FAILURE(start(each.stage));
        EXPECT_EQ(each.dash, run.survival_mode_dash_distance());
        EXPECT_EQ(combo_base + each.combo_add, run.combo_default_score());
        EXPECT_EQ(each.gold_bonus, gold_bonus_of(100));
    }
}

TEST_F(run_buffs_test, a_box_without_a_row_or_of_a_kind_out_of_range_changes_nothing) {
    logic::random_box::local_data::getInstance().process_after_load(
        kolu_test::table_file_text(R"([{"i": 0, "t": 1, "v": 12}, {"i": 1, "t": 9, "v": 50}])"), false);
    logic::survival::survival_manager::getInstance().load_level_info(1, 1);
    for (const std::int32_t box : {1, 7}) {
        SCOPED_TRACE(box);
        kolu_test::use_random_box(box);
        ASSERT_NO_FATAL_FAILURE(start(SURVIVAL_STAGE));
        EXPECT_EQ(0u, run.survival_mode_dash_distance());
    }
}

}  // namespace
