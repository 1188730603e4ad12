// The sandbox board drawn headless: scrolling rows with breaks, numbers
// and a strike in flight. The pictures are left in the build's screenshots
// folder for looking at.
#include <gtest/gtest.h>


#include "conf.h"
#include "logic/enums.h"
#include "obj/boss/boss.h"
#include "obj/boss/boss_list.h"
#include "obj/character/runaway/runaway.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/character/runaway/zizi.h"
#include "obj/tile/util_tile.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/game/tile/help_tile/container_highlight.h"
#include "stages/game/tile/help_tile/container_tile_guide.h"
#include "support/resource_dirs.h"
#include "runtime/display/image.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/util/util_tile_move.h"
#include "support/screenshot_file.h"

namespace {

using logic::tile::tile_enum;

class board_screenshot_test : public stages_test::board_fixture {
protected:
    board_screenshot_test() {
        // A single pixel stretched to 768 by 1366 fills the picture, and child index 0 puts it
        // behind what the fixture has already placed on the stage.
        auto backdrop = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFF3B2A4A)));
        backdrop->set_width(768);
        backdrop->set_height(1366);
        phone_.stage().add_child_at(backdrop, 0);
    }

    void save(const std::string& in_name) {
        kolu_test::save_screenshot(phone_.screenshot(), in_name);
    }
};

TEST_F(board_screenshot_test, rows_scrolling_with_breaks_numbers_and_a_strike) {
    set_chapter(R"({"tile": "1,1,1,1,1,1,0", "lock": 8, "special_tile": 10, "speed_start": 120,
                    "speed_end": 120, "dist": 10})");
    board_->set_y(logic::enums::tile_list_start_y());
    board_->set_ready();
    phone_.step_ms(150);
    run_frames(60);
    // Cells of rows 0 to 2 are used below, so the test stops here if the run has not yet built
    // enough rows.
    ASSERT_LE(7u, board_->tile_length());
    // Numbers and a strike already under way when three cells of row 2 break.
    score_effect_->make_effect({3, 2}, 300, board_->y(),
                               obj::tile::util_tile::get_tile_text_color(tile_enum::TILE_NORMAL_3));
    score_effect_->make_gold_effect({5, 1}, 12, board_->y());
    // The strike's target is worked out from the board's y at this moment, here column 1 of row 0.
    // Later frames scroll the rows, so an earlier y would put it off its cell.
    attack_effect_->make(0, obj::tile::util_tile::calc_real_pos(1, 0, static_cast<int>(board_->y())));
    run_frames(20);
    for (int col = 2; col < 5; ++col) {
        auto cell = grid().get_tile(col, 2);
        if (!cell) continue;
        // Columns 2, 3 and 4 break together as one line of three. The third argument is true for
        // the middle cell alone, so one call of the three differs. The rows come from the
        // chapter's tile list, hence the skip above for a cell that holds no tile.
        board_->break_tile(cell, tile_enum::BREAK_TYPE_3TILE, col == 3, tile_enum::TILE_COIN);
    }
    // Few enough frames that the break effects are still children of their layer. If they had run
    // out, the picture would show a plain gap, and the check below guards against that.
    run_frames(6);
    EXPECT_LT(0, tile_effect_->num_children());
    save("board_scrolling.png");
}

TEST_F(board_screenshot_test, a_four_line_breaking_and_a_swap_in_its_first_leg) {
    load_scores();
    board_->set_y(900);
    // Zero velocity and acceleration pin the board at y 900, so the frames below advance the swap
    // and the break without scrolling the rows.
    board_->util_physics().set_tile_velocity(0);
    board_->util_physics().set_tile_accel(0);
    using V = std::vector<std::uint32_t>;
    // Row 0 comes first and rows count upwards. Row 1 reads 1, 1, 0, 1 and the cell above its gap,
    // column 2 of row 2, holds a 1, so one move down makes a line of four in columns 0 to 3.
    lay({V{5, 4, 3, 2, 5, 4, 5}, V{1, 1, 0, 1, 2, 3, 4}, V{2, 3, 1, 4, 5, 2, 4}, V{3, 5, 4, 2, 1, 5, 3},
         V{4, 2, 5, 3, 2, 1, 5}, V{1, 4, 2, 5, 3, 4, 2}, V{5, 3, 1, 2, 4, 3, 1}});
    auto& moves = *board_->util_tile_move();
    // Arguments are the source column and row, then the target column and row, then the direction.
    // Going from row 2 to row 1 is a move to the bottom, because lower rows have smaller numbers.
    ASSERT_TRUE(moves.move(*board_, 2, 2, 2, 1, stages::game::tile::util::util_tile_move::MOVE_BOTTOM));
    // Landed, the line broken and its coins laid, the cell below waiting its 0.15 s.
    run_frames(13);
    save("board_four_break.png");
    ASSERT_TRUE(moves.move(*board_, 3, 5, 4, 5, stages::game::tile::util::util_tile_move::MOVE_RIGHT));
    run_frames(4);
    // A scale below 1 proves the swap is still under way after four frames. With more frames it
    // could have settled, and the picture would show an ordinary board.
    EXPECT_GT(1.0, grid().get_tile(4, 5)->scale_x());
    save("board_swap_leg.png");
}

// The figures and marks drawn from their skeleton packs, unpacked as the game unpacks them.
class figure_screenshot_test : public board_screenshot_test {
protected:
    figure_screenshot_test() {
        // The packs are unpacked into the cache folder first, and the resource address is then
        // pointed at that same folder, so skeletons asked for by path are found on disk. The slash
        // is added because paths are appended to the address.
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/matching/matching3.pack",
                                    "images/skeleton_anim/matching/highlight.pack",
                                    "images/skeleton_anim/monster/robot.pack", "images/skeleton_anim/pet/zizi_front.pack",
                                    "images/skeleton_anim/pet/zizi.pack", "images/skeleton_anim/pet/zizi_slow.pack",
                                    "images/skeleton_anim/pet/zizi_catch.pack"});
        conf::set_cdnurl(dirs_.cache().string() + "/");
        board_->set_y(900);
        board_->util_physics().set_tile_velocity(0);
        board_->util_physics().set_tile_accel(0);
        using V = std::vector<std::uint32_t>;
        lay({V{5, 4, 3, 2, 5, 4, 5}, V{1, 1, 2, 1, 3, 4, 2}, V{2, 3, 1, 4, 5, 2, 4}, V{3, 5, 4, 2, 1, 5, 3},
             V{4, 0, 0, 3, 3, 1, 5}, V{1, 4, 2, 5, 3, 4, 2}, V{5, 3, 1, 2, 4, 3, 1}, V{2, 1, 5, 3, 1, 2, 4}});
    }
    // Frames of the display with the skeleton clock running, the board held.
    void play_frames(int in_count) {
        for (int i = 0; i < in_count; ++i) {
            // The clock is advanced by hand before the frame is drawn, so the frame shows the new
            // pose. The board's update is not called here, which is what keeps the rows and the
            // marks in place.
            rt::skeleton_clock::main().advance_sec(1.0 / 60);
            phone_.frame();
        }
    }
    // A member is built before the constructor's body runs, so the cache folder is ready when the
    // packs are unpacked into it.
    kolu_test::resource_dirs dirs_;
};

TEST_F(figure_screenshot_test, guide_arrows_and_highlights_over_their_cells) {
    // Marks are given row first, then column, the reverse of the grid's column and row. This call
    // marks columns 0 and 1 of row 1.
    board_->container_highlight()->make(1, {{1, 0}, {1, 1}});
    board_->container_highlight()->make(6, {{6, 5}});
    board_->container_tile_guide()->make(1, {{1, 3, 1}});
    // The third number is the guide's type, which sets its arrow: here 1 points left, 6 right, 3
    // up and 4 down. {5, 6, 4} below is therefore a downward arrow at column 6 of row 5.
    board_->container_tile_guide()->make(4, {{4, 0, 6}});
    board_->container_tile_guide()->make(3, {{3, 2, 3}});
    board_->container_tile_guide()->make(5, {{5, 6, 4}});
    // The skeletons arrive some time after the marks are made, so loading has to finish before
    // frames are played or the picture would lack them.
    kolu_test::resource_dirs::settle();
    play_frames(10);
    EXPECT_EQ(4u, board_->container_tile_guide()->data_size());
    save("board_guides_highlights.png");
}

TEST_F(figure_screenshot_test, the_boss_sweeping_over_the_board_after_a_hit) {
    auto bosses = std::make_shared<obj::boss::boss_list>(stage_);
    phone_.stage().add_child(bosses);
    // The stage keeps a plain pointer while the shared pointer above owns the list. The board's
    // break handling can reach the boss once this is set.
    stage_.bosses = bosses.get();
    ASSERT_TRUE(bosses->make_item(0, 3));
    kolu_test::resource_dirs::settle();
    // Five seconds of updates in steps of 1/60 s bring the boss past its entrance before it is
    // placed by hand.
    for (int i = 0; i < 60 * 5; ++i) bosses->update(1.0 / 60);
    // In the middle of its sweep over column 3, row 5 of the board.
    bosses->current_item()->set_position(330, 430);
    const stages::game::tile::tile_list::cell_list hits{{3, 5}, {4, 4}, {3, 3}};
    // The list holds column and row pairs. The hit is sent through the board rather than straight
    // to the boss, so the hit points below check the whole route from a break to the boss.
    board_->do_after_tile_break(&hits);
    play_frames(8);
    EXPECT_EQ(17u, bosses->current_item()->hp());
    save("boss_sweep.png");
    bosses->clear();
}

TEST_F(figure_screenshot_test, the_runaway_slowed_beside_a_break_above_the_board) {
    auto runaways = std::make_shared<obj::character::runaway::runaway_list>(stage_);
    phone_.stage().add_child(runaways);
    stage_.runaways = runaways.get();
    ASSERT_TRUE(runaways->make_item(0));
    runaways->reset(2);
    kolu_test::resource_dirs::settle();
    // The broken cell, column 2 of row 5, has its corner at x 222, y 360, so this position puts
    // the figure right by it.
    runaways->current_item()->set_position(220, 300);
    const stages::game::tile::tile_list::cell_list hits{{2, 5}};
    EXPECT_TRUE(runaways->hurt_using_vec(&hits));
    play_frames(12);
    save("runaway_slowed.png");
    runaways->current_item()->set_position(420, 300);
    // The hurt state is lifted before the escape starts, so the second picture shows the figure
    // running rather than slowed.
    runaways->reset_hurt();
    runaways->set_escape();
    play_frames(12);
    save("runaway_running.png");
    runaways->clear();
    // The figure alone, as the world map and the story scenes show it: front, and caught.
    auto front = std::make_shared<obj::character::runaway::zizi>();
    auto caught = std::make_shared<obj::character::runaway::zizi>();
    front->set_position(200, 1100);
    caught->set_position(450, 1140);
    phone_.stage().add_child(front);
    phone_.stage().add_child(caught);
    kolu_test::resource_dirs::settle();
    // Both figures are of the same class and made alike. This call alone makes them differ, and
    // the other keeps the view it was built with.
    caught->set_view_catch();
    play_frames(6);
    save("zizi_front_and_caught.png");
    front->clear();
    caught->clear();
}

}  // namespace
