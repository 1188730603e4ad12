/*
 * Checks how single tiles look, move and react, which class the factory picks for an index, and
 * how the pools hand tiles out and take them back. Tests that need a tile on screen get it from
 * the factory and parent it to board_, then step phone_ frame by frame and read back its position,
 * clip or button. The expected positions rest on a cell of 108 units with a left margin of 6:
 * column 2 gives x 6 + 216 = 222, and row 3 gives y -324, since rows climb toward negative y.
 */
#include "obj/tile/tile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "logic/game/game_manager.h"
#include "logic/world/world_manager.h"
#include "obj/tile/tile_factory.h"
#include "obj/tile/tile_kinds.h"
#include "obj/tile/tile_pool.h"
#include "obj/tile/tile_board_fixture.h"
#include "runtime/display/image.h"
#include "ui/util/button_press.h"
#include "ui/util/gpu/button.h"

namespace {

using obj::tile::tile;
using logic::tile::tile_enum;
using obj::tile::tile_factory;
using logic::tile::to_tile_index;

class tile_test : public obj_test::tile_board_fixture {
protected:
    // Pass only an index the factory has a class for; it answers null for others, such as 0 or 24,
    // and callers use the result unchecked.
    std::shared_ptr<tile> placed(std::uint32_t in_index) {
        auto made = tile_factory::getInstance().make(to_tile_index(in_index));
        board_->add_child(made);
        return made;
    }
};

TEST_F(tile_test, a_creature_idles_on_its_frames_at_half_the_rate_and_has_no_button) {
    auto creature = placed(3);
    EXPECT_EQ(nullptr, creature->button());
    // Showing with false leaves the tile without a clip, so the set_idle_ani call below is the one
    // that starts it.
    creature->show(false);
    EXPECT_EQ(nullptr, creature->current_clip());
    ASSERT_TRUE(creature->set_idle_ani());
    ASSERT_NE(nullptr, creature->current_clip());
    EXPECT_DOUBLE_EQ(12, creature->current_clip()->fps());
    EXPECT_TRUE(creature->current_clip()->loop());
    // A second call is refused because the idle clip is already set.
    EXPECT_FALSE(creature->set_idle_ani());
    // A new rate reaches the clip that is already playing, again halved: 72 becomes 36, just as
    // the earlier 12 answers to a rate of 24.
    creature->set_fps(72);
    EXPECT_DOUBLE_EQ(36, creature->current_clip()->fps());
    // Its size stays one cell, scaled down or with the larger hover clip inside.
    creature->set_scale(0.8);
    // Were the scale counted in, the width would read 86.4; layout and hit tests can rely on a
    // full cell.
    EXPECT_DOUBLE_EQ(108, creature->width());
    EXPECT_DOUBLE_EQ(108, creature->height());
    EXPECT_TRUE(creature->texture());

    auto lock = placed(20);
    lock->show();
    ASSERT_NE(nullptr, lock->button());
    EXPECT_TRUE(lock->button()->visible());
    // A scale of 1 means the lock does not shrink while it is pressed.
    EXPECT_DOUBLE_EQ(1, lock->button()->scale_when_down());
    auto king = placed(27);
    EXPECT_EQ(nullptr, king->button());
}

TEST_F(tile_test, a_hovering_pointer_plays_the_hover_clip_until_it_leaves_the_cell) {
    auto creature = placed(1);
    creature->set_array_pos(0, 0);
    creature->show();
    const double ratio = phone_.ratio();
    // The hover position is kept in scaled units, hence the ratio, while phone_.hover takes the
    // plain ones. The point 50, 50 lies inside the 108 unit cell.
    logic::game::game_manager::getInstance().set_hover_pos(50 * ratio, 50 * ratio);
    phone_.hover(50, 50);
    phone_.frame();
    ASSERT_NE(nullptr, creature->current_clip());
    // The two clips are told apart by looping: the hover clip plays once, the idle clip loops.
    EXPECT_FALSE(creature->current_clip()->loop());
    // Only the stored hover position is moved here, not the app's pointer, so the tile has to
    // notice the leave from that position on its next frame.
    logic::game::game_manager::getInstance().set_hover_pos(500 * ratio, 500 * ratio);
    phone_.frame();
    ASSERT_NE(nullptr, creature->current_clip());
    EXPECT_TRUE(creature->current_clip()->loop());
}

TEST_F(tile_test, the_cell_and_its_previous_values) {
    tile creature(to_tile_index(4));
    creature.set_array_pos_y(4);
    creature.set_array_pos_y(5);
    // Setting the row alone remembers the row before it: 4, then 5, leaves 4 as the previous one.
    EXPECT_EQ(4, creature.prev_array_pos_y());
    EXPECT_EQ(-540, creature.real_y());
    creature.set_array_pos(2, 3);
    // Setting both coordinates at once leaves the remembered row alone: it stays 4, although the
    // tile went from row 5 to row 3.
    EXPECT_EQ(4, creature.prev_array_pos_y());
    EXPECT_EQ(-1, creature.prev_array_pos_x());
    EXPECT_EQ(222, creature.real_x());
    EXPECT_EQ(-324, creature.real_y());
    creature.set_y(-324);
    // Dropping a row moves the tile one cell down and does remember the old row: row 3 becomes 2,
    // and y goes from -324 to -324 + 108 = -216.
    creature.update_when_tile_row_removed();
    EXPECT_EQ(2, creature.array_pos_y());
    EXPECT_EQ(3, creature.prev_array_pos_y());
    EXPECT_DOUBLE_EQ(-216, creature.y());
    EXPECT_EQ(-216, creature.real_y());
    // Held by value, so the later move to column 0 must not alter it: this copy keeps x 222 while
    // a fresh rect gives 6.
    const rt::rect first = creature.rect();
    creature.set_array_pos(0, 0);
    EXPECT_DOUBLE_EQ(222, first.x);
    EXPECT_DOUBLE_EQ(6, creature.rect().x);
    creature.reset();
    // After a reset, -1 marks the tile as having no cell, and the derived position reads -1 as
    // well.
    EXPECT_EQ(-1, creature.array_pos_x());
    EXPECT_EQ(-1, creature.real_y());
}

TEST_F(tile_test, a_tile_under_a_box_shakes_around_its_small_place_and_springs_back) {
    auto creature = placed(2);
    creature->set_array_pos(1, 2);
    creature->set_position(creature->real_x(), creature->real_y());
    creature->small_scale();
    EXPECT_DOUBLE_EQ(0.8, creature->scale_x());
    // At scale 0.8 a cell loses 21.6 units, so a shift of 10.8 centres it sideways. The vertical
    // shift is 10 more, 20.8, which sets the small tile lower in its cell.
    EXPECT_DOUBLE_EQ(114 + 10.8, creature->x());
    EXPECT_DOUBLE_EQ(-216 + 20.8, creature->y());
    ASSERT_TRUE(creature->shake());
    // A tile already shaking refuses a second shake, so the place it returns to stays the small
    // one.
    EXPECT_FALSE(creature->shake());
    for (int frame = 0; frame < 8; ++frame) {
        phone_.frame();
        EXPECT_NEAR(124.8, creature->x(), 15);
    }
    // Eighteen frames in all are enough for the shake to end by itself. The tile must then be back
    // exactly, with no drift left over, and end_shake finds nothing to stop.
    for (int frame = 0; frame < 10; ++frame) phone_.frame();
    EXPECT_DOUBLE_EQ(124.8, creature->x());
    EXPECT_DOUBLE_EQ(-195.2, creature->y());
    EXPECT_FALSE(creature->end_shake());

    creature->up_scale();
    // Growing back takes several frames; thirty are enough to reach full scale and the cell's own
    // corner, with both shifts gone.
    for (int frame = 0; frame < 30; ++frame) phone_.frame();
    EXPECT_DOUBLE_EQ(1, creature->scale_x());
    EXPECT_DOUBLE_EQ(114, creature->x());
    EXPECT_DOUBLE_EQ(-216, creature->y());
}

TEST_F(tile_test, a_box_of_two_lives_takes_two_hits) {
    auto made = tile_factory::getInstance().make(tile_enum::TILE_SPECIAL_TILEx2);
    auto* box = dynamic_cast<obj::tile::tile_special_tile*>(made.get());
    ASSERT_NE(nullptr, box);
    board_->add_child(made);
    EXPECT_EQ(tile_enum::TILE_SPECIAL_TILEx2, box->index());
    ASSERT_TRUE(box->hurt());
    EXPECT_EQ(1u, box->life());
    // Kept after the first hit, because the second hit must leave this picture in place: the box
    // has no separate look for zero lives.
    const auto one_life = box->button()->up_texture();
    ASSERT_TRUE(box->hurt());
    EXPECT_EQ(0u, box->life());
    EXPECT_FALSE(box->hurt());
    EXPECT_EQ(one_life, box->button()->up_texture());
    // Losing lives does not change the index, so a hurt box still reports the kind it was made as.
    EXPECT_EQ(tile_enum::TILE_SPECIAL_TILEx2, box->index());
}

TEST_F(tile_test, re_setting_a_tile_rebuilds_its_look_for_the_index) {
    auto made = placed(3);
    // The coin look is half transparent, and going back to a creature has to undo that. Setting
    // the index does not start a clip; that waits for show, and hide takes the clip away again.
    made->set_info(tile_enum::TILE_COIN);
    EXPECT_DOUBLE_EQ(0.5, made->alpha());
    made->set_info(tile_enum::TILE_NORMAL_3);
    EXPECT_DOUBLE_EQ(1, made->alpha());
    EXPECT_EQ(nullptr, made->current_clip());
    made->show();
    EXPECT_NE(nullptr, made->current_clip());
    made->hide();
    EXPECT_FALSE(made->visible());
    EXPECT_EQ(nullptr, made->current_clip());
}

TEST_F(tile_test, the_factory_makes_a_class_only_for_indices_that_stand_for_an_object) {
    struct kind { std::uint32_t index; bool made; };
    // Indices 8 and 80 are variants that util_tile folds to tile 1, yet the factory makes nothing
    // for them. Index 30, which folds to 27, does have a class, so having a root tile does not
    // decide whether an object is made.
    for (const kind k : {kind{0, false}, {8, false}, {24, false}, {80, false}, {101, false}, {1, true}, {20, true},
                         {22, true}, {23, true}, {30, true}, {42, true}, {52, true}, {100, true}, {104, true},
                         {123, true}})
        EXPECT_EQ(k.made, nullptr != tile_factory::getInstance().make(to_tile_index(k.index))) << k.index;
    EXPECT_NE(nullptr, dynamic_cast<obj::tile::tile_make_empty*>(tile_factory::getInstance().make(tile_enum::TILE_MAKE_EMPTY).get()));
    EXPECT_NE(nullptr, dynamic_cast<obj::tile::tile_itembox*>(tile_factory::getInstance().make(tile_enum::TILE_COIN_BOX_LOCK).get()));
    EXPECT_NE(nullptr, dynamic_cast<obj::tile::tile_item*>(tile_factory::getInstance().make(tile_enum::TILE_CANDY).get()));
}

TEST_F(tile_test, the_pool_keeps_ten_of_each_kind_ready_and_at_most_21_waiting) {
    obj::tile::tile_pool pool;
    pool.init(*board_);
    // Ninety children are nine kinds with ten tiles each; a kind outside those nine, such as the
    // king coin, has nothing to pop.
    EXPECT_EQ(90, board_->num_children());
    EXPECT_EQ(nullptr, pool.pop(tile_enum::TILE_KING_COIN));
    for (int count = 0; count < 10; ++count) {
        auto taken = pool.pop(tile_enum::TILE_NORMAL_5);
        ASSERT_NE(nullptr, taken);
        EXPECT_EQ(tile_enum::TILE_NORMAL_5, taken->index());
        EXPECT_FALSE(taken->visible());
    }
    // An emptied kind answers null rather than making a new tile, so whoever pops must be ready to
    // make one.
    EXPECT_EQ(nullptr, pool.pop(tile_enum::TILE_NORMAL_5));
    // Nothing was popped from this kind, so its ten ready tiles and these eleven make 21, the
    // limit. The next one is refused, as are a kind the pool does not hold and a null tile.
    for (int count = 0; count < 11; ++count) ASSERT_TRUE(pool.remove(tile_enum::TILE_NORMAL_1, placed(1)));
    EXPECT_EQ(21u, pool.waiting(tile_enum::TILE_NORMAL_1));
    EXPECT_FALSE(pool.remove(tile_enum::TILE_NORMAL_1, placed(1)));
    EXPECT_FALSE(pool.remove(tile_enum::TILE_KING_COIN, placed(27)));
    EXPECT_FALSE(pool.remove(tile_enum::TILE_NORMAL_1, nullptr));
    EXPECT_TRUE(pool.clear());
    // The result tells whether there was anything to clear, so a second call answers false.
    EXPECT_FALSE(pool.clear());

    obj::tile::coin_pool coins;
    auto flying = std::make_shared<rt::container>();
    coins.init(*flying);
    EXPECT_EQ(10, flying->num_children());
    EXPECT_EQ(10u, coins.waiting(tile_enum::TILE_COIN));
}

TEST_F(tile_test, a_new_picture_shows_at_once_even_under_a_held_finger) {
    // What the button draws now.
    const auto drawn = [](const ui::util::gpu::button& in_button) {
        auto contents = std::dynamic_pointer_cast<rt::container>(in_button.child_at(0));
        auto picture = contents ? std::dynamic_pointer_cast<rt::image>(contents->child_at(0)) : nullptr;
        return picture ? picture->get_texture() : nullptr;
    };
    auto made_box = tile_factory::getInstance().make(tile_enum::TILE_SPECIAL_TILEx2);
    ::logic::world::world_manager::getInstance().refresh_wall_texture_name();
    auto made_wall = tile_factory::getInstance().make(tile_enum::TILE_WALL);
    // These raw pointers serve the lambdas below; made_box and made_wall keep the objects alive
    // for the whole loop.
    auto* box = dynamic_cast<obj::tile::tile_special_tile*>(made_box.get());
    auto* wall = dynamic_cast<obj::tile::tile_wall*>(made_wall.get());
    ASSERT_TRUE(box && wall);
    struct change {
        const char* name;
        std::shared_ptr<tile> held;
        std::function<bool()> apply;
    };
    for (const change& each : {change{"a box hurt from two lives to one", made_box, [box] { return box->hurt(); }},
                               change{"a wall re-textured", made_wall,
                                      [wall] { return wall->change_texture("tile/etc/tile_wall_c2"); }}}) {
        SCOPED_TRACE(each.name);
        board_->add_child(each.held);
        each.held->set_position(200, 300);
        each.held->show();
        ASSERT_NE(nullptr, each.held->button());
        const auto before = each.held->button()->up_texture();
        // The tile sits at 200, 300, so adding half a cell, 54, to each coordinate presses its
        // centre.
        phone_.app().pointer_down(254 * phone_.ratio(), 354 * phone_.ratio());
        ASSERT_EQ(ui::util::button_press::STATE_DOWN, each.held->button()->state()) << "the finger holds it";
        ASSERT_TRUE(each.apply());
        // The picture must really have changed, or the check on the drawn one would pass without
        // proving anything.
        EXPECT_NE(before, each.held->button()->up_texture());
        EXPECT_EQ(each.held->button()->up_texture(), drawn(*each.held->button())) << "shown while held";
        phone_.app().pointer_up(254 * phone_.ratio(), 354 * phone_.ratio());
        EXPECT_EQ(each.held->button()->up_texture(), drawn(*each.held->button()));
        // Both cases use the same spot, so the first tile has to go before the second is pressed.
        each.held->remove_from_parent();
    }
}

}  // namespace
