/*
 * Synthetic pointer input and stepped frames drive the vertical and horizontal scroll decorators
 * over real lists, and the tests read the result from the offset of the list's mask. A touch that
 * begins in the viewport drags the mask. A quick release leaves a velocity, which later frames
 * spend until it reaches exactly zero. Strong flicks also send an event at their start and end.
 * Frame time comes from the shared game manager, so its calculator is initialised and fed on
 * ENTER_FRAME before a flick is timed.
 */
#include "ui/gpu/decorator/scrollv_decorator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "common_lib/event/gpu/common_event.h"
#include "logic/game/game_manager.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/gpu/list/list_fixture.h"

namespace ui::gpu::decorator {
namespace {

using list::testing::make_viewport;
using list::testing::test_listv;

// Copy of the two flags an event carries, stored in arrival order so that a test can check a start
// and its end after the flick is over.
struct strong_event {
    bool is_start;
    bool need_refresh;
};

// A list of 40 rows of 100 in a 300 by 500 viewport at (100, 200), its
// scroll decorator, and the frame time measured as the game root does.
class scroll_fixture : public ::testing::Test {
protected:
    // The frame clock is hooked up before the decorator is built, and one frame runs at the end,
    // so a test's first touch comes after the frame time has been fed once.
    scroll_fixture() {
        logic::game::game_manager::getInstance().init_frame_calculator();
        frame_clock_ = app_.stage().add_listener(rt::display_events::ENTER_FRAME, [](rt::event&) {
            logic::game::game_manager::getInstance().update_fps();
        });
        viewport_ = make_viewport(100, 200, 300, 500);
        app_.stage().gpu_root()->add_child(viewport_);
        // Seven item sprites cover the five rows of 100 that fit in 500, with two to spare. The
        // other 33 rows get an item sprite when scrolling recycles one.
        rows_ = std::make_shared<test_listv>(viewport_, 7);
        rows_->fill(40, 300, 100);
        scroll_ = std::make_unique<scrollv_decorator>(rows_);
        strong_listener_ = scroll_->add_listener(scroll_decorator::EVENT_STRONG_AUTO_MOVE, [this](rt::event& in_event) {
            events_.push_back({in_event.data["is_start"].as_bool(), in_event.data["need_refresh"].as_bool()});
        });
        app_.frame();
    }

    // Scroll offset of the content: 0 at the start of the list, and negative as later rows come
    // into view.
    double content_y() const { return rows_->mask()->y(); }
    // Runs frames until the flick rests; the number of frames it took.
    int frames_until_rest(int in_limit = 200) {
        int frames = 0;
        // Rest means a velocity of exactly 0. The limit ends the loop if that never comes, so a
        // test fails on its next check instead of hanging.
        while (0 != scroll_->velocity() && frames < in_limit) {
            app_.frame();
            ++frames;
        }
        return frames;
    }

    // Declaration order matters here. The settings exist before the app starts, and destruction
    // runs backwards, so both subscriptions go before the decorator and the app they listen to.
    kolu_test::game_settings settings_;
    kolu_test::stepped_app app_;
    rt::subscription frame_clock_;
    std::shared_ptr<rt::container> viewport_;
    std::shared_ptr<test_listv> rows_;
    std::unique_ptr<scrollv_decorator> scroll_;
    rt::subscription strong_listener_;
    std::vector<strong_event> events_;
};

TEST_F(scroll_fixture, hit_rectangle_is_the_viewport_in_design_units) {
    EXPECT_EQ(100, scroll_->hit_rect().x);
    EXPECT_EQ(200, scroll_->hit_rect().y);
    EXPECT_EQ(300, scroll_->hit_rect().width);
    EXPECT_EQ(500, scroll_->hit_rect().height);
}

// A screen may place the list after building its decorator (a popup is
// centred once its contents are made): the touch area follows it.
TEST_F(scroll_fixture, a_list_placed_after_its_decorator_takes_the_drag_where_it_now_stands) {
    // The viewport now covers x 350 to 650 and y 300 to 800. It was built at x 100 to 400 and y
    // 200 to 700, so a touch at (500, 750) counts only if the rectangle is worked out afresh.
    viewport_->set_position(350, 300);
    // Inside the list where it stands now, outside where it stood.
    app_.app().pointer_down(500, 750);
    app_.frame();
    app_.app().pointer_move(500, 730, true);
    EXPECT_EQ(-20, content_y());
    app_.app().pointer_up(500, 730);
    EXPECT_EQ(350, scroll_->hit_rect().x);
    EXPECT_EQ(300, scroll_->hit_rect().y);
}

// The finger travels 20 units, short of the 30 that turn a tap into a drag. The content still
// follows it, but clicks stay enabled and the release leaves no velocity.
TEST_F(scroll_fixture, a_tap_follows_the_finger_keeps_clicks_and_starts_no_flick) {
    app_.app().pointer_down(200, 600);
    app_.frame();
    app_.app().pointer_move(200, 590, true);
    app_.frame();
    app_.app().pointer_move(200, 580, true);
    EXPECT_EQ(-20, content_y());
    EXPECT_TRUE(scroll_->enable_click_list());
    app_.app().pointer_up(200, 580);
    EXPECT_EQ(0, scroll_->velocity());
    // Half a second of frames would show up a flick that started late.
    app_.step_ms(500);
    EXPECT_EQ(-20, content_y());
    EXPECT_TRUE(events_.empty());
}

// The first move totals 20 units and keeps clicks, the second totals 40 and refuses them. The
// refusal outlasts the release while the flick runs, so lifting the finger does not click a row
// that is passing by.
TEST_F(scroll_fixture, a_drag_past_30_units_refuses_clicks_until_it_rests) {
    app_.app().pointer_down(200, 600);
    app_.frame();
    app_.app().pointer_move(200, 580, true);
    EXPECT_TRUE(scroll_->enable_click_list());
    app_.frame();
    app_.app().pointer_move(200, 560, true);
    EXPECT_FALSE(scroll_->enable_click_list());
    app_.app().pointer_up(200, 560);
    EXPECT_FALSE(scroll_->enable_click_list());  // flicking
    frames_until_rest();
    EXPECT_TRUE(scroll_->enable_click_list());
}

TEST_F(scroll_fixture, a_strong_flick_on_a_phone_reports_its_start_and_end) {
    app_.drag(200, 600, 200, 400, 100);  // 200 units in 0.1 s
    // 200 units in 0.1 s is 2000 units a second before the phone factor is applied. The sign is
    // negative because finger and content both move up, and the tolerance of 40 absorbs small
    // differences in measured frame time.
    EXPECT_NEAR(-200 * scroll_decorator::MOBILE_VEC_FACTOR / 0.1, scroll_->velocity(), 40);
    EXPECT_TRUE(scroll_->is_strong_auto_move());
    ASSERT_EQ(1u, events_.size());
    EXPECT_TRUE(events_[0].is_start);
    EXPECT_FALSE(events_[0].need_refresh);
    // The drag itself has already moved the content, so the distance covered by the flick is
    // counted from here.
    const double released_at = content_y();

    const int frames = frames_until_rest();
    EXPECT_LE(frames, 61);  // stops within a second of frames
    EXPECT_GE(frames, 58);
    ASSERT_EQ(2u, events_.size());
    EXPECT_FALSE(events_[1].is_start);
    EXPECT_TRUE(events_[1].need_refresh);
    // Falling linearly from about 3400 u/s to rest over a second: about
    // 1700 units, a little less as every step is cut toward whole units.
    EXPECT_GT(released_at - 1600, content_y());
    EXPECT_LE(released_at - 1720, content_y());
    // Drag and flick together pass more than 17 rows, yet the mask holds no more children than the
    // pool has item sprites: rows are recycled, not added.
    EXPECT_LE(rows_->mask()->num_children(), 7);
}

// This test builds its own objects instead of using the fixture, because the desktop build mode
// has to be set before the app exists.
TEST(scroll_decorator_desktop, a_slow_flick_on_a_desktop_build_is_weak_and_silent) {
    kolu_test::game_settings desktop(R"({"build_mode": "local"})");
    logic::game::game_manager::getInstance().init_frame_calculator();
    kolu_test::stepped_app app;
    auto frame_clock = app.stage().add_listener(rt::display_events::ENTER_FRAME, [](rt::event&) {
        logic::game::game_manager::getInstance().update_fps();
    });
    auto viewport = make_viewport(100, 200, 300, 500);
    app.stage().gpu_root()->add_child(viewport);
    auto rows = std::make_shared<test_listv>(viewport, 7);
    rows->fill(40, 300, 100);
    scrollv_decorator scroll(rows);
    int events = 0;
    auto listener = scroll.add_listener(scroll_decorator::EVENT_STRONG_AUTO_MOVE, [&](rt::event&) { ++events; });
    app.frame();

    app.drag(200, 600, 200, 500, 200);  // 100 units in 0.2 s
    // 100 units in 0.2 s gives 500 units a second with no phone factor, which would push the value
    // far outside the tolerance of 10.
    EXPECT_NEAR(-500, scroll.velocity(), 10);
    EXPECT_FALSE(scroll.is_strong_auto_move());
    const double released_at = rows->mask()->y();
    // A flick rests within about 60 frames, so 70 are enough to see it finish. Falling evenly from
    // 500 to 0 over a second covers half of 500, or 250 units.
    for (int i = 0; i < 70; ++i) app.frame();
    EXPECT_EQ(0, scroll.velocity());
    // About 250 units; every step is cut toward whole units, so a little less.
    EXPECT_GT(released_at - 200, rows->mask()->y());
    EXPECT_LE(released_at - 250, rows->mask()->y());
    EXPECT_EQ(0, events);
}

// The same 200 units flick when dragged in 0.1 s. Here the drag lasts longer than a quarter of a
// second, so the content stays where the finger left it.
TEST_F(scroll_fixture, a_drag_released_after_a_quarter_second_does_not_flick) {
    app_.drag(200, 600, 200, 400, 267);  // 16 frames, 0.267 s
    EXPECT_EQ(0, scroll_->velocity());
    const double left_at = content_y();
    app_.step_ms(500);
    EXPECT_EQ(left_at, content_y());
    EXPECT_TRUE(events_.empty());
}

// 300 units within a single frame is about 18000 units a second, so the speed is clamped to the
// maximum while the direction is kept.
TEST_F(scroll_fixture, flick_speed_is_capped) {
    app_.app().pointer_down(200, 650);
    app_.frame();
    app_.app().pointer_move(200, 350, true);
    app_.app().pointer_up(200, 350);
    EXPECT_EQ(-scroll_decorator::MAX_AUTO_MOVE_VEC, scroll_->velocity());
}

// Measured from the touch at 400, the release at 540 would be a move of +140 and flick the list
// the wrong way. The measurement restarts when the direction changes, so the flick follows the
// last upward stretch.
TEST_F(scroll_fixture, a_reversal_measures_the_flick_from_the_turning_point) {
    app_.app().pointer_down(200, 400);
    for (int y = 420; y <= 600; y += 20) {  // down for 9 frames, 0.15 s
        app_.frame();
        app_.app().pointer_move(200, y, true);
    }
    // Then back up 60 units in 3 frames (0.05 s) and release.
    for (int y = 580; y >= 540; y -= 20) {
        app_.frame();
        app_.app().pointer_move(200, y, true);
    }
    app_.app().pointer_up(200, 540);
    // 40 units from the turning point (580) in the 0.033 s since it.
    EXPECT_NEAR(-40 * scroll_decorator::MOBILE_VEC_FACTOR / 0.0333, scroll_->velocity(), 100);
}

TEST_F(scroll_fixture, a_flick_stops_at_the_ends_of_the_list) {
    // Towards the start from the start: the first step finds the end, no flick.
    app_.drag(200, 400, 200, 600, 100);
    EXPECT_EQ(0, content_y());
    EXPECT_EQ(0, scroll_->velocity());
    EXPECT_TRUE(events_.empty());

    // Strong flicks towards the end until one reaches it.
    for (int i = 0; i < 20 && content_y() > rows_->current_btm() - 1 && content_y() != -3500; ++i) {
        app_.drag(200, 650, 200, 350, 100);
        // Each flick comes to rest before the next drag, so no drag catches a moving list. The
        // count of 20 keeps the loop finite, and the exact check below fails if the end was not
        // reached.
        frames_until_rest();
    }
    EXPECT_EQ(-3500, content_y());  // 40 rows of 100 in a viewport of 500, no overshoot
    ASSERT_FALSE(events_.empty());
    // A flick that runs into the end of the list still reports its end, so a listener that saw the
    // start is not left waiting.
    EXPECT_FALSE(events_.back().is_start);
    EXPECT_TRUE(events_.back().need_refresh);
    EXPECT_LE(rows_->mask()->num_children(), 7);
}

// The touch zeroes the velocity at once and the content holds still under the finger. The end
// event has arrived by the time the finger lifts.
TEST_F(scroll_fixture, a_touch_during_a_strong_flick_stops_it_and_ends_it_on_release) {
    app_.drag(200, 600, 200, 400, 100);
    for (int i = 0; i < 10; ++i) app_.frame();
    ASSERT_EQ(1u, events_.size());
    app_.app().pointer_down(200, 500);
    EXPECT_EQ(0, scroll_->velocity());
    const double caught_at = content_y();
    app_.frame();
    EXPECT_EQ(caught_at, content_y());
    app_.app().pointer_up(200, 500);
    ASSERT_EQ(2u, events_.size());
    EXPECT_FALSE(events_[1].is_start);
    EXPECT_TRUE(events_[1].need_refresh);
}

TEST_F(scroll_fixture, a_weak_flick_that_caught_a_strong_one_ends_with_a_refresh) {
    app_.drag(200, 600, 200, 400, 100);
    for (int i = 0; i < 5; ++i) app_.frame();
    // 40 units in 0.2 s is only 200 units a second before the factor, too slow for a strong flick.
    // The end of the strong one is held back until this weak flick rests, so the listener sees one
    // start and one end.
    app_.drag(200, 600, 200, 560, 200);  // weak: 40 units in 0.2 s
    EXPECT_FALSE(scroll_->is_strong_auto_move());
    EXPECT_NE(0, scroll_->velocity());
    ASSERT_EQ(1u, events_.size());
    frames_until_rest();
    ASSERT_EQ(2u, events_.size());
    EXPECT_FALSE(events_[1].is_start);
    EXPECT_TRUE(events_[1].need_refresh);
}

TEST_F(scroll_fixture, touches_beginning_outside_the_viewport_are_ignored) {
    // Pooled rows below the viewport are clipped away and take no touch.
    const rt::display_object* hit = app_.stage().hit_test({200, 750});
    // Walks from the object hit up through its parents, since a hit on a row would have the
    // viewport as an ancestor. Hitting nothing also passes.
    for (; hit; hit = hit->parent()) EXPECT_NE(viewport_.get(), hit);
    // The finger ends at 550, inside the viewport, but it went down at 750, below the bottom edge
    // at 700. Where the touch begins decides.
    app_.drag(200, 750, 200, 550, 100);
    EXPECT_EQ(0, content_y());
    EXPECT_EQ(0, scroll_->velocity());
}

TEST_F(scroll_fixture, after_clear_touches_and_frames_do_nothing) {
    app_.drag(200, 600, 200, 400, 100);
    ASSERT_NE(0, scroll_->velocity());
    scroll_->clear();
    const double y = content_y();
    app_.step_ms(200);
    EXPECT_EQ(y, content_y());
    app_.drag(200, 600, 200, 400, 100);
    EXPECT_EQ(y, content_y());
    // Only the start of the strong flick was reported: clearing the decorator in mid-flick sends
    // no end event.
    EXPECT_EQ(0u + 1, events_.size());
}

// The finger moves 45 units left and 20 up. Only the horizontal part reaches the strip, and 45 is
// past the 30 units that refuse clicks.
TEST(scrollh_decorator, moves_a_horizontal_strip_along_x) {
    kolu_test::game_settings settings;
    kolu_test::stepped_app app;
    auto viewport = make_viewport(50, 300, 400, 120);
    app.stage().gpu_root()->add_child(viewport);
    auto strip = std::make_shared<list::testing::test_listh>(viewport, 5);
    strip->fill(12, 100, 120);
    scrollh_decorator scroll(strip);
    app.app().pointer_down(300, 350);
    app.frame();
    app.app().pointer_move(280, 340, true);
    app.frame();
    app.app().pointer_move(255, 330, true);
    EXPECT_EQ(-45, strip->mask()->x());
    EXPECT_EQ(0, strip->mask()->y());
    EXPECT_FALSE(scroll.enable_click_list());
}

TEST(scroll_decorator, needs_a_component_with_a_container) {
    EXPECT_THROW(scrollv_decorator(nullptr), std::invalid_argument);
    auto cleared = std::make_shared<test_listv>(make_viewport(0, 0, 100, 100));
    cleared->clear();
    // The braces matter: with round brackets this statement would declare a variable named cleared
    // instead of building a decorator from the list.
    EXPECT_THROW(scrollh_decorator{cleared}, std::invalid_argument);
}

}  // namespace
}  // namespace ui::gpu::decorator
