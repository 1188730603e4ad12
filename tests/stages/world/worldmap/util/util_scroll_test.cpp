/*
 * Puts a scroller through press, step and release on a stepped clock and checks its owner's y, its
 * velocity and its stop events. The container starts at 5000 in a range of 0 to 10000, so a test
 * about an end first moves it close to one. Drag time passes only through wait_ms(), while glide
 * time is what glide() hands to update().
 */
#include "stages/world/worldmap/util/util_scroll.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "conf.h"
#include "runtime/core/loop.h"
#include "runtime/display/container.h"
#include "support/resource_dirs.h"

namespace {

using stages::world::worldmap::util::util_scroll;

// A scrolled container on the stepped clock, with the stops it heard.
struct util_scroll_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    std::shared_ptr<rt::container> owner = std::make_shared<rt::container>();
    util_scroll scroll{owner};
    std::vector<bool> stops;
    int moves = 0;
    // Declared after stops, so it is destroyed before the vector its listener writes to.
    rt::subscription on_stop = scroll.add_listener(util_scroll::EVENT_STOP, [this](rt::event& in_event) {
        stops.push_back(in_event.data["data"].as_bool());
    });
    rt::subscription on_move = scroll.add_listener(util_scroll::EVENT_MOVE, [this](rt::event&) { ++moves; });

    // Phone builds throw a flick 1.7 times as far.
    static double factor() { return conf::is_mobile() ? util_scroll::MOBILE_FLICK_FACTOR : 1; }
    void SetUp() override {
        scroll.set_min_y(0);
        scroll.set_max_y(10000);
        owner->set_y(5000);
    }
    static void wait_ms(double in_ms) { rt::loop::current().time().advance(in_ms); }
    // A drag in steps of in_step over in_ms, then a release.
    void flick(double in_from, double in_to, double in_step, double in_ms) {
        scroll.press(in_from);
        // The division is cut to a whole number, so the last step lands on in_to only when the
        // distance is a multiple of in_step. A distance shorter than one step gives no steps and
        // lets no time pass.
        const int steps = static_cast<int>(std::abs(in_to - in_from) / in_step);
        for (int i = 1; i <= steps; ++i) {
            wait_ms(in_ms / steps);
            scroll.step(in_from + (in_to > in_from ? 1 : -1) * in_step * i);
        }
        scroll.release(in_to);
    }
    // Glides frame by frame until it rests; the seconds it took.
    double glide() {
        double seconds = 0;
        // The five-second cap ends the loop if the speed never reaches zero; the caller's check on
        // the returned time then fails instead of hanging.
        while (0 != scroll.velocity() && seconds < 5) {
            scroll.update(1.0 / 60);
            seconds += 1.0 / 60;
        }
        return seconds;
    }
};

TEST_F(util_scroll_test, a_touch_under_the_drag_distance_is_no_flick_and_stops_with_false) {
    flick(100, 120, 10, 50);
    EXPECT_EQ(owner->y(), 5020) << "the map follows the finger from the first step";
    EXPECT_EQ(scroll.velocity(), 0);
    EXPECT_EQ(stops, std::vector<bool>{false});
}

TEST_F(util_scroll_test, a_flick_starts_at_distance_over_time_and_rests_after_one_second) {
    flick(100, 200, 10, 100);
    EXPECT_NEAR(scroll.velocity(), 1000 * factor(), 1e-6);
    EXPECT_TRUE(stops.empty()) << "the glide has taken over";
    EXPECT_NEAR(glide(), 1.0, 1.0 / 30);
    EXPECT_EQ(stops, std::vector<bool>{true});
    EXPECT_NEAR(owner->y(), 5100 + 500 * factor(), 25 * factor()) << "about half the starting speed in a second";
    EXPECT_FALSE(scroll.is_moving());
}

TEST_F(util_scroll_test, speed_is_clamped_and_a_slow_drag_does_not_flick) {
    // 300 units in 20 ms would be 15000 a second, so an exact match with the limit shows the clamp
    // at work.
    flick(100, 400, 50, 20);
    EXPECT_EQ(scroll.velocity(), util_scroll::MAX_VELOCITY);
    scroll.stop();
    flick(400, 100, 50, 20);
    EXPECT_EQ(scroll.velocity(), -util_scroll::MAX_VELOCITY);
    scroll.stop();
    // Drops what the two fast flicks and stop() calls may have recorded, so the last check sees
    // the slow drag alone.
    stops.clear();
    flick(100, 300, 10, 400);
    EXPECT_EQ(scroll.velocity(), 0) << "longer than a quarter second from the press";
    EXPECT_EQ(stops, std::vector<bool>{true});
}

TEST_F(util_scroll_test, a_reversal_restarts_the_flick_from_the_turning_point) {
    // The finger ends where it was pressed, so a speed taken from the press would be zero. Only
    // the 100 units back from 200 in 100 ms give -1000.
    scroll.press(100);
    for (int i = 1; i <= 10; ++i) {
        wait_ms(40);
        scroll.step(100 + 10 * i);  // 400 ms down: too slow to flick
    }
    for (int i = 1; i <= 10; ++i) {
        wait_ms(10);
        scroll.step(200 - 10 * i);  // then 100 units up in 100 ms
    }
    scroll.release(100);
    EXPECT_NEAR(scroll.velocity(), -1000 * factor(), 1e-6);
}

TEST_F(util_scroll_test, dragging_past_an_end_holds_the_map_there_and_stops_at_every_step) {
    owner->set_y(20);
    scroll.press(100);
    for (int i = 1; i <= 5; ++i) scroll.step(100 - 10 * i);
    EXPECT_EQ(owner->y(), 0);
    // The first two steps give 10 and exactly 0 without a stop; the last three would go below 0,
    // and each adds a true.
    EXPECT_EQ(stops, (std::vector<bool>{true, true, true}));
    // Coming back past the point where the end was reached moves it again.
    scroll.step(90);
    scroll.step(110);
    // The position counts from the press: 20 + (110 - 100) = 30. Adding the 60 units moved since
    // the finger was at 50 to the held 0 would give 60.
    EXPECT_EQ(owner->y(), 30);
}

TEST_F(util_scroll_test, a_glide_into_an_end_is_clamped_and_ends) {
    owner->set_y(9900);
    // The drag alone takes the map from 9900 to 10000, so the glide has no room left.
    flick(100, 200, 10, 100);
    glide();
    EXPECT_EQ(owner->y(), 10000);
    EXPECT_EQ(scroll.velocity(), 0);
    EXPECT_EQ(stops.back(), true);
}

}  // namespace
