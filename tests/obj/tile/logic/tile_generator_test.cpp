/*
 * Generates board rows from small chapter descriptions and checks what lands in each cell. A test
 * sets the chapter, usually fixes the random seed, calls make_row once per row from the bottom up,
 * and reads creatures and walls with index_at and covering boxes with box_at. Properties that
 * depend on chance, such as having no line of three, are checked over many seeds or as rates
 * within bounds. Later rows depend on the rows already in tiles_, so clear_board must run before a
 * fresh board is built in the same test.
 */
#include "obj/tile/logic/tile_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "obj/tile/tile_board_fixture.h"
#include "obj/tile/tile_pool.h"
#include "runtime/core/loop.h"
#include "stages/game/chapter/chapter_manager.h"
#include "stages/game/fever/logic/local_data.h"

namespace {

using logic::tile::tile_enum;
using obj::wall::wall_row;

constexpr int COLS = tile_enum::TILE_MAX_COL;


class tile_generator_test : public obj_test::tile_board_fixture {
protected:
    void seed(std::uint64_t in_seed) { rt::loop::current().set_random(rt::random(in_seed)); }

    // Lines of three equal creatures across or up the board.
    int count_lines() const {
        // Looks only to the right and upwards from each cell, so every triple is counted once, at
        // its lowest or leftmost cell. A run of four equal creatures counts as two.
        int lines = 0;
        for (int row = 0; row < static_cast<int>(tiles_.size()); ++row)
            for (int col = 0; col < COLS; ++col) {
                const std::uint32_t kind = index_at(col, row);
                // Only creatures, 1 to 7, can form a line. Empty cells are 0, and walls such as
                // the lock, 20, may stand side by side.
                if (kind < 1 || 7 < kind) continue;
                if (col + 2 < COLS && index_at(col + 1, row) == kind && index_at(col + 2, row) == kind) ++lines;
                if (row + 2 < static_cast<int>(tiles_.size()) && index_at(col, row + 1) == kind &&
                    index_at(col, row + 2) == kind)
                    ++lines;
            }
        return lines;
    }
    // The grids are emptied together with the board's children; otherwise the next row would be
    // stacked on, and compared with, tiles that are no longer shown.
    void clear_board() {
        board_->remove_children();
        tiles_.clear();
        boxes_.clear();
    }
};

TEST_F(tile_generator_test, rows_never_complete_a_line_and_use_only_the_chapters_kinds) {
    struct chapter_case { const char* row; std::set<std::uint32_t> kinds; };
    // The n-th number of "tile" switches on kind n, so "0,1,1,1,1,0,1" allows 2, 3, 4, 5 and 7.
    // The third chapter also allows 20 for its locks, but no box number, since boxes are read
    // through box_at. The last one allows 0 because two kinds alone can leave a cell empty.
    for (const chapter_case& c :
         {chapter_case{R"({"tile": "1,1,1"})", {1, 2, 3}}, {R"({"tile": "0,1,1,1,1,0,1"})", {2, 3, 4, 5, 7}},
          {R"({"tile": "1,1,1,1,1,1,1", "lock": 10, "special_tile": 20, "sx2": 10})", {1, 2, 3, 4, 5, 6, 7, 20}},
          {R"({"tile": "1,0,0,1"})", {1, 4, 0}}}) {
        set_chapter(c.row);
        for (std::uint64_t run = 1; run <= 12; ++run) {
            seed(run);
            clear_board();
            // The second argument is the heroine's column; it runs through all seven columns so
            // that the result cannot hang on one position.
            for (int row = 0; row < 30; ++row) make_row(std::nullopt, row % COLS);
            EXPECT_EQ(0, count_lines()) << c.row << " seed " << run;
            for (int row = 0; row < 30; ++row)
                for (int col = 0; col < COLS; ++col)
                    EXPECT_TRUE(c.kinds.contains(index_at(col, row))) << c.row << ": " << index_at(col, row);
        }
    }
}

TEST_F(tile_generator_test, with_two_kinds_a_cell_both_would_complete_stays_empty) {
    // With two 1s to the left of a cell and two 2s below it, either kind would complete a line, so
    // the cell has to stay empty.
    set_chapter(R"({"tile": "1,1"})");
    int empty = 0;
    for (std::uint64_t run = 1; run <= 20; ++run) {
        seed(run);
        clear_board();
        for (int row = 0; row < 20; ++row) make_row();
        EXPECT_EQ(0, count_lines());
        for (int row = 0; row < 20; ++row)
            for (int col = 0; col < COLS; ++col) empty += 0 == index_at(col, row);
    }
    // Without this check the test would also pass if no such corner ever came up in the 2800
    // cells.
    EXPECT_LT(0, empty);
}

TEST_F(tile_generator_test, one_kind_fills_every_cell_and_no_kind_leaves_the_rows_empty) {
    // Only kind 6 is switched on. Here the rule against lines gives way, since keeping it would
    // leave gaps all over the board.
    set_chapter(R"({"tile": "0,0,0,0,0,1"})");
    for (int row = 0; row < 6; ++row) make_row();
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < COLS; ++col) EXPECT_EQ(6u, index_at(col, row));
    clear_board();
    set_chapter(R"({"tile": "0,0,0"})");
    for (int row = 0; row < 3; ++row)
        for (const auto& cell : make_row()) EXPECT_EQ(nullptr, cell);
}

TEST_F(tile_generator_test, locks_and_boxes_come_at_their_chances) {
    // Twenty runs of 40 rows make 5600 cells, enough for the measured rates to settle near the
    // chapter's chances.
    set_chapter(R"({"tile": "1,1,1,1,1,1,1", "lock": 8, "special_tile": 15})");
    int cells = 0, locks = 0, creatures = 0, boxes = 0;
    for (std::uint64_t run = 1; run <= 20; ++run) {
        seed(run);
        clear_board();
        for (int row = 0; row < 40; ++row) make_row();
        for (int row = 0; row < 40; ++row)
            for (int col = 0; col < COLS; ++col) {
                ++cells;
                locks += 20 == index_at(col, row);
                creatures += index_at(col, row) <= 7 && 0 < index_at(col, row);
                boxes += 25 == box_at(col, row);
            }
    }
    // The rule that keeps locks and boxes apart takes some chances away.
    const double lock_rate = static_cast<double>(locks) / cells;
    // A box lies over a creature, so its rate is taken over the creatures and not over all cells.
    const double box_rate = static_cast<double>(boxes) / creatures;
    // The upper bounds sit just above 8 and 15 in a hundred, while the lower ones leave room for
    // the chances lost to the spacing rule.
    EXPECT_GT(lock_rate, 0.04);
    EXPECT_LT(lock_rate, 0.085);
    EXPECT_GT(box_rate, 0.07);
    EXPECT_LT(box_rate, 0.155);
}

TEST_F(tile_generator_test, wall_codes_are_placed_as_written) {
    set_chapter(R"({"tile": "1,1,1,1,1"})");
    const auto& row = make_row(obj::wall::wall_data::parse_row("W,L,C,E,G2,D2,V"));
    // Read in step with the codes above: W gives 21, L 20, C 26, G2 110, D2 34 and V 30. E gives
    // 0, an empty cell with no tile object at all.
    const std::uint32_t expected[] = {21, 20, 26, 0, 110, 34, 30};
    for (int col = 0; col < COLS; ++col) EXPECT_EQ(expected[col], index_at(col, 0)) << col;
    EXPECT_EQ(nullptr, row[3]);
    // The help of a lock, a candy and a hidden lock is asked for once each tile.
    EXPECT_EQ((std::vector<logic::help::help_type>{logic::help::help_enum::TYPE_LOCK,
                                                   logic::help::help_enum::TYPE_CANDY,
                                                   logic::help::help_enum::TYPE_BREAD}),
              stage_.help_calls());

    // These codes combine a creature with a box. K2 is creature 2 under box 33, L4 is creature 4
    // under box 25, and T3 is creature 3 alone. S and R name only the box, 25 and 33, and N names
    // neither, so the chapter picks the creature.
    make_row(obj::wall::wall_data::parse_row("S,K2,L4,N,T3,R,"));
    EXPECT_EQ(25u, box_at(0, 1));
    EXPECT_EQ(2u, index_at(1, 1));
    EXPECT_EQ(33u, box_at(1, 1));
    EXPECT_EQ(4u, index_at(2, 1));
    EXPECT_EQ(25u, box_at(2, 1));
    EXPECT_EQ(0u, box_at(3, 1));
    EXPECT_EQ(3u, index_at(4, 1));
    EXPECT_EQ(33u, box_at(5, 1));
    EXPECT_EQ(logic::tile::to_tile_index(33), last_box_);
    for (int col = 0; col < 6; ++col) EXPECT_TRUE(0 < index_at(col, 1) && index_at(col, 1) <= 5) << col;
    // A short wall row leaves its last cell to the chapter.
    EXPECT_EQ(0u, box_at(6, 1));
}

TEST_F(tile_generator_test, a_preset_creature_that_would_complete_a_line_is_drawn_again) {
    set_chapter(R"({"tile": "1,1,1,1,1"})");
    for (std::uint64_t run = 1; run <= 10; ++run) {
        seed(run);
        clear_board();
        // The first two cells keep the 3 that was asked for. The third would complete a line, so
        // it gets another kind, and the wall row yields to the rule.
        make_row(obj::wall::wall_data::parse_row("T3,T3,T3,T3,T3,T3,T3"));
        EXPECT_EQ(3u, index_at(0, 0));
        EXPECT_EQ(3u, index_at(1, 0));
        EXPECT_NE(3u, index_at(2, 0));
        EXPECT_EQ(0, count_lines());
    }
}

TEST_F(tile_generator_test, wall_items_come_only_within_the_chapters_quota) {
    // With a quota of 0 each G falls back to an ordinary creature of the chapter.
    set_chapter(R"({"tile": "1,1,1,1,1", "count": 0})");
    auto& quota = stages::game::chapter::chapter_manager::getInstance();
    ASSERT_TRUE(quota.set_chapter_item_info(&chapter_.item_data(), 7));
    make_row(obj::wall::wall_data::parse_row("G,G,G,G,G,G,G"));
    for (int col = 0; col < COLS; ++col) EXPECT_TRUE(index_at(col, 0) <= 5 && 0 < index_at(col, 0));
    stages::game::chapter::chapter_data two;
    two.load(rt::json_value::parse(R"({"count": 2})"));
    ASSERT_TRUE(quota.set_chapter_item_info(&two.item_data(), 2));
    // Column 0 uses the first of the two items and column 1 the second, so the five codes after
    // them find the quota spent and the count stays at 2.
    make_row(obj::wall::wall_data::parse_row("G,M1,G,G,G,G,G"));
    EXPECT_EQ(43u, index_at(0, 1));
    EXPECT_EQ(23u, index_at(1, 1));
    EXPECT_EQ(2u, quota.item_info().used_item_count());
}

TEST_F(tile_generator_test, a_due_magic_dice_takes_one_free_cell_and_is_popped) {
    set_chapter(R"({"tile": "1,1,1,1,1"})");
    // The queued row number is read back as -1 once the dice has been made and the queue is empty.
    stage_.game_data().push_magic_dice_row(5);
    make_row(std::nullopt, -1, true);
    int dice = 0;
    for (int col = 0; col < COLS; ++col) dice += 23 == index_at(col, 0);
    EXPECT_EQ(1, dice);
    EXPECT_EQ(-1, stage_.game_data().get_magic_dice_row());
    // Where the drawn column holds codes no dice is made, and the dice keeps waiting.
    stage_.game_data().push_magic_dice_row(9);
    // Every column holds a code, so whichever one is drawn is taken.
    make_row(obj::wall::wall_data::parse_row("W,W,W,W,W,W,W"), -1, true);
    EXPECT_EQ(9, stage_.game_data().get_magic_dice_row());
}

TEST_F(tile_generator_test, in_fever_cells_turn_into_coins_by_the_fever_row) {
    ASSERT_EQ(report::loaded, load(stages::game::fever::logic::local_data::getInstance(),
                                   stages::game::fever::logic::local_data::FILENAME,
                                   R"([{"kc": 0, "cp": 10, "tp": 0}])"));
    set_chapter(R"({"tile": "1,1,1,1,1"})");
    stage_.stand_in().fever_mode = true;
    int cells = 0, kings = 0, pots = 0, boxes = 0;
    for (int row = 0; row < 200; ++row) {
        // Odd rows are built from codes and even rows from the chapter alone, so both ways of
        // filling a cell go through the coin draw.
        const auto& made = make_row(row % 2 ? std::optional<wall_row>(obj::wall::wall_data::parse_row("T1,T2,T3,T4,T5,N,S")) : std::nullopt);
        for (const auto& cell : made) {
            ++cells;
            kings += tile_enum::TILE_KING_COIN == cell->index();
            pots += tile_enum::TILE_COIN_SET == cell->index();
            boxes += tile_enum::TILE_COIN_BOX == cell->index();
            // Not every tile has a clip, so the fever playing speed of 36 is checked only where
            // there is one.
            if (cell->current_clip()) {
                EXPECT_DOUBLE_EQ(36, cell->current_clip()->fps());
            }
        }
    }
    // A draw of 0 gives a king coin, 1 to 10 a coin pot, and coded cells turn too.
    EXPECT_NEAR(0.01, static_cast<double>(kings) / cells, 0.006);
    EXPECT_NEAR(0.10, static_cast<double>(pots) / cells, 0.03);
    EXPECT_EQ(0, boxes);
}

TEST_F(tile_generator_test, an_automatic_lock_waits_for_seven_rows_and_stands_in_the_heroines_column) {
    // The chapter gives no "lock" chance, so a 20 in these rows can only be the automatic lock.
    set_chapter(R"({"tile": "1,1,1,1,1", "lock_auto_show": true})");
    for (int row = 0; row < 7; ++row) {
        make_row(std::nullopt, 3);
        EXPECT_NE(20u, index_at(3, row)) << row;
    }
    make_row(std::nullopt, 3);
    EXPECT_EQ(20u, index_at(3, 7));
    // Not again while that lock stands in the column.
    make_row(std::nullopt, 3);
    EXPECT_NE(20u, index_at(3, 8));
}

TEST_F(tile_generator_test, given_tiles_are_reused_from_the_pool) {
    // The pool is set up once; a second call is refused and leaves the waiting tiles as they are.
    ASSERT_TRUE(generator().init_pool(*board_));
    EXPECT_FALSE(generator().init_pool(*board_));
    set_chapter(R"({"tile": "1,1,1,1,1,1,1"})");
    // Counted after the pool is filled, so any child added from here on would be a tile made anew.
    const int before = board_->num_children();
    for (int row = 0; row < 5; ++row) make_row();
    // 35 creatures, all from the 70 waiting: the board made none.
    EXPECT_EQ(before, board_->num_children());
    for (const auto& row : tiles_)
        for (const auto& cell : row) {
            EXPECT_TRUE(cell->visible());
            EXPECT_TRUE(generator().remove_tile(cell));
        }
    std::size_t waiting = 0;
    // The kinds drawn differ in number, so only the total over all seven is checked: the 35
    // returned tiles join the 35 still waiting.
    for (std::uint32_t kind = 1; kind <= 7; ++kind) waiting += generator().pool()->waiting(logic::tile::to_tile_index(kind));
    EXPECT_EQ(70u, waiting);
    // A king coin is not a pooled kind, so remove_tile reports false for it, unlike for the
    // creatures above.
    auto coin = generator().make_tile_at_tile_list(tile_enum::TILE_KING_COIN, *board_);
    EXPECT_FALSE(generator().remove_tile(coin));
    EXPECT_TRUE(generator().clear_pool());
    EXPECT_FALSE(generator().clear_pool());
}

}  // namespace
