/*
 * Tests the in-game item bar from the item table to the screen. Items are owned or set free in the
 * table, refresh() builds the bar's entries from it, and showing the bar starts their staggered
 * fly-out. Entries hide one by one, and check_hide() takes the bar away when none is left showing.
 * The table and the costume trial are shared state, so each test starts and ends by putting them
 * back.
 */
#include "stages/game/game_ui/item/item_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/item/item_fixture.h"
#include "obj/item/item_base.h"
#include "runtime/display/asset_registry.h"
#include "stages/game/game_ui/busy_board.h"
#include "support/app/game_screens.h"
#include "support/game/stand_in_stage_field.h"
#include "support/screenshot_file.h"
#include "ui/popups/built_art.h"

namespace {

using logic::dress_room::full_set::full_set_manager;
using stages::game::game_ui::item::item_group;

// The bar on a headless phone with the built art and the real item table,
// driven as the game screen drives it: refresh at the run's start, show
// when play starts, check_hide after every use.
class item_group_test : public kolu_test::item_fixture {
protected:
    // The base fixture goes first, since table() and own() come from it. The used flags are
    // cleared because refresh() leaves used items out.
    void SetUp() override {
        item_fixture::SetUp();
        art_.register_atlas("ingame");
        table().reset_did_used();
        bar_ = std::make_shared<item_group>(field_);
        // The bar sits on the bottom edge of the 1366 high screen, so its entries have negative y
        // values.
        bar_->set_y(1366);
        phone_.app().stage().add_child(bar_);
    }
    // The bar is emptied and detached while the atlas and the base fixture are still there. The
    // trial is reset because one test sets it and the manager is shared.
    void TearDown() override {
        bar_->clear();
        bar_->remove_from_parent();
        full_set_manager::getInstance().reset_trial();
        rt::asset_registry::main().remove_atlas("ingame");
        item_fixture::TearDown();
    }
    // Gives the item types in slot order, so a comparison checks both which items are held and how
    // they are ordered.
    std::vector<std::uint32_t> indices() const {
        std::vector<std::uint32_t> out;
        for (const auto& each : bar_->data()) out.push_back(each->type());
        return out;
    }

    ui_test::built_art art_;
    kolu_test::game_screens phone_{768, 1366};
    kolu_test::stand_in_stage_field field_;
    std::shared_ptr<item_group> bar_;
};

TEST_F(item_group_test, holds_the_selected_or_free_in_play_items_not_yet_used) {
    own(item_enum::ITEM_TIME_STOP, 2);
    own(item_enum::ITEM_MAGIC_DICE, 2);  // a start item never joins the bar
    ASSERT_TRUE(bar_->refresh());
    EXPECT_EQ((std::vector<std::uint32_t>{item_enum::ITEM_TIME_STOP}), indices());
    EXPECT_FALSE(bar_->data()[0]->visible()) << "built hidden";
    table().set_free(item_enum::ITEM_BRIDGE, true);  // picked up, never selected
    bar_->refresh();
    EXPECT_EQ((std::vector<std::uint32_t>{item_enum::ITEM_TIME_STOP, item_enum::ITEM_BRIDGE}), indices());
    // The flag counts at the next refresh(), which leaves the bridge as the only entry.
    table().get_info(item_enum::ITEM_TIME_STOP)->set_did_used(true);
    bar_->refresh();
    EXPECT_EQ((std::vector<std::uint32_t>{item_enum::ITEM_BRIDGE}), indices());
    full_set_manager::getInstance().set_trial(1);
    // The refused call leaves the list as it was, so the bridge from the refresh before is still
    // there.
    EXPECT_FALSE(bar_->refresh()) << "a costume trial changes nothing";
    EXPECT_EQ(1u, bar_->data().size());
}

TEST_F(item_group_test, without_items_show_hides_the_bar_book_included) {
    // True here means that the refresh ran, not that it found items; the empty list only tells
    // when the bar is to be shown.
    ASSERT_TRUE(bar_->refresh());
    bar_->show();
    EXPECT_FALSE(bar_->visible());
    EXPECT_TRUE(bar_->check_hide());
}

TEST_F(item_group_test, items_fly_out_left_centre_right_a_fifth_of_a_second_apart) {
    for (auto index : {item_enum::ITEM_TIME_STOP, item_enum::ITEM_FIREWORK, item_enum::ITEM_BRIDGE}) own(index, 1);
    ASSERT_TRUE(bar_->refresh());
    ASSERT_EQ(3u, bar_->data().size());
    bar_->set_visible(true);
    EXPECT_TRUE(bar_->visible());
    // Slots are filled centre, left, right in list order, which differs from the order in which
    // they fly out.
    const auto& centre = *bar_->data()[0];
    const auto& left = *bar_->data()[1];
    const auto& right = *bar_->data()[2];
    // Starts lie 200 ms apart: left at 0, centre at 200, right at 400. So at 100 ms only the left
    // one has grown, at 300 ms the centre one too, and at 1000 ms all have landed.
    phone_.app().step_ms(100);
    EXPECT_GT(left.scale_x(), 0) << "the left slot starts at once";
    EXPECT_DOUBLE_EQ(0, centre.scale_x());
    phone_.app().step_ms(200);
    EXPECT_GT(centre.scale_x(), 0);
    EXPECT_DOUBLE_EQ(0, right.scale_x());
    phone_.app().step_ms(700);
    EXPECT_DOUBLE_EQ(1, right.scale_x());
    EXPECT_DOUBLE_EQ(768.0 / 2, centre.x());
    EXPECT_DOUBLE_EQ(768.0 / 2 - item_group::OFFSET_X, left.x());
    EXPECT_DOUBLE_EQ(centre.y() + item_group::OFFSET_Y, left.y());
    EXPECT_DOUBLE_EQ(-item_group::ROT, left.rotation());
    EXPECT_DOUBLE_EQ(item_group::ROT, right.rotation());
    EXPECT_DOUBLE_EQ(0, centre.rotation());
    ASSERT_GT(centre.local_bounds().height, 0);
    // The entry is placed by its middle: a card 200 high would sit at -100 - BOTTOM_MARGIN, which
    // keeps its lower edge the margin away from the screen's edge.
    EXPECT_DOUBLE_EQ(-centre.local_bounds().height / 2 - item_group::BOTTOM_MARGIN, centre.y())
        << "the whole card stands above the bottom edge";
}

TEST_F(item_group_test, the_bar_stays_while_an_item_shows_and_goes_with_the_last) {
    own(item_enum::ITEM_TIME_STOP, 1);
    own(item_enum::ITEM_BRIDGE, 1);
    bar_->refresh();
    bar_->show();
    phone_.app().step_ms(800);
    // Hiding an entry leaves the bar alone; the bar goes only when check_hide() finds no entry
    // showing.
    bar_->data()[0]->hide();
    EXPECT_FALSE(bar_->check_hide());
    EXPECT_TRUE(bar_->visible());
    bar_->data()[1]->hide();
    EXPECT_TRUE(bar_->check_hide());
    EXPECT_FALSE(bar_->visible());
}

TEST_F(item_group_test, hiding_mid_flight_stops_the_fly_out) {
    own(item_enum::ITEM_TIME_STOP, 1);
    bar_->refresh();
    bar_->show();
    phone_.app().step_ms(100);
    // The scale is taken 100 ms in, while the entry still grows. The same value 600 ms later
    // proves that no animation ran on after the hide.
    const double midway = bar_->data()[0]->scale_x();
    bar_->hide();
    phone_.app().step_ms(600);
    EXPECT_DOUBLE_EQ(midway, bar_->data()[0]->scale_x());
    EXPECT_TRUE(bar_->start_ani());
    EXPECT_TRUE(bar_->stop_ani());
}

TEST_F(item_group_test, screenshot_over_the_board) {
    // Index 0 puts the board beneath the bar that is already on the stage.
    phone_.app().stage().add_child_at(kolu_test::busy_board(), 0);
    for (auto index : {item_enum::ITEM_TIME_STOP, item_enum::ITEM_FIREWORK, item_enum::ITEM_BRIDGE}) own(index, 1);
    bar_->refresh();
    bar_->show();
    phone_.app().step_ms(1200);
    kolu_test::save_screenshot(phone_.app().screenshot(), "item_group.png");
}

}  // namespace
