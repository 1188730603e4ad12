// The board with a boss and a runaway: a showing boss keeps rows coming
// past the reserved end, and the cells of breaks and of a magic-dice
// conversion hurt the boss and the runaway and take the marks away.
#include <gtest/gtest.h>

#include "obj/boss/boss.h"
#include "obj/boss/boss_enum.h"
#include "obj/boss/boss_list.h"
#include "obj/character/runaway/runaway.h"
#include "obj/character/runaway/runaway_list.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/help_tile/container_highlight.h"
#include "stages/game/tile/help_tile/container_tile_guide.h"

namespace {

using V = std::vector<std::uint32_t>;

// The stage gets raw pointers to the two lists, while the shared pointers here and the display
// tree keep them alive.
class tile_list_figures_test : public stages_test::board_fixture {
protected:
    tile_list_figures_test() {
        load_scores();
        bosses_ = std::make_shared<obj::boss::boss_list>(stage_);
        runaways_ = std::make_shared<obj::character::runaway::runaway_list>(stage_);
        phone_.stage().add_child(bosses_);
        phone_.stage().add_child(runaways_);
        stage_.bosses = bosses_.get();
        stage_.runaways = runaways_.get();
        // Start speed, end speed and acceleration all go to zero, so frames leave the board at the
        // y a test gives it and the figures stay over the cells chosen for them.
        board_->util_physics().set_tile_velocity(0);
        board_->util_physics().set_tile_velocity_end(0);
        board_->util_physics().set_tile_accel(0);
    }
    // This body runs before the members and the base fixture are destroyed, so the figures go
    // while the stage is still there.
    ~tile_list_figures_test() override {
        bosses_->clear();
        runaways_->clear();
    }
    std::shared_ptr<obj::boss::boss_list> bosses_;
    std::shared_ptr<obj::character::runaway::runaway_list> runaways_;
};

TEST_F(tile_list_figures_test, with_the_end_reserved_rows_come_only_while_a_boss_shows) {
    stage_.game_data().set_is_reserved_stage_end(true);
    // An empty grid normally gets a row in its first frame, so three frames without one show that
    // the reserved end holds rows back.
    run_frames(3);
    EXPECT_EQ(0u, board_->tile_length());
    ASSERT_TRUE(bosses_->make_item(obj::boss::boss_enum::TYPE_1, 2));
    run_frames(1);
    EXPECT_EQ(1u, board_->tile_length()) << "an empty grid gets its row at once";
    EXPECT_EQ(1u, stage_.calls_named("add_distance").size());
    bosses_->clear();
    run_frames(3);
    EXPECT_EQ(1u, board_->tile_length());
}

TEST_F(tile_list_figures_test, broken_cells_hurt_the_boss_and_the_runaway_standing_over_them) {
    // Row r has its top at 700 - 108 * r, so y 650 falls inside row 1, which spans 592 to 700.
    board_->set_y(700);
    ASSERT_TRUE(bosses_->make_item(obj::boss::boss_enum::TYPE_1, 0));
    ASSERT_TRUE(runaways_->make_item(0));
    // Over column 0, row 1 of the board (its top at screen y 592).
    bosses_->current_item()->set_position(0, 650);
    runaways_->current_item()->set_position(6, 650);
    // Cells are column, row pairs. Only {0, 1} lies under the figures; {1, 0} is one column to the
    // right and one row lower, so the boss loses a single point.
    const stages::game::tile::tile_list::cell_list broken{{0, 1}, {1, 0}};
    EXPECT_TRUE(board_->do_after_tile_break(&broken));
    EXPECT_EQ(19u, bosses_->current_item()->hp());
    EXPECT_TRUE(runaways_->current_item()->is_hurt());
    EXPECT_EQ(1u, stage_.help_calls().size());
    // An empty list returns false and leaves the boss's hp at 19.
    const stages::game::tile::tile_list::cell_list none;
    EXPECT_FALSE(board_->do_after_tile_break(&none));
    EXPECT_EQ(19u, bosses_->current_item()->hp());
}

TEST_F(tile_list_figures_test, a_conversion_hurts_the_boss_per_cell_the_runaway_once_and_clears_the_marks) {
    board_->set_y(700);
    // The ones fill columns 0 and 1 of both rows, which gives the conversion four cells.
    lay({V{1, 1, 2, 3, 4, 5, 2}, V{1, 1, 3, 4, 5, 2, 3}});
    ASSERT_TRUE(bosses_->make_item(obj::boss::boss_enum::TYPE_1, 0));
    ASSERT_TRUE(runaways_->make_item(0));
    bosses_->current_item()->set_position(0, 650);
    runaways_->current_item()->set_position(6, 650);
    // Both marks are put on cells holding ones, so the conversion has something to take away.
    board_->container_highlight()->make(1, {{1, 1}});
    board_->container_tile_guide()->make(0, {{0, 0, 2}});
    ASSERT_TRUE(board_->convert_same_type_to_empty_tile_start(logic::tile::tile_enum::TILE_NORMAL_1));
    // The conversion breaks its cells 500 ms after the start; 510 ms lands just past that.
    phone_.step_ms(510);
    EXPECT_EQ((V{26, 26, 2, 3, 4, 5, 2}), row_at(0));
    EXPECT_EQ(19u, bosses_->current_item()->hp()) << "its one-cell box, before its figure loaded, took one cell";
    EXPECT_TRUE(runaways_->current_item()->is_hurt());
    EXPECT_EQ(1u, stage_.help_calls().size()) << "four cells by the runaway hurt it once";
    EXPECT_EQ(0u, board_->container_highlight()->data_size());
    EXPECT_EQ(0u, board_->container_tile_guide()->data_size());
}

}  // namespace
