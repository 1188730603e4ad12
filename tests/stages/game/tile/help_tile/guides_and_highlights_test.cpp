// Guide arrows and highlights on the sandbox board: which moves a guide
// allows, the follow-up of a two-step guide, what takes the marks away, how
// they follow the rows down, and how they come with a wall pattern's rows.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "conf.h"
#include "logic/game/game_manager.h"
#include "logic/table_file_fixture.h"
#include "obj/wall/local_data.h"
#include "runtime/skeleton/armature.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/help_tile/container_highlight.h"
#include "stages/game/tile/help_tile/container_tile_guide.h"
#include "stages/game/tile/util/util_tile_list_touch.h"
#include "stages/game/tile/util/util_tile_move.h"
#include "support/resource_dirs.h"
#include "ui/util/skeleton/armature_set.h"

namespace {

using stages::game::tile::help_tile::tile_guide;
using V = std::vector<std::uint32_t>;

class guides_and_highlights_test : public stages_test::board_fixture {
protected:
    guides_and_highlights_test() {
        board_->set_y(700);
        // The end velocity is zeroed as well as the current one, so the board has no speed to pick
        // up and stays at y 700, which the positions in these tests rely on.
        board_->util_physics().set_tile_velocity(0);
        board_->util_physics().set_tile_velocity_end(0);
        board_->util_physics().set_tile_accel(0);
        // Three rows in which no move lines up three.
        lay({V{1, 2, 3, 4, 5, 1, 2}, V{3, 4, 5, 1, 2, 3, 4}, V{5, 1, 2, 3, 4, 5, 1}});
    }
    stages::game::tile::help_tile::container_tile_guide& guides() { return *board_->container_tile_guide(); }
    stages::game::tile::help_tile::container_highlight& highlights() { return *board_->container_highlight(); }
    void guide(std::uint32_t in_type, int in_col, int in_row) {
        // Takes the column before the row like the grid does, and swaps them for the container,
        // whose entries start with the row.
        guides().make(in_row, {{static_cast<std::uint32_t>(in_row), static_cast<std::uint32_t>(in_col), in_type}});
    }
    bool move(int in_col, int in_row, int in_to_col, int in_to_row) {
        // Directions are 1 left, 2 right, 3 up and 4 down. Rows count upwards, so (4, 2) to (4, 1)
        // gives 4. A column difference is looked at first, so the row matters just for moves
        // within one column.
        std::uint32_t dir = in_to_col > in_col ? 2 : in_to_col < in_col ? 1 : in_to_row > in_row ? 3 : 4;
        const bool moved = board_->util_tile_move()->move(*board_, in_col, in_row, in_to_col, in_to_row, dir);
        // The frames let an accepted swap finish, so callers find the tiles in their final cells.
        // The answer was taken before them and tells whether the move was accepted.
        run_frames(20);
        return moved;
    }
};

TEST_F(guides_and_highlights_test, a_guide_allows_only_its_own_way_and_a_two_step_guide_leaves_its_second_step) {
    struct guide_case {
        const char* name;
        std::uint32_t type;
        int col, row;
        int from_col, from_row, to_col, to_row;
        bool moves;
        // The guide left after the move: type, column, row; none when no guide is left.
        std::optional<std::array<int, 3>> left;
    };
    // Types 1 to 4 ask for one step left, right, up or down. Types 5 to 8 ask for two steps the
    // same ways, and the guide left after the first step has the type less 4: type 6 at column 2
    // moved right becomes type 2 at column 3.
    const std::vector<guide_case> cases = {
        {"type 6 moved right leaves a type 2 one cell right", 6, 2, 1, 2, 1, 3, 1, true, {{2, 3, 1}}},
        {"type 6 moved left is refused", 6, 2, 1, 2, 1, 1, 1, false, {{6, 2, 1}}},
        {"type 6 moved up is refused", 6, 2, 1, 2, 1, 2, 2, false, {{6, 2, 1}}},
        {"type 8 moved down leaves a type 4 one row lower", 8, 4, 2, 4, 2, 4, 1, true, {{4, 4, 1}}},
        {"type 7 moved up leaves a type 3 one row higher", 7, 4, 1, 4, 1, 4, 2, true, {{3, 4, 2}}},
        {"type 5 moved left leaves a type 1 one cell left", 5, 3, 0, 3, 0, 2, 0, true, {{1, 2, 0}}},
        {"a one-step guide obeyed is gone", 2, 2, 1, 2, 1, 3, 1, true, std::nullopt},
        {"a swipe from a plain cell into a guided one is refused", 2, 2, 1, 1, 1, 2, 1, false, {{2, 2, 1}}},
        {"a swipe between plain cells ignores the guide", 2, 2, 1, 5, 1, 5, 2, true, {{2, 2, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused move leaves its guide standing, so the guides are cleared before the next case
        // adds its own.
        guides().clear();
        guide(c.type, c.col, c.row);
        // The tile is remembered by pointer, because comparing creature numbers could not tell a
        // moved tile from another of the same kind.
        auto moved_tile = grid().get_tile(c.from_col, c.from_row);
        EXPECT_EQ(c.moves, move(c.from_col, c.from_row, c.to_col, c.to_row));
        EXPECT_EQ(c.moves, moved_tile == grid().get_tile(c.to_col, c.to_row));
        if (!c.left) {
            EXPECT_EQ(0u, guides().data_size());
            continue;
        }
        ASSERT_EQ(1u, guides().data_size());
        const tile_guide& left = *guides().views().front();
        EXPECT_EQ(static_cast<std::uint32_t>((*c.left)[0]), left.type());
        EXPECT_EQ((*c.left)[1], left.tile_x());
        EXPECT_EQ((*c.left)[2], left.tile_y());
        // A guide's position is relative to the board, with row 0 at y 0 and higher rows at
        // negative y. Column 3 of row 1 lies at x 330, y -108.
        EXPECT_EQ(6 + 108 * left.tile_x(), left.x());
        EXPECT_EQ(-108 * left.tile_y(), left.y());
        // The check applies to two-step guides that were obeyed. A one-step guide can also remain
        // after an accepted move, when that move was made elsewhere, as in the last case.
        if (c.moves && c.type >= 5) {
            EXPECT_EQ(moved_tile->index(), left.tile_index()) << "the second step guides the same creature";
        }
        // Put the board back for the next case.
        if (c.moves) move(c.to_col, c.to_row, c.from_col, c.from_row);
    }
}

TEST_F(guides_and_highlights_test, a_guide_takes_the_creature_under_it_and_its_direction_from_its_type) {
    // Entries are row, column, type. Column 0 of row 1 holds creature 3, hence the texture name
    // below, and type 9 has no direction of its own.
    guides().make(1, {{1, 0, 3}, {1, 6, 9}});
    guides().make(0, {{0, 2, 4}});
    // Emptying the cell through the grid does not take away the guide already on it, so the next
    // guide shares the cell with it and four are expected in all. The older one keeps the creature
    // it was made with.
    grid().remove_tile_totally_by_index(2, 0, false);
    guides().make(0, {{0, 2, 1}});
    ASSERT_EQ(4u, guides().data_size());
    const auto& made = guides().views();
    EXPECT_EQ(3u, made[0]->dir());
    EXPECT_EQ("up", made[0]->ani_name());
    EXPECT_EQ("tile3", made[0]->tile_texture_name());
    EXPECT_EQ(0u, made[1]->dir()) << "an unknown type points nowhere";
    EXPECT_EQ("", made[1]->ani_name());
    EXPECT_EQ("down", made[2]->ani_name());
    EXPECT_EQ("tile3", made[2]->tile_texture_name());
    EXPECT_EQ("", made[3]->tile_texture_name()) << "an empty cell still gets its guide, without a creature";
    // An empty list makes nothing and reports false.
    EXPECT_FALSE(guides().make(0, {}));
}

TEST_F(guides_and_highlights_test, breaks_and_emptied_cells_take_the_marks_away_for_good) {
    highlights().make(1, {{1, 2}, {1, 2}, {1, 4}});
    guide(2, 4, 1);
    // Broken cells are column then row, whereas the marks above were given row first, so {2, 1}
    // here is the same cell as {1, 2} there.
    const stages::game::tile::tile_list::cell_list broken{{2, 1}, {4, 1}};
    EXPECT_TRUE(board_->do_after_tile_break(&broken));
    // Three highlights were made. The break takes one at column 2 and the one at column 4, which
    // leaves the duplicate for the direct call below.
    EXPECT_EQ(1u, highlights().data_size()) << "two entries for one cell make two highlights; a break takes one";
    EXPECT_EQ(0u, guides().data_size());
    EXPECT_TRUE(board_->check_break_help_tile(2, 1));
    EXPECT_EQ(0u, highlights().data_size());
    EXPECT_TRUE(board_->check_break_help_tile(2, 1)) << "an empty cell is no failure";
    // A tile moved into the cell later brings nothing back.
    move(2, 2, 2, 1);
    EXPECT_EQ(0u, highlights().data_size());
    EXPECT_EQ(nullptr, highlights().find_tile_using_array_y(1));

    highlights().make(0, {{0, 3}});
    move(3, 0, 2, 0);
    EXPECT_EQ(0u, highlights().data_size()) << "moving its tile away takes a highlight with it";
}

TEST_F(guides_and_highlights_test, marks_of_the_dropped_row_go_and_the_others_move_down_one_row) {
    highlights().make(0, {{0, 1}});
    highlights().make(2, {{2, 5}});
    guide(3, 3, 0);
    guide(1, 6, 1);
    // The board is put at the height where its lowest row is dropped, and the update below then
    // does the drop.
    board_->set_y(board_->out_of_sight());
    // Recorded after the board is placed and before the row goes. The drop renumbers the mark from
    // row 2 to row 1 and so changes its own y; the board's y has to change by the opposite amount
    // for the sum to stay equal.
    const double screen_y = board_->y() + highlights().views().back()->y();
    // A time step of zero keeps scrolling out of the result, so what changes is due to the row
    // drop.
    board_->update(0);
    ASSERT_EQ(1u, highlights().data_size());
    EXPECT_EQ(1, highlights().views()[0]->tile_y());
    EXPECT_EQ(screen_y, board_->y() + highlights().views()[0]->y()) << "it keeps its place on screen";
    ASSERT_EQ(1u, guides().data_size());
    EXPECT_EQ(0, guides().views()[0]->tile_y());
    EXPECT_EQ(0, guides().views()[0]->y());
    // Looked up by column and row: the guide made at column 6 of row 1 is now found at row 0.
    EXPECT_NE(nullptr, guides().get_tile(6, 0));
}

TEST_F(guides_and_highlights_test, nothing_is_made_in_the_tile_breaker_run_and_a_reset_clears_everything) {
    stage_.stand_in().tile_breaker_mode = true;
    EXPECT_FALSE(highlights().make(1, {{1, 2}}));
    EXPECT_FALSE(guides().make(1, {{1, 2, 2}}));
    EXPECT_EQ(0u, highlights().data_size() + guides().data_size());
    // The mode is switched off again before the marks are made, since otherwise the reset would
    // have nothing to clear and the last check would pass for no reason.
    stage_.stand_in().tile_breaker_mode = false;
    highlights().make(1, {{1, 2}});
    guide(2, 3, 1);
    board_->reset();
    EXPECT_EQ(0u, highlights().data_size() + guides().data_size());
}

TEST_F(guides_and_highlights_test, a_drag_never_enters_a_guided_cell_and_a_guided_tile_is_dragged_only_its_way) {
    guide(4, 2, 2);
    auto& touch = *board_->util_tile_list_touch();
    // The frame calculator is started before the first update_fps call in the loop below.
    logic::game::game_manager::getInstance().init_frame_calculator();
    board_->add_touch_event();
    // Hides the fixture's own run_frames within this test, because these frames also have to
    // advance the game manager's frame timing ahead of the board's update.
    const auto run_frames = [this](int in_count) {
        for (int i = 0; i < in_count; ++i) {
            logic::game::game_manager::getInstance().update_fps();
            board_->update(1.0 / 60);
            phone_.frame();
        }
    };
    // Gives the centre of a cell on screen: column 1 of row 2 is at x 6 + 108 + 54 = 168 and y 700
    // - 216 + 54 = 538.
    const auto cx = [](int in_col) { return 6 + 108 * in_col + 54.0; };
    const auto cy = [](int in_row) { return 700 - 108 * in_row + 54.0; };
    // Tap, then press again within 0.3 s: the tile is grabbed.
    const auto grab = [&](int in_col, int in_row) {
        phone_.app().pointer_down(cx(in_col), cy(in_row));
        phone_.app().pointer_up(cx(in_col), cy(in_row));
        // Two frames between the taps stay well inside the 0.3 s, and the twelve after the second
        // press hold the pointer down for 0.2 s so that the grab can take effect.
        run_frames(2);
        phone_.app().pointer_down(cx(in_col), cy(in_row));
        run_frames(12);
    };
    auto plain = grid().get_tile(1, 2);
    grab(1, 2);
    ASSERT_TRUE(touch.is_drag_mode());
    phone_.app().pointer_move(cx(2), cy(2), true);
    run_frames(1);
    EXPECT_FALSE(touch.is_drag_mode()) << "the guided cell refuses the drag";
    EXPECT_EQ(plain, grid().get_tile(1, 2));
    phone_.app().pointer_up(cx(2), cy(2));
    // Half a second passes, longer than the double tap allows, so the next grab begins with a
    // fresh first tap.
    run_frames(30);

    auto guided = grid().get_tile(2, 2);
    grab(2, 2);
    ASSERT_TRUE(touch.is_drag_mode());
    // The guide points down, so a drag to the right must be refused although the cell there has no
    // guide.
    phone_.app().pointer_move(cx(3), cy(2), true);
    run_frames(1);
    EXPECT_EQ(guided, grid().get_tile(2, 2)) << "a guide pointing down lets the tile go nowhere else";
    EXPECT_EQ(1u, guides().data_size());
}

TEST_F(guides_and_highlights_test, the_guide_that_holds_the_board_is_the_nearest_above_the_heroine_within_reach) {
    auto& hero = stage_.stand_in_heroine();
    struct near_case {
        const char* name;
        double hero_y;
        int hero_row;
        std::vector<int> guide_rows;
        int expected_row;  // -1: none
    };
    // Board y 700: row r's top lies at 700 - 108 r.
    const std::vector<near_case> cases = {
        {"a guide on the row above, the heroine within 324 of row 0", 900, 0, {1}, 1},
        {"the nearest of two counts", 900, 0, {2, 1}, 1},
        {"a guide two rows up lies 416 above her: too far", 900, 0, {2}, -1},
        {"row 0 more than 324 above her", 1025, 0, {1}, -1},
        {"a guide on her own row does not hold the board", 900, 1, {1}, -1},
        {"no guide", 900, 0, {}, -1},
    };
    // Row 1's top is at 592, 308 above a heroine at 900, while row 2's is at 484, 416 above her.
    // At 1025 she is 325 below row 0, just out of reach. The second case makes the farther guide
    // first, so taking the first one found would fail. The fifth keeps the 308 but puts her on the
    // guide's own row, which shows that height alone does not decide.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        guides().clear();
        for (int row : c.guide_rows) guide(2, 3, row);
        hero.pos_y = c.hero_y;
        // Her height and her row are set separately; neither is worked out from the other here, so
        // a case can vary one alone.
        hero.tile_y = c.hero_row;
        const tile_guide* found = board_->find_stop_near_guide();
        EXPECT_EQ(c.expected_row, found ? found->tile_y() : -1);
    }
}

// The guides' art: a guide hidden when its animation arrives shows its creature once shown.
class guide_art_test : public guides_and_highlights_test {
protected:
    guide_art_test() {
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/matching/matching3.pack",
                                    "images/skeleton_anim/matching/highlight.pack"});
        // Set after unpacking, so that the skeletons the guides ask for are found in the cache
        // folder.
        conf::set_cdnurl(dirs_.cache().string() + "/");
    }
    static std::shared_ptr<rt::display_object> tile_picture(const tile_guide& in_guide) {
        // Reads the picture now hanging on the creature's bone. It needs a loaded armature, so
        // tests call it after settling.
        return in_guide.armature_set()->armature()->bone(tile_guide::BONE_TILE)->display();
    }
    kolu_test::resource_dirs dirs_;
};

TEST_F(guide_art_test, a_shown_guide_wears_its_creature_and_loops_and_a_hidden_one_wears_it_once_shown) {
    guides().make(1, {{1, 1, 4}});
    auto& shown = *guides().views().back();
    guides().make(1, {{1, 2, 6}});
    auto& hidden = *guides().views().back();
    // As the board tutorial hides new guides.
    hidden.hide();
    highlights().make(1, {{1, 5}});
    kolu_test::resource_dirs::settle();
    ASSERT_TRUE(shown.armature_set() && shown.armature_set()->armature());
    ASSERT_TRUE(hidden.armature_set() && hidden.armature_set()->armature());
    EXPECT_TRUE(shown.armature_set()->is_playing());
    EXPECT_EQ("down", shown.armature_set()->ani_name());
    EXPECT_FALSE(hidden.armature_set()->is_playing());
    // While hidden, the guide still wears the picture that came with the skeleton. Holding it here
    // keeps that object alive, so the pointer comparisons below cannot be fooled by a reused
    // address.
    const auto authored = tile_picture(hidden);
    EXPECT_NE(authored, tile_picture(shown)) << "the shown guide wears its own creature";

    hidden.show_by_current_state();
    EXPECT_TRUE(hidden.visible());
    EXPECT_TRUE(hidden.armature_set()->is_playing());
    // Type 6 is a two-step guide, and its arrow points the way of its first step.
    EXPECT_EQ("right", hidden.armature_set()->ani_name());
    EXPECT_NE(authored, tile_picture(hidden)) << "and so does the hidden one once shown";

    // The arrow keeps pointing: a finished round starts again.
    rt::skeleton_clock::main().advance_sec(30 / 24.0);
    EXPECT_TRUE(shown.armature_set()->is_playing());
    EXPECT_TRUE(highlights().views().back()->armature_set()->is_playing());
}

TEST_F(guide_art_test, a_guide_cleared_before_its_animation_arrives_stays_empty) {
    guide(2, 3, 1);
    // The clear happens while the skeleton is still on its way, so the late arrival finds its
    // guide gone and must not bring it back. The second half shows that a new guide on the same
    // cell still loads normally.
    guides().clear();
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(0u, guides().data_size());
    guide(2, 3, 1);
    kolu_test::resource_dirs::settle();
    EXPECT_TRUE(guides().views().back()->armature_set()->armature());
}

// Marks come with the wall pattern's rows onto the board's new top row.
class pattern_marks_test : public guides_and_highlights_test {};

TEST_F(pattern_marks_test, a_pattern_row_brings_its_highlights_and_guides_onto_the_new_top_row) {
    // The wall table is a shared instance, so anything loaded earlier is dropped before this small
    // table is read.
    obj::wall::local_data::getInstance().reset_load();
    ASSERT_EQ(report::loaded,
              load(obj::wall::local_data::getInstance(), obj::wall::local_data::FILENAME,
                   R"([{"index": 4, "0": "E,E,E,E,E,E,E", "1": "E,E,E,E,E,E,E",
                        "g": [{"r": 1, "c": 3, "t": 6}, {"r": 0, "c": 1, "t": 3}],
                        "h": [{"r": 1, "c": 5}]}])"));
    auto& walls = obj::wall::wall_manager::getInstance();
    stages::game::chapter::chapter_data chapter;
    // The chapter's wall type 4 names the pattern with index 4 loaded above.
    chapter.load(rt::json_value::parse(R"({"wall": {"a": {"type": 4, "count": 1}, "max": 1}})"));
    const auto pool = chapter.wall_data();
    ASSERT_TRUE(walls.set_appear_vec(&pool, 1));
    ASSERT_TRUE(walls.calc_appear_distance(10));
    // Rows come until the pattern starts; its bottom row carries a guide and a highlight.
    int made = 0;
    // A length of -1 means that no pattern is running yet. The limit of 20 rows ends the loop if
    // none ever starts, and the checks below then fail instead of the test hanging.
    while (-1 == walls.current_type_length() && made < 20) {
        // Moving the board down by one row height and updating with no time passed brings in the
        // next row without any scrolling of its own.
        board_->set_y(board_->y() + 108);
        board_->update(0);
        ++made;
    }
    const int top = static_cast<int>(board_->tile_length()) - 1;
    // Pattern row 1 arrives first, as the lower of the two, with its guide at column 3 and its
    // highlight at column 5. The guide of row 0 must not be there yet.
    ASSERT_EQ(1u, guides().data_size());
    EXPECT_EQ(top, guides().views()[0]->tile_y());
    EXPECT_EQ(3, guides().views()[0]->tile_x());
    ASSERT_EQ(1u, highlights().data_size());
    EXPECT_EQ(top, highlights().views()[0]->tile_y());
    board_->set_y(board_->y() + 108);
    board_->update(0);
    const int next_top = static_cast<int>(board_->tile_length()) - 1;
    ASSERT_EQ(2u, guides().data_size());
    // The second pattern row is now on top, so the first guide is one row below it. It stayed with
    // its own row instead of following the top.
    EXPECT_EQ(next_top - 1, guides().views()[0]->tile_y());
    EXPECT_EQ(next_top, guides().views()[1]->tile_y());
    EXPECT_EQ(1, guides().views()[1]->tile_x());
}

}  // namespace
