/*
 * Drives the board by hand: a test lays rows or lets update() make them, places the board with
 * set_y and reads back the grid, the containers and the calls recorded by the stage. It covers
 * rows made at the top and dropped at the bottom, the backup that a retry lays again, breaks of
 * single cells, and the state after clear(). Row 0 is the bottom row and each row above it lies
 * 108 px higher, so a drop lowers the row indices by one and board y by 108. Recorded calls pile
 * up until clear_calls(), which is why some tests empty them before the step they check.
 */
#include "stages/game/tile/tile_list.h"

#include <gtest/gtest.h>

#include "obj/tile/tile_kinds.h"
#include "stages/game/tile/backup_tiles.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/container/bomb_tiles.h"
#include "stages/game/tile/container/bridge_tiles.h"

namespace {

using logic::tile::tile_enum;
using V = std::vector<std::uint32_t>;
using calls = std::vector<std::vector<std::int64_t>>;

class tile_list_test : public stages_test::board_fixture {};

TEST_F(tile_list_test, set_ready_alone_makes_five_rows_thirty_ms_apart_each_with_a_step_of_distance) {
    board_->set_ready();
    std::vector<std::size_t> rows;
    // The steps end at 1, 31, 61, 91 and 121 ms, each just past the time of one row. The sixth, at
    // 151 ms, shows that no further row follows.
    for (int step = 0; step < 6; ++step) {
        phone_.step_ms(step == 0 ? 1 : 30);
        rows.push_back(board_->tile_length());
    }
    EXPECT_EQ((std::vector<std::size_t>{1, 2, 3, 4, 5, 5}), rows);
    // This builds five entries, each holding the single argument 1: one call of add_distance(1)
    // per row.
    EXPECT_EQ(calls(5, {1}), stage_.calls_named("add_distance"));
    // The start rows know no heroine column and lie one above the other.
    for (int row = 0; row < 5; ++row)
        for (const auto& cell : *grid().get_row(row))
            if (cell) {
                EXPECT_EQ(-108 * row, cell->y());
            }
}

TEST_F(tile_list_test, the_start_rows_die_with_clear_and_with_reset) {
    board_->set_ready();
    phone_.step_ms(1);
    // After 1 ms one row lies and four are still due. The reset must remove the first and cancel
    // the others, and 200 ms is longer than the 120 ms they would have needed.
    board_->reset();
    phone_.step_ms(200);
    EXPECT_EQ(0u, board_->tile_length());
    board_->set_ready();
    board_->clear();
    // Due after the board is gone: nothing may touch it (sanitizers watch).
    phone_.step_ms(200);
    EXPECT_EQ(0u, board_->tile_length());
}

TEST_F(tile_list_test, an_empty_grid_gets_a_row_in_the_same_frame_and_a_top_row_at_minus_118_gets_another) {
    // A time step of 0 adds no scroll, so whether a row is made depends only on the y the test has
    // set.
    board_->update(0);
    EXPECT_EQ(1u, board_->tile_length());
    EXPECT_EQ(calls(1, {1}), stage_.calls_named("add_distance"));

    // Board y -118: the top row (row 0) stands at -118, which is in view.
    board_->update(0);
    EXPECT_EQ(2u, board_->tile_length());
    // Row 1 stands at -226 now: no row, however many frames.
    board_->update(0);
    board_->update(0);
    EXPECT_EQ(2u, board_->tile_length());
    // One px short of -118 makes nothing; reaching it makes one row only.
    board_->set_y(-118 + 107);
    // Row 1 now stands at -11 - 108 = -119, one px too high.
    board_->update(0);
    EXPECT_EQ(2u, board_->tile_length());
    board_->set_y(-118 + 108);
    // At board y -10 row 1 reaches -118, so row 2 is made; it stands at -226 and asks for nothing
    // more.
    board_->update(0);
    EXPECT_EQ(3u, board_->tile_length());
}

TEST_F(tile_list_test, the_board_scrolls_at_the_chapters_speed_law) {
    board_->update(0);
    const double before = board_->y();
    // The speed is raised before the board moves: 100 + 10 * 0.5 = 105 px/s, then 105 * 0.5 = 52.5
    // px. Moving at the mean speed of 102.5 would fail the check.
    board_->update(0.5);
    // 100 px/s climbing by (200 - 100) / 10 px/s each second.
    EXPECT_NEAR(before + 105 * 0.5, board_->y(), 1e-9);
    EXPECT_NEAR(105, board_->util_physics().tile_velocity(), 1e-9);
}

TEST_F(tile_list_test, the_bottom_row_goes_at_the_line_and_everything_keeps_its_screen_place) {
    lay({V{1, 2, 3, 4, 5, 1, 2}, V{3, 4, 5, 1, 2, 3, 4}, V{5, 1, 2, 3, 4, 5, 1}});
    // The box, the bomb and the two bridges lie on different rows, so the drop is checked for each
    // container: rows 1 and 2 must become 0 and 1, and the bridge on row 0 must go.
    boxes().make(2, 1, tile_enum::TILE_SPECIAL_TILE);
    board_->container_bomb_tiles()->make(4, 2);
    board_->container_bridge_tiles()->make(0, 0, tile_enum::TILE_BRIDGE);
    board_->container_bridge_tiles()->make(1, 1, tile_enum::TILE_BRIDGE);
    auto survivor = grid().get_tile(3, 1);
    stage_.stand_in_heroine().tile_y = 1;
    // With the end reserved no row is made above.
    stage_.game_data().set_is_reserved_stage_end(true);

    board_->set_y(board_->out_of_sight() - 1);
    board_->update(0);
    EXPECT_EQ(3u, board_->tile_length()) << "one px before the line nothing goes";

    board_->set_y(board_->out_of_sight());
    // The screen position is taken after set_y and before the update. The drop lowers the row
    // index and board y together, 108 px each, so the two cancel out and the tile does not jump on
    // the screen.
    const rt::point seen = survivor->local_to_global({0, 0});
    stage_.clear_calls();
    board_->update(0);
    EXPECT_EQ(2u, board_->tile_length());
    EXPECT_DOUBLE_EQ(board_->out_of_sight() - 108, board_->y());
    EXPECT_EQ(survivor, grid().get_tile(3, 0));
    EXPECT_EQ(0, survivor->array_pos_y());
    EXPECT_EQ(seen.y, survivor->local_to_global({0, 0}).y);
    EXPECT_EQ(0, boxes().tiles().front()->array_pos_y());
    EXPECT_EQ(1, board_->container_bomb_tiles()->tiles().front()->array_pos_y());
    ASSERT_EQ(1u, board_->container_bridge_tiles()->tiles().size()) << "the dropped row took its bridge";
    EXPECT_EQ(0, board_->container_bridge_tiles()->tiles().front()->array_pos_y());
    // The heroine's row is an index into the same grid, so it has to fall with the rows, here from
    // 1 to 0.
    EXPECT_EQ(0, stage_.stand_in_heroine().tile_y);
    EXPECT_EQ(1, stage_.stand_in_heroine().auto_move_calls);
    // With the end reserved no row is made, and the dropped row adds distance.
    EXPECT_EQ(calls(1, {1}), stage_.calls_named("add_distance"));
    // Then the screen's end test runs, once per dropped row.
    ASSERT_FALSE(stage_.calls().empty());
    EXPECT_EQ("check_game_end", stage_.calls().back().name);
    EXPECT_EQ(1u, stage_.calls_named("check_game_end").size());
}

TEST_F(tile_list_test, has_bridge_checks_the_heroines_row_and_the_one_above_from_row_zero) {
    lay({V{1, 2, 3, 4, 5, 1, 2}, V{3, 4, 5, 1, 2, 3, 4}, V{5, 1, 2, 3, 4, 5, 1}});
    board_->container_bridge_tiles()->make(2, 1, tile_enum::TILE_BRIDGE);
    // A row below zero counts as row 0, so this call looks at rows 0 and 1 and finds the bridge on
    // row 1. Asked for row 2, the check looks only upward and finds nothing.
    EXPECT_TRUE(board_->has_bridge(2, -1));
    EXPECT_TRUE(board_->has_bridge(2, 0));
    EXPECT_TRUE(board_->has_bridge(2, 1));
    EXPECT_FALSE(board_->has_bridge(2, 2));
    EXPECT_FALSE(board_->has_bridge(3, 0));
    EXPECT_TRUE(board_->has_not_enable_move_tile(2, 1));
    // A cell that already has a bridge refuses a second one.
    EXPECT_FALSE(board_->container_bridge_tiles()->make(2, 1, tile_enum::TILE_BRIDGE));
}

TEST_F(tile_list_test, the_fifteen_newest_rows_are_kept_and_a_retry_lays_them_again_at_y_100) {
    // Twenty rows made while the board runs on, the early ones dropped past the heroine.
    std::vector<V> made;
    while (made.size() < 20) {
        const std::size_t before = stage_.calls_named("add_distance").size();
        board_->update(1.0 / 60);
        // The new row is read right after the update that made it. It is the last one even if the
        // bottom row went in the same frame.
        if (stage_.calls_named("add_distance").size() > before)
            made.push_back(row_at(static_cast<int>(board_->tile_length()) - 1));
        board_->set_y(board_->y() + 54);
    }
    // Of twenty rows the first five go, leaving rows 5 to 19 to compare with the fifteen kept.
    made.erase(made.begin(), made.begin() + 5);
    const auto& kept = board_->backup_tiles()->vec();
    ASSERT_EQ(15u, kept.size());
    ASSERT_EQ(15u, board_->backup_tiles()->special_tiles_vec().size());
    EXPECT_EQ(made, kept) << "the newest rows, also those already passed";

    // Emptying the calls here makes the last check speak of the retry alone.
    stage_.clear_calls();
    board_->retry(true);
    EXPECT_DOUBLE_EQ(100, board_->y());
    ASSERT_EQ(15u, board_->tile_length());
    // The oldest kept row becomes row 0, so the order from bottom to top survives the retry.
    for (int row = 0; row < 15; ++row) EXPECT_EQ(made[static_cast<std::size_t>(row)], row_at(row));
    EXPECT_EQ(15u, board_->backup_tiles()->vec().size()) << "the rebuilt board is kept again";
    EXPECT_TRUE(stage_.calls_named("add_distance").empty()) << "rebuilt rows add no distance";
}

TEST_F(tile_list_test, a_two_life_box_comes_back_with_two_lives_once_then_with_one) {
    lay({V{1, 2, 3, 4, 5, 1, 2}});
    boxes().make(3, 0, tile_enum::TILE_SPECIAL_TILEx2);
    // The row and its boxes are pushed as a pair, one box entry per column. The two lists are
    // matched by position, so pushing to only one would put boxes on the wrong rows.
    board_->backup_tiles()->push(grid().get_row(0));
    board_->backup_tiles()->push_special_tiles({tile_enum::TILE_NONE, tile_enum::TILE_NONE, tile_enum::TILE_NONE,
                                                tile_enum::TILE_SPECIAL_TILEx2, tile_enum::TILE_NONE,
                                                tile_enum::TILE_NONE, tile_enum::TILE_NONE});
    board_->retry(true);
    EXPECT_EQ(tile_enum::TILE_SPECIAL_TILEx2, boxes().get_tile(3, 0)->index());
    // The first retry keeps the board anew, now with the box down to one life, and the second one
    // lays that.
    board_->retry(true);
    EXPECT_EQ(tile_enum::TILE_SPECIAL_TILE, boxes().get_tile(3, 0)->index());
    EXPECT_TRUE(grid().get_tile(3, 0)->is_small());
}

TEST_F(tile_list_test, a_break_explodes_hits_the_cell_and_lays_bread_or_the_coin_asked_for) {
    set_chapter(R"({"tile": "1,1,1,1,1,0,0", "p_r": 100})");
    lay({V{1, 20, 34, 4, 5, 1, 2}});
    const int effects_before = tile_effect_->num_children();
    ASSERT_TRUE(board_->break_tile(grid().get_tile(0, 0), tile_enum::BREAK_TYPE_3TILE, true, tile_enum::TILE_COIN));
    EXPECT_EQ(26u, index_at(0, 0));
    EXPECT_EQ(effects_before + 1, tile_effect_->num_children());
    // A lock plays an extra explosion; a hidden lock leaves bread, no coin.
    board_->break_tile(grid().get_tile(1, 0), tile_enum::BREAK_TYPE_3TILE, false, tile_enum::TILE_COIN);
    // One explosion came from the first break and two from the lock, which makes three.
    EXPECT_EQ(effects_before + 3, tile_effect_->num_children());
    EXPECT_EQ(0u, index_at(1, 0));
    // Tile 34 leaves 115 although a coin was asked for, so the requested item is not used for
    // every kind.
    board_->break_tile(grid().get_tile(2, 0), tile_enum::BREAK_TYPE_3TILE, true, tile_enum::TILE_COIN);
    EXPECT_EQ(115u, index_at(2, 0));
    // A null tile is refused with false.
    EXPECT_FALSE(board_->break_tile(nullptr, 0, true, tile_enum::TILE_COIN));
}

TEST_F(tile_list_test, a_break_asking_for_a_coin_only_takes_one_life_of_a_box_and_the_creature_stays) {
    lay({V{1, 2, 3, 4, 5, 1, 2}});
    boxes().make(3, 0, tile_enum::TILE_SPECIAL_TILEx2);
    // Holding the tile itself lets the checks compare identity: the same creature must stay in the
    // cell, not a new one of the same kind.
    const auto boxed = grid().get_tile(3, 0);
    // The break counts as done even when only the box is hit. Three breaks are needed in all:
    // lives go from 2 to 1, then the box goes, then the creature.
    ASSERT_TRUE(board_->break_tile(boxed, tile_enum::BREAK_TYPE_3TILE, true, tile_enum::TILE_COIN));
    EXPECT_EQ(boxed, grid().get_tile(3, 0)) << "no coin, the creature stays";
    const auto* box = dynamic_cast<const obj::tile::tile_special_tile*>(boxes().get_tile(3, 0).get());
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1u, box->life()) << "one life gone";
    ASSERT_TRUE(board_->break_tile(boxed, tile_enum::BREAK_TYPE_3TILE, true, tile_enum::TILE_COIN));
    EXPECT_EQ(boxed, grid().get_tile(3, 0));
    EXPECT_EQ(nullptr, boxes().get_tile(3, 0)) << "the box is gone";
    ASSERT_TRUE(board_->break_tile(boxed, tile_enum::BREAK_TYPE_3TILE, true, tile_enum::TILE_COIN));
    EXPECT_EQ(26u, index_at(3, 0)) << "now the creature breaks and the coin comes";
}

TEST_F(tile_list_test, clear_leaves_an_unusable_but_safe_board) {
    lay({V{1, 2, 3, 4, 5, 1, 2}});
    board_->clear();
    EXPECT_EQ(0u, board_->tile_length());
    EXPECT_EQ(nullptr, board_->owner());
    // An empty grid would normally get a row in this very frame; after clear() the update must
    // make none.
    board_->update(1.0 / 60);
    EXPECT_EQ(0u, board_->tile_length());
}

}  // namespace
