/*
 * Long lists are shown through a small pool of item sprites, and these tests pin down how rows and
 * sprites are paired. Filling a list resets it, reuses or adds row objects and then computes its
 * size; after that, moving it shifts the mask, carries sprites that left one side over to the
 * other and clamps at both ends. The tests compare the result code, the mask's offset and the row
 * each sprite holds. Sprite numbers are places in the pool, not row numbers, and the two drift
 * apart as the list scrolls.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/gpu/list/list_fixture.h"
#include "ui/gpu/visual_component_enum.h"

namespace ui::gpu::list {
namespace {

using testing::make_viewport;
using testing::test_listh;
using testing::test_listhv;
using testing::test_listv;
using testing::test_row;

// OK means the whole distance was moved. FAIL still moves the list, but only as far as the end it
// ran into; ALREADY_END means it stood there already and did not move.
constexpr unsigned OK = visual_component_enum::MOVE_RESULT_OK;
constexpr unsigned FAIL = visual_component_enum::MOVE_RESULT_FAIL;
constexpr unsigned ALREADY_END = visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END;

TEST(listv, recycles_rows_through_a_pool_of_item_sprites_and_clamps_at_the_start) {
    test_listv rows(make_viewport(0, 0, 200, 500), 10);
    rows.fill(20, 200, 100);
    ASSERT_EQ(10u, rows.item_sprite_vec().size());
    EXPECT_EQ(10, rows.mask()->num_children());
    // 500 for the viewport less 10 sprites of 100: this bottom follows the rows the pool holds,
    // not all 20, and moves on as sprites are recycled.
    EXPECT_EQ(-500, rows.current_btm());

    EXPECT_EQ(OK, rows.move(0, -700));
    // The top index is the first row the pool holds, not the first one visible. At -700 rows 7 to
    // 11 are in view while the pool covers rows 3 to 12.
    EXPECT_EQ(3, rows.current_top_item_index());
    EXPECT_EQ(3, rows.current_top_item_sprite_index());
    EXPECT_EQ(3, rows.row_in(3));
    // The three recycled item sprites went behind the last one.
    EXPECT_EQ(10, rows.row_in(0));
    EXPECT_EQ(1000, rows.item_sprite_vec()[0]->y());
    EXPECT_EQ(12, rows.row_in(2));
    EXPECT_EQ(1200, rows.item_sprite_vec()[2]->y());
    EXPECT_EQ(-700, rows.mask()->y());
    EXPECT_EQ(10, rows.mask()->num_children());

    // Only 700 of the 800 units are available, so the list stops at 0 and the recycled sprites
    // take back their first rows.
    EXPECT_EQ(FAIL, rows.move(0, 800));
    EXPECT_EQ(0, rows.mask()->y());
    EXPECT_EQ(0, rows.current_top_item_index());
    EXPECT_EQ(0, rows.row_in(0));
    EXPECT_EQ(0, rows.item_sprite_vec()[0]->y());
    EXPECT_EQ(ALREADY_END, rows.move(0, 10));
    EXPECT_EQ(0, rows.mask()->y());
}

TEST(listv, stops_at_the_last_row) {
    test_listv rows(make_viewport(0, 0, 200, 500), 6);
    rows.fill(20, 200, 100);
    EXPECT_EQ(FAIL, rows.move(0, -5000));
    EXPECT_EQ(-1500, rows.mask()->y());  // 20 rows of 100 in a viewport of 500
    EXPECT_EQ(rows.current_btm(), rows.mask()->y());
    EXPECT_EQ(ALREADY_END, rows.move(0, -30));
    EXPECT_EQ(rows.current_btm(), rows.mask()->y());
    EXPECT_EQ(14, rows.current_top_item_index());
    // Walks the pool as a ring from its top sprite, which holds row 14. If the top sprite were 2,
    // sprite 5 would hold row 17 and sprite 0 row 14 + (0 + 6 - 2) % 6 = 18.
    for (long i = 0; i < 6; ++i) EXPECT_EQ(14 + (i + 6 - rows.current_top_item_sprite_index()) % 6, rows.row_in(i));
    EXPECT_EQ(6, rows.mask()->num_children());
}

// Three rows of 100 leave the viewport of 500 partly empty, so like the empty list they have
// nowhere to go in either direction.
TEST(listv, lists_that_cannot_scroll_stay_at_the_start) {
    test_listv empty(make_viewport(0, 0, 200, 500), 10);
    empty.fill(0, 200, 100);
    test_listv short_list(make_viewport(0, 0, 200, 500), 10);
    short_list.fill(3, 200, 100);
    for (test_listv* rows : {&empty, &short_list}) {
        for (int dy : {-50, 50, -1000}) {
            EXPECT_EQ(ALREADY_END, rows->move(0, dy));
            EXPECT_EQ(0, rows->mask()->y());
        }
    }
}

TEST(listv, reset_with_fewer_rows_keeps_the_surplus_row_objects_without_rows) {
    test_listv rows(make_viewport(0, 0, 200, 500), 10);
    rows.fill(14, 200, 100);
    // Scrolling first makes the refill prove that it also returns the mask to the start.
    rows.move(0, -300);
    // Rows beyond the pool have their data but no item sprite yet.
    EXPECT_EQ(13, rows.row_object(13)->row());

    rows.fill(3, 200, 100);
    // Row objects and item sprites are kept for reuse. The unused sprites are hidden, and the
    // surplus rows lose their sprite and their data.
    EXPECT_EQ(14u, rows.item_vec().size());
    EXPECT_EQ(10u, rows.item_sprite_vec().size());
    EXPECT_EQ(0, rows.mask()->y());
    for (long i = 0; i < 10; ++i) EXPECT_EQ(i < 3, rows.item_sprite_vec()[i]->visible()) << i;
    for (long i = 3; i < 14; ++i) {
        EXPECT_EQ(nullptr, rows.row_object(i)->sprite()) << i;
        EXPECT_EQ(-1, rows.row_object(i)->row()) << i;
    }
    EXPECT_EQ(0, rows.current_btm());
    EXPECT_EQ(ALREADY_END, rows.move(0, -100));
}

TEST(listh, recycles_along_x_from_its_start_point) {
    // Pool of 4, gap of 10, start point (5, 7). Sprite 3 therefore stands at 5 + 3 * 100 = 305.
    test_listh strip(make_viewport(0, 0, 300, 120), 4, 10, 5, 7);
    strip.fill(9, 90, 100);  // 100 wide with the gap
    EXPECT_EQ(5, strip.item_sprite_vec()[0]->x());
    EXPECT_EQ(7, strip.item_sprite_vec()[0]->y());
    EXPECT_EQ(305, strip.item_sprite_vec()[3]->x());
    // Sprite 0 spans 5 to 95, so a shift of 150 takes it out of view. It returns with row 4 at 5 +
    // 4 * 100 = 405.
    EXPECT_EQ(OK, strip.move(-150, 0));
    EXPECT_EQ(4, strip.row_in(0));
    EXPECT_EQ(405, strip.item_sprite_vec()[0]->x());
    EXPECT_EQ(FAIL, strip.move(1000, 0));
    EXPECT_EQ(0, strip.mask()->x());
    EXPECT_EQ(0, strip.row_in(0));
}

// Five columns of two make a pool of 10. The 13 rows need seven columns, the last holding one row,
// so the furthest offset is 300 - 700 = -400.
TEST(listhv, fills_columns_and_recycles_a_partial_last_column) {
    test_listhv grid(make_viewport(0, 0, 300, 200), 5, 2);
    grid.fill(13, 100, 100);
    EXPECT_EQ(200, grid.item_sprite_vec()[5]->x());  // column 2
    EXPECT_EQ(100, grid.item_sprite_vec()[5]->y());  // second row
    EXPECT_EQ(-200, grid.current_btm());

    EXPECT_EQ(FAIL, grid.move(-1000, 0));
    EXPECT_EQ(10, grid.row_in(0));
    EXPECT_EQ(11, grid.row_in(1));
    EXPECT_EQ(12, grid.row_in(2));
    // There is no row 13 to hand on, so sprite 3 keeps row 3 while its column partner, sprite 2,
    // has gone ahead to row 12.
    EXPECT_EQ(3, grid.row_in(3));
    EXPECT_EQ(100, grid.item_sprite_vec()[3]->x());  // row 3 stays in column 1
    EXPECT_EQ(500, grid.item_sprite_vec()[0]->x());
    EXPECT_EQ(600, grid.item_sprite_vec()[2]->x());

    EXPECT_EQ(OK, grid.move(250, 0));
    EXPECT_EQ(2, grid.row_in(2));
    EXPECT_EQ(100, grid.item_sprite_vec()[2]->x());  // back in column 1 beside row 3
    EXPECT_EQ(3, grid.row_in(3));
    EXPECT_EQ(FAIL, grid.move(1000, 0));
    for (long i = 0; i < 10; ++i) EXPECT_EQ(i, grid.row_in(i));
    EXPECT_EQ(0, grid.mask()->x());
}

// A row has one layer, so joining a second sprite takes it out of the first. Detaching also hides
// the layer, and attaching shows it again.
TEST(list_item, attaches_to_one_item_sprite_at_a_time) {
    test_row row(50, 50);
    auto first = std::make_shared<rt::container>();
    auto second = std::make_shared<rt::container>();
    first->add_child(std::make_shared<rt::container>());  // a leftover child is emptied out
    row.add_parent(first);
    EXPECT_EQ(1, first->num_children());
    EXPECT_EQ(row.layer().get(), first->child_at(0).get());
    row.add_parent(second);
    EXPECT_EQ(0, first->num_children());
    EXPECT_EQ(second, row.sprite());
    EXPECT_TRUE(row.layer()->visible());
    row.remove_parent();
    EXPECT_FALSE(row.layer()->visible());
    EXPECT_EQ(0, second->num_children());
    EXPECT_EQ(nullptr, row.sprite());
}

// The base class gives no usable size and the list cannot place such a row, so a missing override
// shows up at once.
TEST(list_item, a_row_class_without_a_size_stops_the_first_add) {
    test_listv rows(make_viewport(0, 0, 200, 500));
    EXPECT_THROW(rows.add(std::make_shared<list_item>(), 0), std::logic_error);
}

TEST(list, clear_disposes_the_container_and_later_calls_do_nothing) {
    auto parent = std::make_shared<rt::container>();
    auto viewport = make_viewport(0, 0, 200, 500);
    parent->add_child(viewport);
    test_listv rows(viewport, 4);
    rows.fill(8, 200, 100);
    // Held separately because clearing empties the list of rows, and the layer must still be
    // reachable to check that it was disposed along with the viewport.
    auto layer = rows.row_object(0)->layer();
    EXPECT_TRUE(rows.clear());
    EXPECT_EQ(0, parent->num_children());
    EXPECT_TRUE(viewport->is_disposed());
    EXPECT_TRUE(layer->is_disposed());
    EXPECT_TRUE(rows.item_vec().empty());
    EXPECT_FALSE(rows.show());
    EXPECT_FALSE(rows.hide());
    rows.reset();
    EXPECT_EQ(ALREADY_END, rows.move(0, -100));
}

}  // namespace
}  // namespace ui::gpu::list
