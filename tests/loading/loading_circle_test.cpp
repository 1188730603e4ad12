/*
 * Checks how the loading circle comes and goes. Each test calls the overlay manager or changes the
 * stage, steps the phone's clock where a fade or a load takes time, and then reads the circle's
 * state and whether touches reach what lies beneath. A show hands back a loading_hold, and the
 * circle stays up while an active hold on it is left. Holds are therefore kept in named locals,
 * since a discarded one would let the circle go.
 */
#include "loading/loading_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "loading_fixture.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using test_loading::loading_test;

TEST_F(loading_test, the_circle_sits_mid_screen_on_the_loading_layer_and_plays_while_shown) {
    loading::loading_hold hold = overlays().show_circle();
    auto circle = overlays().circle();
    ASSERT_NE(nullptr, circle);
    EXPECT_EQ(kolu_test::game_screens::gpu()->get_layer(layer_enum::LAYER_LOADING).get(), circle->parent());
    EXPECT_DOUBLE_EQ(309, circle->animation()->x());
    // 1920 / 1.40625 is about 1365.33; less 152 and halved it is about 606.67, which trunc cuts to
    // 606.
    EXPECT_DOUBLE_EQ(std::trunc((1920 / 1.40625 - 152) / 2), circle->animation()->y());
    EXPECT_TRUE(circle->visible());
    EXPECT_FALSE(touchable());

    // The clip arrives with the loaded file, some frames after the show. The assert also guards
    // the next line, which dereferences it.
    ASSERT_TRUE(frames_until([&] { return circle->animation()->clip() != nullptr; }));
    EXPECT_TRUE(circle->animation()->clip()->is_playing()) << "a play asked for before the file came starts on arrival";
    overlays().hide_circle(hold);
    phone_.step_ms(250);
    EXPECT_FALSE(circle->animation()->clip()->is_playing());
}

TEST_F(loading_test, a_foreign_hide_does_not_lift_the_circle_of_another_waiter) {
    loading::loading_hold purchase = overlays().show_circle();
    loading::loading_hold popup = overlays().show_circle();
    overlays().hide_circle(popup);
    // Far longer than the 0.2 s fade, so a fade wrongly begun by the popup's hide would have ended
    // by now.
    phone_.step_ms(500);
    EXPECT_TRUE(overlays().circle()->visible());
    EXPECT_DOUBLE_EQ(1, overlays().circle()->alpha());
    EXPECT_FALSE(touchable()) << "the purchase still waits behind the circle";

    overlays().hide_circle(purchase);
    phone_.step_ms(100);
    EXPECT_TRUE(overlays().circle()->visible()) << "the 0.2 s fade-out is under way";
    EXPECT_FALSE(touchable());
    // 100 + 150 ms passes the 200 ms of the fade, and touches come back only with its end.
    phone_.step_ms(150);
    EXPECT_FALSE(overlays().circle()->visible());
    EXPECT_TRUE(touchable());
}

TEST_F(loading_test, a_hold_dies_with_its_owner) {
    auto owner = std::make_unique<loading::loading_hold>(overlays().show_circle());
    EXPECT_TRUE(owner->active());
    // No hide is called here: destroying the hold alone must start the fade-out.
    owner.reset();
    phone_.step_ms(250);
    EXPECT_FALSE(overlays().circle()->visible());
    EXPECT_TRUE(touchable());
}

TEST_F(loading_test, a_new_hold_handed_to_the_same_waiter_keeps_the_circle_up) {
    loading::loading_hold hold = overlays().show_circle();
    // The right side runs first, so the new hold exists before the old one is replaced and the
    // circle is not without a hold in between.
    hold = overlays().show_circle();
    phone_.step_ms(300);
    EXPECT_TRUE(overlays().circle()->visible());
    EXPECT_FALSE(touchable());
}

TEST_F(loading_test, a_show_during_the_fade_out_brings_the_circle_back) {
    loading::loading_hold first = overlays().show_circle();
    overlays().hide_circle(first);
    phone_.step_ms(100);
    ASSERT_TRUE(overlays().circle()->fading_out());
    loading::loading_hold second = overlays().show_circle();
    EXPECT_FALSE(overlays().circle()->fading_out());
    // Long enough for the interrupted fade-out to have finished, had the second show left it
    // running.
    phone_.step_ms(500);
    EXPECT_TRUE(overlays().circle()->visible());
    EXPECT_DOUBLE_EQ(1, overlays().circle()->alpha());
    EXPECT_FALSE(touchable());
}

TEST_F(loading_test, a_hide_without_fade_ends_at_once) {
    loading::loading_hold hold = overlays().show_circle();
    // With false the circle goes within the call, so no clock step follows.
    overlays().hide_circle(hold, false);
    EXPECT_FALSE(overlays().circle()->visible());
    EXPECT_TRUE(touchable());
}

TEST_F(loading_test, a_hide_before_any_show_makes_no_circle) {
    // A default hold holds nothing, and hiding with it must not create the circle on the way.
    loading::loading_hold none;
    overlays().hide_circle(none);
    EXPECT_EQ(nullptr, overlays().circle());
    EXPECT_TRUE(touchable());
}

TEST_F(loading_test, on_the_login_screen_only_a_forced_circle_shows) {
    ASSERT_TRUE(phone_.screens()->change_stage(stage_enum::ID_LOGIN));
    loading::loading_hold plain = overlays().show_circle();
    EXPECT_FALSE(plain.active());
    EXPECT_EQ(nullptr, overlays().circle());
    loading::loading_hold forced = overlays().show_circle(true);
    EXPECT_TRUE(forced.active());
    EXPECT_TRUE(overlays().circle()->visible());
}

TEST_F(loading_test, while_the_tips_screen_is_up_no_circle_shows_even_forced) {
    // This hold has to stay in scope: its end would begin to hide the tips screen that blocks the
    // circle.
    loading::loading_hold tips = overlays().show_tuto();
    loading::loading_hold circle = overlays().show_circle(true);
    EXPECT_FALSE(circle.active());
    EXPECT_EQ(nullptr, overlays().circle());
}

TEST_F(loading_test, the_screen_that_is_entered_lifts_the_cover_of_the_screen_change_when_built) {
    auto screens = phone_.screens();
    // The screens object keeps these two holds, so the test has none to release itself.
    screens->hold_loading_circle();
    screens->hold_loading_tuto();
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_FIELD));
    EXPECT_FALSE(touchable());
    phone_.frame();  // the screen's build completes
    phone_.step_ms(600);
    EXPECT_TRUE(screens->get_stage(stage_enum::ID_FIELD)->visible());
    EXPECT_FALSE(overlays().tuto()->visible());
    EXPECT_TRUE(touchable());
}

}  // namespace
