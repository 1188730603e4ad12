// Chapters and enemies on the real game stage: the chapter changes that the
// rows of a shipped boss stage bring, the stage end they reserve once, and
// the enemies the monster manager asks for.
#include <gtest/gtest.h>

#include <cstdint>

#include "obj/boss/boss.h"
#include "obj/boss/boss_list.h"
#include "obj/character/hero/hero.h"
#include "obj/monster/local_data.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/monster/monster_manager.h"
#include "obj/wall/wall_manager.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/chapter/chapter_manager.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/game_ui/danger/danger_item.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "support/game/stage_field_fixture.h"

namespace {

using obj::monster::monster_enum;

class stage_field_chapter_test : public kolu_test::stage_field_fixture {
protected:
    void rows(std::uint32_t in_count) {
        for (std::uint32_t i = 0; i < in_count; ++i) screen()->add_distance(1);
    }
    static const stages::game::chapter::chapter_data& chapter() { return *run().current_level_data(); }
    static bool finish_line_shown() { return screen()->bg_scene()->finish_line()->visible(); }
};

TEST_F(stage_field_chapter_test, rows_walk_a_boss_stage_through_its_chapters_to_one_reserved_end_and_its_boss) {
    // Stage 1-20: chapters 16, 18, 19 and the boss chapter 10 (18, 19, 20 and 24 rows).
    open_stage(120);
    struct step {
        std::uint32_t rows_before;
        std::uint32_t level;
        std::int32_t chapter_index;
        std::uint32_t chapter_end;
    };
    const step steps[] = {{0, 0, 16, 18}, {18, 1, 18, 37}, {37, 2, 19, 57}, {57, 3, 10, 81}};
    std::uint32_t done = 0;
    for (const step& s : steps) {
        rows(s.rows_before - done);
        done = s.rows_before;
        SCOPED_TRACE(s.level);
        EXPECT_EQ(s.level, run().current_level());
        EXPECT_EQ(s.chapter_index, chapter().index());
        EXPECT_EQ(s.chapter_end, run().current_level_end_dist());
        // The board takes the chapter's speeds (held back while the opening runs), the walls
        // and enemies to come are the chapter's.
        EXPECT_DOUBLE_EQ(chapter().speed_end(), screen()->tile_list()->util_physics().tile_velocity_end_backup());
        const auto& walls = obj::wall::wall_manager::getInstance();
        EXPECT_LE(walls.appear_vec().size(), chapter().wall_max_count());
        EXPECT_EQ(chapter().monster_max_count(), obj::monster::monster_manager::getInstance().appear_vec().size());
        EXPECT_EQ(chapter().item_data().count(),
                  stages::game::chapter::chapter_manager::getInstance().item_info().item_max());
        EXPECT_FALSE(run().is_reserved_stage_end());
        EXPECT_FALSE(screen()->boss_list()->is_show());
    }
    rows(23);
    EXPECT_FALSE(run().is_reserved_stage_end()) << "one row before the last chapter's end";
    rows(1);
    EXPECT_TRUE(run().is_reserved_stage_end());
    EXPECT_TRUE(finish_line_shown());
    ASSERT_TRUE(screen()->boss_list()->is_show()) << "a boss stage sends its boss";
    EXPECT_LE(screen()->boss_list()->current_item()->tile_x(), 5u);
    const auto* boss = screen()->boss_list()->current_item();
    rows(10);
    EXPECT_EQ(3u, run().current_level()) << "no chapter after the end";
    EXPECT_EQ(81u, run().dist());
    EXPECT_EQ(boss, screen()->boss_list()->current_item()) << "the end is reserved once";
}

TEST_F(stage_field_chapter_test, a_stage_without_a_boss_reserves_its_end_without_one) {
    open_stage(102);
    rows(32);
    EXPECT_TRUE(run().is_reserved_stage_end());
    EXPECT_TRUE(finish_line_shown());
    EXPECT_FALSE(screen()->boss_list()->is_show());
}

TEST_F(stage_field_chapter_test, a_ball_due_while_she_runs_in_the_last_column_warns_over_the_column_before) {
    // Stage 1-20 opens with chapter 16, whose one enemy to come is a ball.
    open_stage(120);
    auto* hero = screen()->hero();
    ASSERT_TRUE(hero->set_move_target(6));
    for (int i = 0; i < 240 && hero->current_tile_x() != 6; ++i) hero->update(1.0 / 60);
    ASSERT_EQ(6, hero->current_tile_x());
    auto& monsters = obj::monster::monster_manager::getInstance();
    ASSERT_EQ(1u, monsters.appear_vec().size());
    ASSERT_EQ(monster_enum::TYPE_BALL, monsters.appear_vec().front());

    // New rows count down to the enemy, which the screen is asked for by event.
    const auto& warnings = screen()->danger()->data();
    for (int row = 0; row < 25 && warnings.empty(); ++row) monsters.select_appear();
    ASSERT_EQ(1u, warnings.size());
    EXPECT_EQ(5, warnings.front()->enemy_tile_x());
    EXPECT_TRUE(monsters.appear_vec().empty()) << "the handled enemy leaves the list";
    EXPECT_GE(monsters.appear_distance(), obj::monster::monster_manager::DISTANCE_MIN);
    EXPECT_LT(monsters.appear_distance(),
              obj::monster::monster_manager::DISTANCE_MIN + obj::monster::monster_manager::DISTANCE_RANGE);
}

TEST_F(stage_field_chapter_test, an_enemy_on_the_board_turns_the_next_request_away_and_keeps_it_waiting) {
    open_stage(120);
    const auto* ball = obj::monster::local_data::getInstance().get_data(monster_enum::TYPE_BALL);
    ASSERT_NE(nullptr, ball);
    ASSERT_TRUE(screen()->monster_list()->make_item(monster_enum::TYPE_BALL, 2, ball, std::nullopt));
    auto& monsters = obj::monster::monster_manager::getInstance();
    ASSERT_EQ(1u, monsters.appear_vec().size());
    for (int row = 0; row < 25; ++row) monsters.select_appear();
    EXPECT_TRUE(screen()->danger()->data().empty());
    EXPECT_EQ(1u, monsters.appear_vec().size()) << "the enemy still waits; every new row asks again";
    EXPECT_FALSE(screen()->show_enemy(monster_enum::TYPE_BALL, *ball));
}

}  // namespace
