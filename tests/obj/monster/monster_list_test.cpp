#include "obj/monster/monster_list.h"

#include <gtest/gtest.h>

#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_manager.h"
#include "obj/monster/sickle.h"
#include "stages/game/tile/container/bridge_tiles.h"
#include "stages/game/tile/enemy_fixture.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace obj::monster {
namespace {

using stages_test::enemy_fixture;
constexpr double FRAME = 1.0 / 60;
constexpr double BOARD_Y = 800;
constexpr std::uint32_t CAKE = 1;

class monster_list_test : public enemy_fixture {
protected:
    monster_list_test() { board_->set_y(BOARD_Y); }

    // The list moves before the stage's own frame runs, so a check made after frames(n) sees
    // exactly n updates, or n / 60 seconds of play.
    void frames(int in_count) {
        for (int i = 0; i < in_count; ++i) {
            enemies_->update(FRAME);
            phone_.frame();
        }
    }
    static std::vector<std::uint32_t> one_at(std::size_t in_col, std::uint32_t in_index) {
        std::vector<std::uint32_t> row(7, 0);
        row[in_col] = in_index;
        return row;
    }
};

TEST_F(monster_list_test, a_ball_enters_above_the_screen_in_its_column_falls_at_its_speed_and_leaves_at_the_bottom) {
    // A refused request must leave nothing behind: after three of them the update below still
    // reports an empty list.
    EXPECT_FALSE(enemies_->make_item(monster_enum::TYPE_BALL, 2, nullptr, std::nullopt)) << "no table row";
    EXPECT_FALSE(enemies_->make_item(5, 2, row(0), std::nullopt)) << "no such kind";
    EXPECT_FALSE(enemies_->make_item(monster_enum::TYPE_SICKLE, 2, row(2), std::nullopt))
        << "a sickle needs the board's motion to ride with it";
    EXPECT_FALSE(enemies_->update(FRAME)) << "an empty list";

    monster& ball = make(monster_enum::TYPE_BALL, 2);
    EXPECT_EQ(std::vector<logic::help::help_type>{logic::help::help_enum::TYPE_MONSTER_BALL}, stage_.help_calls());
    EXPECT_DOUBLE_EQ(6 + 108 * 2, ball.x());
    EXPECT_LT(ball.y(), 0) << "it enters above the screen";
    EXPECT_DOUBLE_EQ(ball.start_y(), ball.y());
    EXPECT_DOUBLE_EQ(108, ball.rect().width);
    EXPECT_DOUBLE_EQ(108, ball.rect().height);

    const double start = ball.y();
    frames(60);
    EXPECT_NEAR(start + 300, ball.y(), 1e-6) << "\"vel\" units a second";
    // One frame at 300 a second moves the ball 5 units, enough to cross the last 2.
    ball.set_y(logic::enums::HEIGHT - 2);
    frames(1);
    EXPECT_FALSE(enemies_->is_exist()) << "gone once it reaches the bottom of the screen";

    // Knocked away by a shield card, it flies off to the right for 1.5 s and stays listed.
    monster& thrown = make(monster_enum::TYPE_BALL, 1);
    thrown.set_y(500);
    ASSERT_TRUE(thrown.throw_effect());
    // 95 frames are about 1.58 s, just past the 1.5 s flight, so the ball is measured after it has
    // reached its end x.
    frames(95);
    EXPECT_NEAR(monster::THROW_END_X, thrown.x(), 1);
    EXPECT_LE(monster::THROW_END_Y, thrown.y());
    EXPECT_TRUE(enemies_->is_exist()) << "it stays in the list until removed";
}

TEST_F(monster_list_test, a_sickle_rides_with_the_board_blinks_its_count_and_then_drops_at_its_speed) {
    // Without acceleration the board keeps a pace of one 108-unit tile a second, and the frame
    // count expected further down relies on that.
    board_->util_physics().set_tile_velocity(108);
    board_->util_physics().set_tile_accel(0);
    // The eight empty rows are numbered 0 to 7. The top one starts at 800 - 756 = 44, so the row
    // above it starts at -64.
    for (int i = 0; i < 8; ++i) lay({{0, 0, 0, 0, 0, 0, 0}});
    const auto ride = monster_manager::getInstance().make_additional_data_for_sickle(board_.get());
    ASSERT_TRUE(ride);
    EXPECT_DOUBLE_EQ(108, ride->tile_vel) << "no speed saved: the present one";
    EXPECT_EQ(8u, ride->tile_length);

    monster& blade = make(monster_enum::TYPE_SICKLE, 3, ride);
    EXPECT_DOUBLE_EQ(BOARD_Y - 108 * 8, blade.y()) << "the row above the top row";
    EXPECT_EQ(monster_enum::MODE_IDLE, blade.current_mode());
    // From -64 at 108 a second, y 150 is reached in about two seconds.
    int frame = 0;
    // The limit of 600 frames turns a mode that never changes into a failed check instead of an
    // endless loop.
    while (monster_enum::MODE_IDLE == blade.current_mode() && frame < 600) {
        frames(1);
        ++frame;
    }
    EXPECT_NEAR(214.0 / 108 * 60, frame, 1.5);
    EXPECT_EQ(monster_enum::MODE_READY, blade.current_mode());
    int blinking = 0;
    while (monster_enum::MODE_READY == blade.current_mode() && blinking < 600) {
        frames(1);
        ++blinking;
    }
    EXPECT_NEAR(60, blinking, 2) << "\"count\" 2.5 gives two blinks of 0.5 s";
    EXPECT_EQ(monster_enum::MODE_ATTACK, blade.current_mode());
    EXPECT_DOUBLE_EQ(400, blade.velocity());
}

TEST_F(monster_list_test, in_time_stop_a_new_enemy_keeps_the_board_pace_and_restores_its_own_afterwards) {
    // The mode has to be set before the enemy is made, because the speed is chosen at creation: 30
    // from the board instead of the table's 300.
    stage_.stand_in().time_stop_mode = true;
    board_->util_physics().set_tile_velocity(30);
    monster& ball = make(monster_enum::TYPE_BALL, 1);
    EXPECT_DOUBLE_EQ(30, ball.velocity());
    EXPECT_TRUE(enemies_->restore_velocity());
    EXPECT_DOUBLE_EQ(300, ball.velocity()) << "a ball returns to \"vel\"";

    monster& blade = make(monster_enum::TYPE_SICKLE, 4, sickle_additional_data{80, 0, BOARD_Y, 5});
    EXPECT_DOUBLE_EQ(30, blade.velocity());
    // Zeroing the speed first proves that the 30 read below comes from restore_velocity and is not
    // simply left over from creation.
    EXPECT_TRUE(enemies_->set_velocity(0));
    EXPECT_TRUE(enemies_->restore_velocity());
    EXPECT_DOUBLE_EQ(30, blade.velocity()) << "a sickle returns to the speed it had";
}

TEST_F(monster_list_test, a_breaker_smashes_one_tile_a_frame_lowest_row_first_and_vanishes_on_a_bridge) {
    // Column 2 gives the ball something to break, while column 1 lies under the robot, which is
    // two columns wide from column 0.
    lay({{0, CAKE, CAKE, 0, 0, 0, 0}, {0, CAKE, CAKE, 0, 0, 0, 0}, {0, CAKE, CAKE, 0, 0, 0, 0}});
    monster& ball = make(monster_enum::TYPE_BALL, 2);
    monster& robot = make(monster_enum::TYPE_ROBOT, 0);
    // Straddling rows 0 and 1.
    ball.set_y(BOARD_Y - 100);
    robot.set_y(BOARD_Y - 100);
    // The ball covers y 700 to 808, row 0 starts at 800 and row 1 spans 692 to 800. The first call
    // therefore takes row 0, the second row 1, and the third finds both cells empty.
    EXPECT_TRUE(enemies_->check_tile_collision(board_.get()));
    EXPECT_EQ(0u, index_at(2, 0)) << "the lower row first";
    EXPECT_EQ(CAKE, index_at(2, 1));
    EXPECT_EQ(CAKE, index_at(1, 0)) << "a robot is no breaker: it passes over tiles";
    EXPECT_TRUE(enemies_->check_tile_collision(board_.get()));
    EXPECT_EQ(0u, index_at(2, 1));
    EXPECT_FALSE(enemies_->check_tile_collision(board_.get())) << "nothing left under it";
    EXPECT_TRUE(stage_.calls_named("add_get_tile_count").empty()) << "smashed tiles do not count for the run";

    ASSERT_TRUE(board_->container_bridge_tiles()->make(2, 2, logic::tile::tile_enum::TILE_BRIDGE));
    // The ball now spans y 564 to 672 and row 2 spans 584 to 692, so it reaches the bridge. The
    // false result means that no tile was broken; it does not mean the list is unchanged, since
    // the ball is removed in the same call.
    ball.set_y(BOARD_Y - 108 * 2 - 20);
    EXPECT_FALSE(enemies_->check_tile_collision(board_.get()));
    EXPECT_EQ(1u, enemies_->data().size()) << "the ball met a bridge and went";
    EXPECT_EQ(CAKE, index_at(2, 2)) << "the tile under the bridge stays";
}

TEST_F(monster_list_test, a_breaker_reaching_the_pressed_tile_lets_it_go_before_breaking_it) {
    lay({{0, 0, CAKE, 0, 0, 0, 0}});
    board_->util_physics().set_tile_velocity(0);
    board_->util_physics().set_tile_accel(0);
    board_->add_touch_event();
    const auto pressed = grid().get_tile(2, 0);
    // This is the centre of column 2, row 0: x 276, y 854.
    phone_.app().pointer_down(6 + 108 * 2 + 54, BOARD_Y + 54);
    ASSERT_EQ(pressed, board_->util_tile_list_touch()->select_tile());
    monster& ball = make(monster_enum::TYPE_BALL, 2);
    // The ball's bottom edge is at 858, which is 58 units into the row of the pressed tile.
    ball.set_y(BOARD_Y - 50);
    const int plans = stage_.stand_in_heroine().auto_move_calls;
    EXPECT_TRUE(enemies_->check_tile_collision(board_.get()));
    EXPECT_EQ(nullptr, board_->util_tile_list_touch()->select_tile()) << "the press was let go";
    EXPECT_LT(plans, stage_.stand_in_heroine().auto_move_calls) << "and the heroine planned again";
    EXPECT_EQ(0u, index_at(2, 0));
    phone_.app().pointer_up(6 + 108 * 2 + 54, BOARD_Y + 54);
}

TEST_F(monster_list_test, an_enemy_hits_the_heroine_only_when_its_box_overlaps_hers_and_covers_cells_by_its_width) {
    EXPECT_TRUE(enemies_->make_item(monster_enum::TYPE_BALL, 3, row(0), std::nullopt));
    auto& heroine = stage_.stand_in_heroine();
    // The box spans x 356 to 424 and y 950 to 980. A ball in column 3 covers x 330 to 438, so the
    // columns already overlap and only y decides the cases below.
    heroine.enemy_box = {356, 950, 68, 30};
    EXPECT_EQ(nullptr, enemies_->check_collision(heroine.enemy_box)) << "not loaded yet: it hits nothing";
    EXPECT_FALSE(enemies_->remove_item_by_tile_pos(3, 0, BOARD_Y, monster_enum::TYPE_NONE));
    for (int turn = 0; turn < 200 && !enemies_->data().front()->is_loaded(); ++turn) phone_.frame();
    monster& ball = *enemies_->data().front();

    struct position_case {
        double y;
        bool hits;
    };
    // Edges that merely touch are no hit: at 842 the ball's bottom is exactly 950, and at 980 its
    // top is exactly the box's bottom. One unit of overlap, at 843 or 979, is enough.
    for (const position_case& c : {position_case{842, false}, position_case{843, true}, position_case{979, true},
                                   position_case{980, false}}) {
        ball.set_y(c.y);
        EXPECT_EQ(c.hits ? &ball : nullptr, enemies_->check_collision(heroine.enemy_box)) << "ball at y " << c.y;
    }

    monster& robot = make(monster_enum::TYPE_ROBOT, 5);
    robot.set_y(BOARD_Y - 100);
    const auto cells = robot.calc_tile_info(BOARD_Y);
    ASSERT_TRUE(cells);
    std::vector<std::pair<double, double>> covered;
    for (const auto& cell : *cells) covered.emplace_back(cell.x, cell.y);
    EXPECT_EQ((std::vector<std::pair<double, double>>{{5, 0}, {6, 0}, {5, 1}, {6, 1}}), covered)
        << "two columns wide over the two rows it straddles, lower row first";
    // Column 6 is the robot's second column, so removal matches a covered cell and not just the
    // left one. The kind argument filters: TYPE_SICKLE spares the robot, while TYPE_NONE lets it
    // go.
    EXPECT_FALSE(enemies_->remove_item_by_tile_pos(6, 0, BOARD_Y, monster_enum::TYPE_SICKLE)) << "only sickles";
    EXPECT_TRUE(enemies_->remove_item_by_tile_pos(6, 0, BOARD_Y, monster_enum::TYPE_NONE));
    EXPECT_EQ(&ball, enemies_->data().front().get());
    EXPECT_EQ(1u, enemies_->data().size());
}

}  // namespace
}  // namespace obj::monster
