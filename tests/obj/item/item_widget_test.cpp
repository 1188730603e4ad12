/*
 * Checks the run's item widgets from creation to use: the factory makes them, a tap or use_item
 * spends them, and the result is read from the item table, the recorded uses and the widget's
 * visibility. Stock is arranged with own or set_free, and stand_in_time_stop brings about the
 * state in which a button accepts a tap. The widget and the item table each remember that an item
 * was used, so a fresh run has to reset both. Costume trials live in a shared manager and are
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_fixture.h"
#include "obj/item/item_active.h"
#include "obj/item/item_factory.h"
#include "obj/item/shield.h"
#include "runtime/display/asset_registry.h"
#include "support/app/game_screens.h"
#include "support/game/stand_in_brain.h"
#include "ui/popups/built_art.h"
#include "ui/util/gpu/button.h"

namespace obj::item {
namespace {

using common_lib::stage::stage_enum;
using logic::dress_room::full_set::full_set_manager;
using logic::help::help_enum;

// The run's item widgets on a headless phone of 768 x 1366 pixels with the
// built "ingame" atlas, the screens made and the stand-in run controller.
class item_widget_test : public kolu_test::item_fixture {
protected:
    void SetUp() override {
        item_fixture::SetUp();
        art_.register_atlas("ingame");
        phone_.add_screens_with_plain_field();
        phone_.gpu()->add_obj(common_lib::layer::layer_enum::LAYER_STAGE, holder_);
    }
    void TearDown() override {
        // The widgets are cleared while the brain and the phone they work with still exist, and
        // the base fixture is taken down last, after everything built on top of it.
        for (const auto& widget : made_) widget->clear();
        holder_->remove_from_parent();
        full_set_manager::getInstance().reset_trial();
        rt::asset_registry::main().remove_atlas("ingame");
        item_fixture::TearDown();
    }

    template <class T = item_base>
    std::shared_ptr<T> make(std::uint32_t in_index, double in_x = 0, double in_y = 0) {
        // The widget is used without a null check, so the index must be one the factory knows.
        // Unknown indexes are tried on the factory itself. If T does not match the widget's type
        // the result is null, though the widget is still placed and cleared later.
        auto widget = item_factory::getInstance().make(brain_, in_index);
        widget->set_position(in_x, in_y);
        holder_->add_child(widget);
        made_.push_back(widget);
        return std::dynamic_pointer_cast<T>(widget);
    }

    // The run on the game screen, the board stopped for a booster.
    void stand_in_time_stop() {
        // A failing ASSERT returns from this helper only, so the test body would carry on with
        // time_stop_mode not set here.
        ASSERT_TRUE(phone_.screens()->change_stage(stage_enum::ID_FIELD));
        brain_.time_stop_mode = true;
    }

    ui_test::built_art art_;
    kolu_test::game_screens phone_{768, 1366};
    kolu_test::stand_in_brain brain_;
    std::shared_ptr<rt::container> holder_ = std::make_shared<rt::container>();
    std::vector<std::shared_ptr<item_base>> made_;
};

TEST_F(item_widget_test, the_factory_makes_the_shield_and_the_three_buttons_and_nothing_else) {
    EXPECT_NE(nullptr, make<shield>(0));
    for (std::uint32_t manual : {2u, 7u, 9u}) {
        auto widget = make<item_active>(manual);
        ASSERT_NE(nullptr, widget) << manual;
        EXPECT_EQ(manual, widget->type());
        ASSERT_NE(nullptr, widget->btn()) << manual;
        EXPECT_EQ(100, widget->img()->width());
        EXPECT_EQ(15, widget->img()->y());
    }
    for (std::uint32_t none : {3u, 10u, 100u, 999u}) EXPECT_EQ(nullptr, item_factory::getInstance().make(brain_, none));
}

TEST_F(item_widget_test, the_shield_is_spent_once_and_hides) {
    auto thunder = make<shield>(0);
    ASSERT_NE(nullptr, thunder->img());
    EXPECT_EQ(-20, thunder->img()->y());
    EXPECT_EQ(50, thunder->img()->width());
    own(0, 2);
    ASSERT_TRUE(thunder->use_item());
    EXPECT_FALSE(thunder->visible());
    EXPECT_EQ(1u, table().get_count(0));
    EXPECT_EQ(1u, uses_.size());
    // One shield is still owned, so this refusal comes from the shield having been used in this
    // run and not from an empty stock.
    EXPECT_FALSE(thunder->use_item());
    // A new run: usable again, as far as the item logic allows.
    thunder->reset();
    EXPECT_FALSE(thunder->did_used());
    EXPECT_FALSE(thunder->use_item());
    // Resetting the widget is not enough, because the table keeps its own mark of the use. Only
    // when both are cleared can the second shield be spent.
    table().reset_did_used();
    EXPECT_TRUE(thunder->use_item());
}

TEST_F(item_widget_test, an_unlimited_shield_saves_her_every_time_and_spends_nothing) {
    auto thunder = make<shield>(0);
    thunder->set_is_unlimited(true);
    // No stock is set up here and uses_ stays empty, so an unlimited shield does not go through
    // the table at all.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(thunder->use_item());
    EXPECT_TRUE(thunder->visible());
    EXPECT_TRUE(uses_.empty());
}

TEST_F(item_widget_test, a_costume_trial_refuses_every_item_whatever_the_table_says) {
    auto thunder = make<shield>(0);
    auto stop = make<item_active>(2, 300, 1100);
    // Three of each are owned and the board is stopped, so the costume trial is the one thing left
    // that can refuse.
    own(0, 3);
    own(2, 3);
    ASSERT_TRUE(full_set_manager::getInstance().set_trial(2));
    stand_in_time_stop();
    EXPECT_FALSE(thunder->use_item());
    // The button stands at 300, 1100, so this tap lands 60 in from its left edge and 60 down from
    // its top.
    phone_.app().tap(360, 1160);
    EXPECT_TRUE(uses_.empty());
    EXPECT_TRUE(stop->visible());
}

TEST_F(item_widget_test, a_tap_in_time_stop_uses_the_item_hides_it_and_marks_its_first_use_guide) {
    auto bridge_btn = make<item_active>(9, 300, 1100);
    own(9, 1);
    stand_in_time_stop();
    phone_.app().tap(360, 1160);
    EXPECT_EQ((std::vector<std::pair<std::uint32_t, std::uint32_t>>{{9, 1}}), uses_);
    EXPECT_FALSE(bridge_btn->visible());
    EXPECT_TRUE(bridge_btn->did_used());
    EXPECT_EQ(0u, table().get_count(9));
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(help_enum::convert_item_first_type(9)));
}

TEST_F(item_widget_test, a_free_item_is_tapped_once_with_none_owned_and_leaves_its_guide_unseen) {
    auto stop = make<item_active>(2, 300, 1100);
    // No stock is given, so the free mark alone lets the tap through. The first-use guide is left
    // unmarked, unlike after the use of an owned item.
    table().set_free(2, true);
    stand_in_time_stop();
    phone_.app().tap(360, 1160);
    EXPECT_EQ(1u, uses_.size());
    EXPECT_FALSE(stop->visible());
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_enum::convert_item_first_type(2)));
}

TEST_F(item_widget_test, a_tap_outside_the_allowed_states_does_nothing) {
    auto firework_btn = make<item_active>(7, 300, 1100);
    own(7, 2);
    // Not on the game screen.
    brain_.time_stop_mode = true;
    phone_.app().tap(360, 1160);
    // On the game screen, but the board is not stopped.
    ASSERT_TRUE(phone_.screens()->change_stage(stage_enum::ID_FIELD));
    brain_.time_stop_mode = false;
    brain_.normal_mode = false;
    brain_.fever_mode = true;
    phone_.app().tap(360, 1160);
    EXPECT_TRUE(uses_.empty());
    EXPECT_TRUE(firework_btn->visible());
    EXPECT_EQ(2u, table().get_count(7));
}

TEST_F(item_widget_test, the_pulse_swells_and_stop_puts_the_button_back) {
    auto stop = make<item_active>(2, 300, 1100);
    // Nothing is pulsing yet, so there is nothing to stop and the call says so.
    EXPECT_FALSE(stop->stop_ani());
    ASSERT_TRUE(stop->start_ani());
    phone_.step_ms(100);
    // The pulse peaks at 1.3 after 100 ms and is back at 1 after 200 ms.
    EXPECT_NEAR(1.3, stop->scale_x(), 1e-6);
    // Without a pivot it stays centred on its box while it swells.
    EXPECT_LT(stop->x(), 300);
    phone_.step_ms(100);
    EXPECT_NEAR(1, stop->scale_x(), 1e-6);
    // Another 50 ms lands inside the next swell, so stop_ani has to restore both scale and
    // position instead of finding them already at rest.
    phone_.step_ms(50);
    ASSERT_TRUE(stop->stop_ani());
    EXPECT_EQ(1, stop->scale_x());
    EXPECT_EQ(300, stop->x());
    EXPECT_EQ(1100, stop->y());
    // A disabled button refuses to pulse.
    stop->btn()->set_enabled(false);
    EXPECT_FALSE(stop->start_ani());
}

}  // namespace
}  // namespace obj::item
