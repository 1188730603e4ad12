// The tile in the heroine's way, looked for by the run controller on the
// sandbox board: her row and the row ahead, the column on her left first.
#include <gtest/gtest.h>

#include "stages/game/brain.h"
#include "stages/game/tile/board_fixture.h"

namespace {

using V = std::vector<std::uint32_t>;

class brain_collision_test : public stages_test::board_fixture {
protected:
    brain_collision_test() {
        board_->set_y(700);
        board_->util_physics().set_tile_velocity(0);
        board_->util_physics().set_tile_accel(0);
        // Bottom first: row 0 has tiles everywhere but columns 1 to 3.
        lay({V{1, 0, 0, 0, 2, 3, 4}, V{2, 3, 4, 5, 1, 2, 3}});
    }
    rt::rect cell(int in_col, int in_row) { return grid().get_tile(in_col, in_row)->rect(); }
    obj::tile::tile* tile_at(int in_col, int in_row) { return grid().get_tile(in_col, in_row).get(); }
    // The heroine in that cell with that contact box.
    obj::tile::tile* find(int in_col, int in_row, rt::rect in_body) {
        auto& her = stage_.stand_in_heroine();
        her.tile_x = in_col;
        her.tile_y = in_row;
        her.body = in_body;
        return controller_.find_collision_tile(&her, board_.get());
    }
    static rt::rect inset(rt::rect in_box, double in_by) {
        return {in_box.x + in_by, in_box.y + in_by, in_box.width - 2 * in_by, in_box.height - 2 * in_by};
    }

    stages::game::brain controller_;
};

TEST_F(brain_collision_test, her_own_row_comes_before_the_row_ahead_and_the_left_column_before_hers) {
    const rt::rect over_two_and_three_ahead{cell(2, 1).x + 10, cell(2, 1).y + 10, cell(2, 1).width, 20};
    EXPECT_EQ(tile_at(2, 1), find(3, 0, over_two_and_three_ahead)) << "left column first";
    EXPECT_EQ(tile_at(3, 1), find(3, 0, inset(cell(3, 1), 5)));
    // Reaching down into her own row's cell of column 4 is out of the scan: only columns 3 and 2.
    EXPECT_EQ(nullptr, find(3, 0, inset(cell(4, 0), 5)));
    rt::rect spanning{cell(4, 0).x + 5, cell(4, 1).y + 5, 20, cell(4, 0).bottom() - cell(4, 1).y - 10};
    EXPECT_EQ(tile_at(4, 0), find(4, 0, spanning)) << "her row before the row ahead";
}

TEST_F(brain_collision_test, column_zero_looks_at_its_own_column_only_and_touching_edges_do_not_count) {
    EXPECT_EQ(tile_at(0, 0), find(0, 0, inset(cell(0, 0), 5)));
    EXPECT_EQ(nullptr, find(0, 0, inset(cell(6, 0), 5)));
    const rt::rect beside{cell(0, 0).right(), cell(0, 0).y, 30, cell(0, 0).height};
    EXPECT_EQ(nullptr, find(1, 0, beside)) << "a box that only touches tile (0, 0)";
}

TEST_F(brain_collision_test, nothing_is_in_her_way_before_the_board_reaches_her_or_without_her_or_a_board) {
    EXPECT_EQ(nullptr, find(3, -1, inset(cell(3, 0 + 1), 5)));
    EXPECT_EQ(nullptr, controller_.find_collision_tile(nullptr, board_.get()));
    EXPECT_EQ(nullptr, controller_.find_collision_tile(&stage_.stand_in_heroine(), nullptr));
}

}  // namespace
