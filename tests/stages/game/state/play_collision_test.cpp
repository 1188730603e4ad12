// Play on the real game screen: the contact check that runs first in every
// play frame, on a road that blocks her, on an open road with a pickup or a
// tile laid in her way, and with the board standing still.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/hero.h"
#include "obj/monster/local_data.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "stages/game/game_data.h"
#include "stages/game/state/game_end/state_end.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/state/util/util_state.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"

namespace {

using play_test::name_of;
using stages::game::state::state_play;
using stages::game::state::util::util_state;
using logic::enums;
using logic::tile::tile_enum;

// The helpers read the live screen, so a test must open its stage before it calls one. The
// first-contact mark is process-wide and outlives a test, which is why the tests that read it
// clear it first instead of trusting a fresh fixture.
class play_collision_test : public play_test::play_fixture {
protected:
    // An ASSERT in here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well. The list of states has at least one entry, because the state is noted
    // before the first frame; its last entry tells whether play was reached within the frame
    // limit.
    void open_in_play(std::uint32_t in_chapter) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, in_chapter)));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    }
    static stages::game::tile::container::container_tiles& grid() { return *screen()->tile_list()->container_tiles(); }
    // A tile of that index in that column of the row ahead of her (rows count up the screen).
    static std::shared_ptr<obj::tile::tile> lay_ahead(int in_col, std::uint32_t in_index, int in_rows_ahead = 1) {
        // The grid has to be longer than the row index before a tile can go in: with her in row 5
        // and one row ahead, row 6 needs a length of 7, so rows are pushed until it has that.
        const int row = screen()->hero()->current_tile_y() + in_rows_ahead;
        while (static_cast<int>(grid().length()) <= row)
            grid().push_row(obj::tile::logic::tile_row(tile_enum::TILE_MAX_COL));
        return grid().make_tile(in_col, row, logic::tile::to_tile_index(in_index));
    }
    // Looks up the cell the tile says it occupies and compares pointers, so a removed tile and one
    // replaced by another of the same index both count as gone. The tile must not be null.
    static bool on_board(const std::shared_ptr<obj::tile::tile>& in_tile) {
        return in_tile == grid().get_tile(in_tile->array_pos_x(), in_tile->array_pos_y());
    }
    static double board_y() { return screen()->tile_list()->y(); }
    static stages::game::tile::util::util_physics& screen_physics() { return screen()->tile_list()->util_physics(); }
    // Clears the process-wide first-contact mark the way any check does when
    // the board stands still.
    static void forget_first_contact() {
        // The speed is saved and put back around the check. Left at zero, the board would stay
        // still for the rest of the test and nothing would ever reach her.
        auto& physics = screen_physics();
        const double speed = physics.tile_velocity();
        physics.set_tile_velocity(0);
        EXPECT_EQ(enums::COLLISION_RESULT_NO, util_state::check_hero_collision(*screen()));
        physics.set_tile_velocity(speed);
    }
};

TEST_F(play_collision_test, a_blocking_tile_first_lets_her_turn_aside_then_stops_the_frame) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(ONE_KIND));
    forget_first_contact();
    EXPECT_FALSE(util_state::did_hero_auto_move_prior_to_collision());

    // The first frame of contact runs in full; she cannot turn aside while a tile touches her.
    double moved = 0;
    // The height is read afresh before each frame, so after the loop the difference belongs to the
    // one frame that raised the mark. A positive value shows that the board still scrolled in that
    // frame.
    for (int i = 0; i < 300 && !util_state::did_hero_auto_move_prior_to_collision(); ++i) {
        const double before = board_y();
        frames(1);
        moved = board_y() - before;
    }
    ASSERT_TRUE(util_state::did_hero_auto_move_prior_to_collision()) << "the tiles reach her";
    EXPECT_GT(moved, 0);
    EXPECT_FALSE(screen()->hero()->is_moving());
    // From the next frame on she is blocked: the struggle holds the board.
    const double before = board_y();
    // Gold is compared along with the height, so a blocked frame that still paid something out
    // would show up even with the board at rest.
    const std::uint32_t gold = run().gold();
    frames(30);
    EXPECT_DOUBLE_EQ(before, board_y());
    EXPECT_EQ(gold, run().gold());
    EXPECT_EQ("struggle", name_of(current()));
    // Called by hand, outside any frame. A creature tile answers with the plain OK code, where a
    // wall has a code of its own.
    EXPECT_EQ(enums::COLLISION_RESULT_OK, util_state::check_hero_collision(*screen()));

    // With the board standing still nothing collides.
    auto& physics = screen_physics();
    // The speed is not put back here because nothing after it needs a moving board. The same check
    // that answers NO also clears the mark.
    physics.set_tile_velocity(0);
    EXPECT_EQ(enums::COLLISION_RESULT_NO, util_state::check_hero_collision(*screen()));
    EXPECT_FALSE(util_state::did_hero_auto_move_prior_to_collision());
}

// Same first contact as with creature tiles, but the code returned must tell the two apart.
TEST_F(play_collision_test, a_row_of_walls_blocks_her_with_the_wall_code) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    forget_first_contact();
    // Every column is filled, for with a single gap she could turn aside into it and never be
    // blocked.
    for (int col = 0; col < static_cast<int>(tile_enum::TILE_MAX_COL); ++col)
        ASSERT_NE(nullptr, lay_ahead(col, logic::tile::to_number(tile_enum::TILE_WALL)));
    ASSERT_TRUE(frames_until([] { return util_state::did_hero_auto_move_prior_to_collision(); }, 300));
    // Read after the contact frame, which still moves the board. Taken one frame earlier, the
    // comparison below would fail.
    const double before = board_y();
    frames(2);
    EXPECT_DOUBLE_EQ(before, board_y());
    EXPECT_EQ(enums::COLLISION_RESULT_WALL, util_state::check_hero_collision(*screen()));
}

TEST_F(play_collision_test, a_coin_in_her_way_is_taken_and_she_runs_on) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    const int col = screen()->hero()->current_tile_x();
    // An empty cell under her makes sure that the coin laid next is the only thing she can take in
    // this column.
    ASSERT_EQ(nullptr, grid().get_tile(col, screen()->hero()->current_tile_y())) << "an open road";
    const auto coin = lay_ahead(col, logic::tile::to_number(tile_enum::TILE_COIN));
    ASSERT_NE(nullptr, coin);
    const std::uint32_t gold = run().gold();
    // The wait ends on the very frame the gold rises, so the exact count that follows is of this
    // coin alone: from 7 it must be 8.
    ASSERT_TRUE(frames_until([&] { return run().gold() > gold; }, 300)) << "taken when it reaches her";
    EXPECT_EQ(gold + 1, run().gold());
    EXPECT_FALSE(on_board(coin));
    const double before = board_y();
    frames(2);
    EXPECT_NE(before, board_y()) << "she runs on";
    EXPECT_EQ("play", name_of(current()));
}

TEST_F(play_collision_test, she_turns_aside_from_a_tile_ahead_in_her_column_and_is_never_blocked) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    forget_first_contact();
    const int col = screen()->hero()->current_tile_x();
    // Two rows ahead instead of one leaves her an empty row in which to change column before
    // contact.
    ASSERT_NE(nullptr, lay_ahead(col, 1, 2));
    const std::uint32_t rows = run().dist();
    bool blocked = false;
    for (int i = 0; i < 300; ++i) {
        const double before = board_y();
        frames(1);
        // The flag stays set once raised, so a single frame without movement among the 300 fails
        // the test.
        blocked = blocked || before == board_y();
    }
    EXPECT_FALSE(blocked);
    EXPECT_NE(col, screen()->hero()->current_tile_x()) << "she changed column";
    // The count must rise by at least three, for instance from 10 to 13, which is more than the
    // two rows that lay between her and the tile.
    EXPECT_LT(rows + 2, run().dist());
    EXPECT_EQ("play", name_of(current()));
}

TEST_F(play_collision_test, a_transparent_tile_never_blocks_and_is_never_taken) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    forget_first_contact();
    std::vector<std::shared_ptr<obj::tile::tile>> bridge;
    // The whole width is laid, so she has to cross the row and cannot pass beside it.
    for (int col = 0; col < static_cast<int>(tile_enum::TILE_MAX_COL); ++col) bridge.push_back(lay_ahead(col, 102));
    obj::tile::tile* under_her = nullptr;
    for (int i = 0; i < 300 && !under_her; ++i) {
        const double before = board_y();
        frames(1);
        ASSERT_NE(before, board_y()) << "frame " << i;
        ASSERT_FALSE(util_state::did_hero_auto_move_prior_to_collision()) << "frame " << i;
        // This search does report the transparent tile under her, while the contact check answers
        // NO for it. Finding it proves she is really on the bridge when that answer is tested.
        under_her = screen()->find_collision_tile();
    }
    ASSERT_NE(nullptr, under_her) << "she reaches the bridge";
    EXPECT_EQ(102u, logic::tile::to_number(under_her->index()));
    EXPECT_EQ(enums::COLLISION_RESULT_NO, util_state::check_hero_collision(*screen()));
    for (const auto& each : bridge) EXPECT_TRUE(on_board(each));
}

TEST_F(play_collision_test, an_enemy_touching_her_ends_the_run_unless_the_board_stands) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    auto* hero = screen()->hero();
    auto* enemies = screen()->monster_list();
    // A player who knows the ball: its tip would pause the run.
    logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_MONSTER_BALL, false, false);
    ASSERT_TRUE(enemies->make_item(obj::monster::monster_enum::TYPE_BALL, hero->current_tile_x(),
                                   obj::monster::local_data::getInstance().get_data(obj::monster::monster_enum::TYPE_BALL),
                                   std::nullopt));
    // The newest enemy is the last in the list, which is why it is fetched right after it was
    // made.
    auto& ball = *enemies->data().back();
    // Its size comes with its animation.
    ASSERT_TRUE(frames_until([&] { return ball.rect().width > 0; }, 120));
    // Its box over the middle of her box against enemies.
    const auto stand_on_her = [&] {
        // The shift is the distance between the two box centres, added to the position, since
        // position and box corner may differ. With the ball at 100, its box from 90 and 40 wide,
        // and hers from 200 and 20 wide, x becomes 100 + 210 - 110 = 200.
        const rt::rect box = ball.rect();
        const rt::rect her = hero->rect_for_enemy_collision();
        ball.set_position(ball.x() + her.x + her.width / 2 - (box.x + box.width / 2),
                          ball.y() + her.y + her.height / 2 - (box.y + box.height / 2));
    };
    stand_on_her();
    // The overlap is proved first, so that the NO below can only come from the standing board and
    // not from a miss.
    ASSERT_NE(nullptr, enemies->check_collision(hero->rect_for_enemy_collision()));
    // With the board standing still she is not hit.
    const double speed = screen_physics().tile_velocity();
    screen_physics().set_tile_velocity(0);
    EXPECT_EQ(enums::COLLISION_RESULT_NO, util_state::check_hero_collision(*screen()));
    // No frame runs between the two checks. The ball and her box stay where they are, and the
    // speed is the only thing that differs.
    screen_physics().set_tile_velocity(speed);
    EXPECT_EQ(enums::COLLISION_RESULT_MONSTER, util_state::check_hero_collision(*screen()));

    // Without a shield the hit ends the run.
    EXPECT_EQ(&stages::game::state::game_end::state_end::getInstance(), current());
    EXPECT_EQ(static_cast<std::uint32_t>(enums::DEAD_REASON_MONSTER), run().dead_reason());
}

}  // namespace
