/*
 * Checks how the grid, the boxes over its tiles, the bomb marks and the mission counter act on one
 * another when tiles are made, hit and cleared. Tests lay rows from row 0 upwards, act through the
 * grid or a container, then read back the cells and the calls recorded by the stage. A hit meets
 * the box first and reaches the tile once the box is gone. Counting is a separate matter: it
 * depends on the missions set beforehand and on the way the tile was removed.
 */
#include "stages/game/tile/container/container_tiles.h"

#include <gtest/gtest.h>

#include "obj/tile/tile_kinds.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/container/bomb_tiles.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_get_item.h"
#include "stages/game/tile/container/special_tiles.h"

namespace {

using logic::tile::tile_enum;
using V = std::vector<std::uint32_t>;
using calls = std::vector<std::vector<std::int64_t>>;

class container_tiles_test : public stages_test::board_fixture {
protected:
    // Creature 3 is a mission tile of 9; the top bar shows its target.
    void set_mission() {
        set_missions(R"([{"i": 3, "c": 9}])");
        // The missions have to be set before this line, which reads the stage's target table. The
        // positions are refreshed last, because a collected tile flies to the place of its
        // counter.
        remain_group_->push_get_item_data(&stage_.game_data().clear_condition_tile_dic(), 0);
        remain_group_->refresh_pos(1);
    }
};

TEST_F(container_tiles_test, make_tile_refuses_taken_cells_and_rows_that_do_not_exist) {
    lay({V{1, 0, 0, 0, 0, 0, 0}});
    // Four refusals: a taken cell, a row above the single one laid, and columns 7 and -1 on either
    // side of the valid 0 to 6. A refusal gives null and leaves the existing tile as it was.
    EXPECT_EQ(nullptr, grid().make_tile(0, 0, tile_enum::TILE_NORMAL_2));
    EXPECT_EQ(nullptr, grid().make_tile(1, 1, tile_enum::TILE_NORMAL_2));
    EXPECT_EQ(nullptr, grid().make_tile(7, 0, tile_enum::TILE_NORMAL_2));
    EXPECT_EQ(nullptr, grid().make_tile(-1, 0, tile_enum::TILE_NORMAL_2));
    EXPECT_EQ(1u, index_at(0, 0));
    auto made = grid().make_tile(1, 0, tile_enum::TILE_NORMAL_2);
    ASSERT_TRUE(made);
    // A cell's left edge is 6 + 108 * column, so column 1 starts at 114.
    EXPECT_EQ(6 + 108, made->x());
    EXPECT_EQ(1, made->array_pos_x());
}

TEST_F(container_tiles_test, a_one_life_box_takes_the_first_hit_counted_as_a_box_and_the_tile_the_second) {
    set_missions(R"([{"i": 25, "c": 5}])");
    lay({V{1, 2, 3, 4, 5, 1, 2}});
    ASSERT_TRUE(boxes().make(2, 0, tile_enum::TILE_SPECIAL_TILE));
    auto tile = grid().get_tile(2, 0);
    EXPECT_TRUE(tile->is_small());
    // The result tells whether the tile itself went, not whether the hit did anything. Here the
    // box absorbs the hit and disappears, the tile returns to full size, and the answer is false.
    EXPECT_FALSE(grid().remove_tile(tile, true));
    EXPECT_EQ(nullptr, boxes().get_tile(2, 0));
    EXPECT_FALSE(tile->is_small());
    EXPECT_EQ(tile, grid().get_tile(2, 0));
    // One recorded call with kind 25 and amount 1. The box is counted under its own kind, not
    // under that of the creature beneath it.
    EXPECT_EQ(calls(1, {25, 1}), stage_.calls_named("add_get_tile_count"));
    EXPECT_TRUE(grid().remove_tile(tile, true));
    EXPECT_EQ(0u, index_at(2, 0));
}

TEST_F(container_tiles_test, a_total_removal_under_a_two_life_box_takes_three_hits_and_counts_nothing) {
    set_missions(R"([{"i": 25, "c": 5}, {"i": 3, "c": 5}])");
    lay({V{1, 2, 3, 4, 5, 1, 2}});
    ASSERT_TRUE(boxes().make(2, 0, tile_enum::TILE_SPECIAL_TILEx2));
    // Two lives of the box and one hit for the tile make three, all spent inside this one call.
    // Kinds 25 and 3 are both missions and counting is asked for, so an empty call list shows that
    // a total removal really skips the count.
    EXPECT_TRUE(grid().remove_tile_totally(grid().get_tile(2, 0), true));
    EXPECT_EQ(0u, index_at(2, 0));
    EXPECT_TRUE(boxes().tiles().empty());
    EXPECT_TRUE(stage_.calls_named("add_get_tile_count").empty());
}

TEST_F(container_tiles_test, boxes_need_a_tile_and_a_free_cell_and_bomb_marks_may_repeat) {
    lay({V{1, 0, 3, 4, 5, 1, 2}});
    // Column 1 is empty, so there is nothing to box. Column 0 takes one box and then refuses a
    // second, even of another kind.
    EXPECT_FALSE(boxes().make(1, 0, tile_enum::TILE_SPECIAL_TILE));
    EXPECT_TRUE(boxes().make(0, 0, tile_enum::TILE_SPECIAL_TILE));
    EXPECT_FALSE(boxes().make(0, 0, tile_enum::TILE_SPECIAL_TILEx2));
    EXPECT_TRUE(board_->container_bomb_tiles()->make(2, 0));
    EXPECT_TRUE(board_->container_bomb_tiles()->make(2, 0));
    EXPECT_EQ(2u, board_->container_bomb_tiles()->tiles().size());
    // A mark sits 10 further right than its cell's left edge: 6 + 216 + 10 = 232.
    EXPECT_EQ(6 + 2 * 108 + 10, board_->container_bomb_tiles()->tiles().front()->x());
}

TEST_F(container_tiles_test, a_mission_tile_counts_once_and_flies_to_its_target) {
    set_mission();
    lay({V{1, 2, 3, 4, 5, 1, 2}});
    const int flying = gain_item_effect_->num_children();
    EXPECT_TRUE(grid().remove_tile(grid().get_tile(2, 0), true));
    EXPECT_EQ(calls(1, {3, 1}), stage_.calls_named("add_get_tile_count"));
    EXPECT_EQ(flying + 1, gain_item_effect_->num_children());
    // Not a mission kind, or no count asked: nothing counted, nothing flies.
    grid().remove_tile(grid().get_tile(1, 0), true);
    grid().remove_tile(grid().get_tile(0, 0), false);
    EXPECT_EQ(1u, stage_.calls_named("add_get_tile_count").size());
    // The picture reaches the counter (plus its offset) and then goes.
    phone_.step_ms(1000);
    // After 1000 ms the picture is at its target but still a child of the layer. The further 400
    // ms below remove it, so arrival and removal are checked apart.
    const auto& picture = gain_item_effect_->children().back();
    EXPECT_NEAR(300 + remain_group_->get_items().front()->x() + 13, picture->x(), 0.5);
    phone_.step_ms(400);
    EXPECT_EQ(flying, gain_item_effect_->num_children());
}

TEST_F(container_tiles_test, the_screen_counts_leave_out_the_top_two_rows_and_the_blockers) {
    lay({V{1, 20, 21, 34, 0, 40, 2}, V{1, 1, 1, 1, 1, 1, 1}});
    EXPECT_EQ(0u, grid().get_screen_tile_count());
    EXPECT_EQ(0u, grid().get_screen_full_tile_count());
    // Laying again adds a row on top instead of replacing the board. Row 0 is now below the top
    // two rows and enters the counts, which were zero while it was one of them.
    lay({V{1, 1, 1, 1, 1, 1, 1}});
    // Row 0 only: creatures 1 and 2 count; the empty cell and the item count as cells.
    EXPECT_EQ(2u, grid().get_screen_tile_count());
    EXPECT_EQ(4u, grid().get_screen_full_tile_count());
    const auto kinds = grid().calc_normal_tile_count_in_screen();
    // The count by kind does include the top two rows: one creature 1 in row 0 and seven in each
    // of the other two make 15.
    EXPECT_EQ(15u, kinds.at(1));
    EXPECT_EQ(1u, kinds.at(2));
}

TEST_F(container_tiles_test, clear_row_with_effect_explodes_every_tile_and_counts_nothing) {
    set_mission();
    lay({V{1, 2, 3, 0, 0, 0, 0}});
    const int effects = tile_effect_->num_children();
    grid().clear_row(0, true);
    // The cells are emptied but the row itself stays, so the rows above keep their numbers.
    EXPECT_EQ(V(7, 0), row_at(0));
    // Three tiles give three effects, and the four empty cells give none. Creature 3 is a mission
    // tile, yet clearing its row does not count it.
    EXPECT_EQ(effects + 3, tile_effect_->num_children());
    EXPECT_TRUE(stage_.calls_named("add_get_tile_count").empty());
}

}  // namespace
