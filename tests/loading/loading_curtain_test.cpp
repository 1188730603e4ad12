/*
 * Checks the curtain that fades over the screen and then runs a callback. show_curtain takes
 * whether to fade, the callback, the fade's length in seconds and an owner whose life decides
 * whether the callback may still run. Tests step the phone's clock to points before and after a
 * fade's end and read the alpha and the call counts. hide_curtain reports whether it accepted the
 * hide, which depends on the curtain being fully in.
 */
#include "loading/loading_curtain.h"

#include <gtest/gtest.h>

#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "loading_fixture.h"

namespace {

using common_lib::layer::layer_enum;
using test_loading::loading_test;

// Counts how often each of two callbacks ran; numbers instead of flags, so that a second run shows
// too.
struct calls {
    int f = 0;
    int g = 0;
};

TEST_F(loading_test, the_curtain_lies_beneath_the_circle_and_covers_the_screen_without_taking_touches) {
    loading::loading_hold hold = overlays().show_circle();
    auto owner = std::make_shared<int>(0);
    overlays().show_curtain(false, [] {}, 1, owner);
    auto layer = kolu_test::game_screens::gpu()->get_layer(layer_enum::LAYER_LOADING);
    // The circle was added first, so the curtain has to be put in under it and not on top.
    EXPECT_EQ(0, layer->child_index(overlays().curtain().get()));
    EXPECT_EQ(1, layer->child_index(overlays().circle().get()));
    EXPECT_FALSE(overlays().curtain()->touchable());
    // 1080 / 1.40625 is 768, the full width; the height is 1.2 times the screen's 1365.33, about
    // 1638.4.
    EXPECT_DOUBLE_EQ(768, overlays().curtain()->width());
    EXPECT_DOUBLE_EQ(1.2 * 1920 / 1.40625, overlays().curtain()->height());
}

TEST_F(loading_test, a_second_show_during_the_fade_in_restarts_it_and_only_its_callback_runs) {
    auto owner = std::make_shared<int>(0);
    calls c;
    overlays().show_curtain(true, [&] { ++c.f; }, 1, owner);
    phone_.step_ms(500);
    EXPECT_GT(overlays().curtain()->alpha(), 0.5);
    overlays().show_curtain(true, [&] { ++c.g; }, 1, owner);
    EXPECT_DOUBLE_EQ(0, overlays().curtain()->alpha());
    // 1400 ms after the first show but 900 ms after the second: a fade still counted from the
    // first would have ended and called back.
    phone_.step_ms(900);
    EXPECT_EQ(0, c.g);
    phone_.step_ms(200);
    EXPECT_EQ(0, c.f);
    EXPECT_EQ(1, c.g);
    EXPECT_DOUBLE_EQ(1, overlays().curtain()->alpha());
    phone_.step_ms(1000);
    EXPECT_EQ(1, c.g);
}

TEST_F(loading_test, a_curtain_already_in_or_shown_without_fade_calls_back_at_once) {
    auto owner = std::make_shared<int>(0);
    calls c;
    overlays().show_curtain(false, [&] { ++c.f; }, 1.5, owner);
    EXPECT_EQ(1, c.f);
    EXPECT_TRUE(overlays().curtain()->visible());
    // A fade is asked for, but the curtain is already fully in, so the callback runs inside the
    // call.
    overlays().show_curtain(true, [&] { ++c.g; }, 1, owner);
    EXPECT_EQ(1, c.g);
    EXPECT_DOUBLE_EQ(1, overlays().curtain()->alpha()) << "nothing fades";
}

TEST_F(loading_test, a_callback_whose_owner_is_gone_is_not_called) {
    auto owner = std::make_shared<int>(0);
    calls c;
    overlays().show_curtain(true, [&] { ++c.f; }, 1, owner);
    // Drops the last reference in mid-fade. The fade itself still runs to full alpha; just the
    // callback is skipped.
    owner.reset();
    phone_.step_ms(1100);
    EXPECT_EQ(0, c.f);
    EXPECT_DOUBLE_EQ(1, overlays().curtain()->alpha());
}

TEST_F(loading_test, a_callback_may_ask_for_the_curtain_again) {
    auto owner = std::make_shared<int>(0);
    calls c;
    overlays().show_curtain(false, [&] {
        ++c.f;
        // Runs inside the outer callback, so the curtain must already count as in and must bear
        // its callback being replaced while that one runs. Both counts are 1 as soon as the outer
        // call returns.
        overlays().show_curtain(true, [&] { ++c.g; }, 1, owner);
    }, 1, owner);
    EXPECT_EQ(1, c.f);
    EXPECT_EQ(1, c.g);
}

TEST_F(loading_test, the_curtain_hides_only_when_fully_in) {
    EXPECT_FALSE(overlays().hide_curtain(true)) << "no curtain yet";
    auto owner = std::make_shared<int>(0);
    overlays().show_curtain(true, [] {}, 1, owner);
    phone_.step_ms(100);
    EXPECT_FALSE(overlays().hide_curtain(true)) << "still fading in";
    // 1100 ms in total, past the one-second fade, so the same hide is now accepted.
    phone_.step_ms(1000);
    EXPECT_TRUE(overlays().hide_curtain(true));
    phone_.step_ms(1000);
    EXPECT_FALSE(overlays().hide_curtain(true)) << "fading out";
    EXPECT_TRUE(overlays().curtain()->visible());
    // 3600 ms after the hide began, while 1000 ms after it the curtain was still visible.
    phone_.step_ms(2600);
    EXPECT_FALSE(overlays().curtain()->visible());

    overlays().show_curtain(false, [] {}, 1, owner);
    EXPECT_TRUE(overlays().hide_curtain(false));
    EXPECT_FALSE(overlays().curtain()->visible());
    // The curtain is already gone, so there is nothing to hide and the answer is false.
    EXPECT_FALSE(overlays().hide_curtain(false));
}

}  // namespace
