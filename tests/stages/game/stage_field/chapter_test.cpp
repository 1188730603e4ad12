// Chapters and what moves besides the tiles, on the real game stage: the
// chapter changes that rows bring to a shipped boss stage and to a survival
// run, the stage end they reserve once, the fever level, the enemies the
// monster manager asks for and the runaway of a chase stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "logic/world/world_manager.h"
#include "obj/boss/boss.h"
#include "obj/boss/boss_list.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/runaway.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/monster/local_data.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/monster/monster_manager.h"
#include "obj/wall/wall_manager.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/chapter/chapter_manager.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/danger/danger_item.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/game_ui/word/survival_lv.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "stages/game/stage_field/run_fixture.h"

namespace {

using obj::monster::monster_enum;

// Drives the board by rows instead of by frames: a test opens a stage, adds distance through
// rows() and then reads what the screen, the run data and the managers hold. The helpers ask the
// live run anew at each call, so an answer taken after rows() already belongs to the new chapter.
class stage_field_chapter_test : public field_test::run_fixture {
protected:
    // Adds the rows singly, so that a chapter end is met on its exact row and a long stretch
    // cannot jump over one.
    void rows(std::uint32_t in_count) {
        for (std::uint32_t i = 0; i < in_count; ++i) screen()->add_distance(1);
    }
    // Needs an open stage, since the current level's data is dereferenced unchecked. A reference
    // kept across rows() may name the chapter before.
    static const stages::game::chapter::chapter_data& chapter() { return *run().current_level_data(); }
    static bool finish_line_shown() { return screen()->bg_scene()->finish_line()->visible(); }
};

// Stops at the first row of each chapter and then at both sides of the last end. The ends are
// running totals of the chapter lengths: 18, 18 + 19 = 37, 37 + 20 = 57 and 57 + 24 = 81.
TEST_F(stage_field_chapter_test, rows_walk_a_boss_stage_through_its_chapters_to_one_reserved_end_and_its_boss) {
    // Stage 1-20: chapters 16, 18, 19 and the boss chapter 10 (18, 19, 20 and 24 rows).
    open_stage(120);
    struct step {
        std::uint32_t rows_before;
        std::uint32_t level;
        std::int32_t chapter_index;
        std::uint32_t chapter_end;
    };
    // rows_before equals the chapter_end of the entry before: the row that reaches an end already
    // belongs to the next chapter. At 18 rows the level is 1 and the end to come is 37.
    const step steps[] = {{0, 0, 16, 18}, {18, 1, 18, 37}, {37, 2, 19, 57}, {57, 3, 10, 81}};
    std::uint32_t done = 0;
    for (const step& s : steps) {
        // Only the difference is walked: 0, 18, 19 and 20 rows. Both numbers are unsigned, so the
        // steps must stay in rising order.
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
        // An upper bound for the walls, while the enemies below must match their count exactly.
        EXPECT_LE(walls.appear_vec().size(), chapter().wall_max_count());
        EXPECT_EQ(chapter().monster_max_count(), obj::monster::monster_manager::getInstance().appear_vec().size());
        EXPECT_EQ(chapter().item_data().count(),
                  stages::game::chapter::chapter_manager::getInstance().item_info().item_max());
        EXPECT_FALSE(run().is_reserved_stage_end());
        EXPECT_FALSE(screen()->boss_list()->is_show());
    }
    // 57 + 23 = 80 rows, one short of the end at 81; the single row after it has to make the whole
    // difference.
    rows(23);
    EXPECT_FALSE(run().is_reserved_stage_end()) << "one row before the last chapter's end";
    rows(1);
    EXPECT_TRUE(run().is_reserved_stage_end());
    EXPECT_TRUE(finish_line_shown());
    ASSERT_TRUE(screen()->boss_list()->is_show()) << "a boss stage sends its boss";
    EXPECT_LE(screen()->boss_list()->current_item()->tile_x(), 5u);
    // Kept to compare identity after more rows: a second boss sent in its place would be another
    // object.
    const auto* boss = screen()->boss_list()->current_item();
    // Ten rows past the end leave the distance at 81, not 91, and the level at 3.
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
    // At most 240 steps of 1/60 s, four seconds of her running, so that a heroine who never gets
    // there fails the check below instead of hanging the test.
    for (int i = 0; i < 240 && hero->current_tile_x() != 6; ++i) hero->update(1.0 / 60);
    ASSERT_EQ(6, hero->current_tile_x());
    auto& monsters = obj::monster::monster_manager::getInstance();
    ASSERT_EQ(1u, monsters.appear_vec().size());
    ASSERT_EQ(monster_enum::TYPE_BALL, monsters.appear_vec().front());

    // New rows count down to the enemy, which the screen is asked for by event.
    const auto& warnings = screen()->danger()->data();
    // Asks the manager directly, without adding distance, so no chapter change can refill its
    // list. The loop stops at the first warning, which leaves exactly one to look at.
    for (int row = 0; row < 25 && warnings.empty(); ++row) monsters.select_appear();
    ASSERT_EQ(1u, warnings.size());
    // She stands in column 6, yet the warning is for column 5.
    EXPECT_EQ(5, warnings.front()->enemy_tile_x());
    EXPECT_TRUE(monsters.appear_vec().empty()) << "the handled enemy leaves the list";
    // Handling the enemy leaves a new countdown, which must lie from DISTANCE_MIN up to, but not
    // including, DISTANCE_MIN + DISTANCE_RANGE.
    EXPECT_GE(monsters.appear_distance(), obj::monster::monster_manager::DISTANCE_MIN);
    EXPECT_LT(monsters.appear_distance(),
              obj::monster::monster_manager::DISTANCE_MIN + obj::monster::monster_manager::DISTANCE_RANGE);
}

TEST_F(stage_field_chapter_test, an_enemy_on_the_board_turns_the_next_request_away_and_keeps_it_waiting) {
    open_stage(120);
    const auto* ball = obj::monster::local_data::getInstance().get_data(monster_enum::TYPE_BALL);
    ASSERT_NE(nullptr, ball);
    // A ball already on the board, in column 2, is what blocks the waiting one.
    ASSERT_TRUE(screen()->monster_list()->make_item(monster_enum::TYPE_BALL, 2, ball, std::nullopt));
    auto& monsters = obj::monster::monster_manager::getInstance();
    ASSERT_EQ(1u, monsters.appear_vec().size());
    // The same 25 requests that bring the warning in the test before; here they run to the end, as
    // none may get through.
    for (int row = 0; row < 25; ++row) monsters.select_appear();
    EXPECT_TRUE(screen()->danger()->data().empty());
    EXPECT_EQ(1u, monsters.appear_vec().size()) << "the enemy still waits; every new row asks again";
    EXPECT_FALSE(screen()->show_enemy(monster_enum::TYPE_BALL, *ball));
}

// The test below expects c_n (40) and c_f (80) back as the runaway's speeds in states 0 and 1.
constexpr const char* CHASE_STAGE =
    R"({"i": 9302, "b": 4, "t": 0, "s1": 100, "s2": 200, "s3": 300, "c": "11,12", "c_n": 40, "c_f": 80, "c_t": 5})";

TEST_F(stage_field_chapter_test, the_runaway_of_a_chase_stage_takes_its_speeds_and_escapes_upward) {
    open_own_stage(CHASE_STAGE);
    auto* list = screen()->runaway_list();
    ASSERT_TRUE(list->is_show());
    auto* runaway = list->current_item();
    struct speed {
        std::uint32_t state;
        bool accepted;
        double vel;
    };
    // State 2 stops the runaway. State 3 is refused, and the speed stays at the 0 set just before.
    for (const speed& s : {speed{1, true, 80}, speed{0, true, 40}, speed{2, true, 0}, speed{3, false, 0}}) {
        EXPECT_EQ(s.accepted, screen()->set_runaway_vel(s.state)) << s.state;
        EXPECT_DOUBLE_EQ(s.vel, runaway->vel()) << s.state;
    }
    // With min_y at 0 this is a quarter of the way down, and the gauge reads the other three
    // quarters.
    runaway->set_y((runaway->min_y() + runaway->max_y()) / 4);
    EXPECT_TRUE(screen()->update_runaway_ui());
    EXPECT_DOUBLE_EQ(0.75, run().current_stage_chase_gauge_ratio());

    // 100 - 1100 * 0.1 = -10: y falls as the runaway climbs.
    runaway->set_y(100);
    EXPECT_TRUE(screen()->escape_runaway(0.1));
    EXPECT_DOUBLE_EQ(-10, runaway->y()) << "1100 px/s upward";
    // From -10, steps of 110 px give -120, -230 and -340, so the third is the first beyond -300.
    // The cap of 100 calls ends the loop should the escape never report its end.
    int calls = 0;
    while (screen()->escape_runaway(0.1) && calls < 100) ++calls;
    EXPECT_LT(runaway->y(), -300);
    EXPECT_FALSE(screen()->escape_runaway(0.1)) << "gone";
}

TEST_F(stage_field_chapter_test, a_caught_runaway_follows_the_heroine) {
    open_own_stage(CHASE_STAGE);
    auto* list = screen()->runaway_list();
    auto* runaway = list->current_item();
    auto* hero = screen()->hero();
    // Level with her and 2000 px to the side, so that x alone keeps them apart.
    runaway->set_position(hero->x() + 2000, hero->y());
    EXPECT_FALSE(screen()->check_catch_runaway()) << "out of her reach";
    // The catch is measured against her collision rectangle, not her position, so the runaway is
    // put on that rectangle's corner.
    const rt::rect reach = hero->rect_for_enemy_collision();
    runaway->set_position(reach.x, reach.y);
    ASSERT_TRUE(screen()->check_catch_runaway());
    EXPECT_TRUE(run().current_stage_chase_is_caught());
    EXPECT_DOUBLE_EQ(hero->y() + 110, runaway->y());
    hero->set_x(hero->x() + 108);
    // False does not mean that nothing happened: the same call moves the caught runaway to her new
    // x, still 110 px below her.
    EXPECT_FALSE(screen()->update_runaway(1.0 / 60)) << "a caught runaway is not stepped";
    EXPECT_DOUBLE_EQ(hero->x(), runaway->x());
    EXPECT_DOUBLE_EQ(hero->y() + 110, runaway->y());
}

// With no runaway on the board the calls answer false instead of failing, so a caller need not ask
// for the stage's kind first.
TEST_F(stage_field_chapter_test, outside_chase_stages_nothing_runs_away) {
    open_stage(102);
    EXPECT_FALSE(screen()->runaway_list()->is_show());
    EXPECT_FALSE(screen()->set_runaway_vel(0));
    EXPECT_FALSE(screen()->escape_runaway(0.1));
    EXPECT_FALSE(screen()->update_runaway(0.1));
}

TEST_F(stage_field_chapter_test, the_fever_level_takes_a_row_of_the_fever_table_or_stays) {
    open_stage(102);
    EXPECT_EQ(0u, run().fever_level());
    // Read from the table, so that last + 1 stays just outside it however many rows it has.
    const std::uint32_t last = stages::game::fever::logic::local_data::getInstance().max_level();
    EXPECT_TRUE(screen()->set_fever_level(1));
    EXPECT_EQ(1u, run().fever_level());
    EXPECT_DOUBLE_EQ(stages::game::fever::logic::local_data::getInstance().get_data(1)->combo_interval(),
                     screen()->combo()->combo_interval());
    // A refused level leaves the one before in force.
    EXPECT_FALSE(screen()->set_fever_level(last + 1));
    EXPECT_EQ(1u, run().fever_level());
}

TEST_F(stage_field_chapter_test, a_survival_run_rises_a_level_with_each_chapter_and_repeats_its_last) {
    // Chapters of 40 rows with the survival levels 1, 2 and 3.
    open_own_stage(R"({"i": 9401, "b": 2, "t": 0, "s1": 100, "s2": 200, "s3": 300, "c": "91,92,93"})");
    ASSERT_TRUE(run().is_survival_mode());
    EXPECT_EQ(1u, run().survival_mode_level());
    auto& walls = logic::world::world_manager::getInstance();
    // A copy, since the manager's name changes with the chapters and the old one is compared
    // later.
    const std::string first_wall = walls.wall_texture_name();
    rows(40);
    EXPECT_EQ(2u, run().survival_mode_level());
    EXPECT_TRUE(screen()->ui_scene()->survival_lv()->visible());
    EXPECT_NE(first_wall, walls.wall_texture_name());
    rows(40);
    EXPECT_EQ(3u, run().survival_mode_level());
    const std::string third_wall = walls.wall_texture_name();
    // Hidden by hand, so that a banner seen after the next rows could only have been shown by
    // them.
    screen()->ui_scene()->survival_lv()->hide();
    rows(40);
    EXPECT_EQ(2u, run().current_level()) << "the last chapter runs again";
    // The repeated chapter adds its 40 rows to the running total: 120 + 40 = 160.
    EXPECT_EQ(160u, run().current_level_end_dist());
    EXPECT_EQ(3u, run().survival_mode_level());
    EXPECT_FALSE(screen()->ui_scene()->survival_lv()->visible()) << "the same level shows no banner";
    EXPECT_EQ(third_wall, walls.wall_texture_name());
    // Unlike the boss stage, whose distance stops at its last end, the run goes on counting: 3 *
    // 40 = 120.
    EXPECT_EQ(120u, run().dist()) << "no distance cap in survival";
    EXPECT_FALSE(run().is_reserved_stage_end());
}

}  // namespace
