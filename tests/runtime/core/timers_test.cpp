/*
 * Runs timers, posted work, the random source and the calendar functions without waiting for real
 * time. The loop is reset to a stepped clock in each test that uses it, and time moves only as the
 * test steps it. Handles returned by the loop own their timers, so tests keep them in variables
 * for as long as the timer should live.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/loop.h"

namespace {

TEST(timers, run_in_due_order_and_never_in_the_arming_turn) {
    auto& loop = rt::loop::reset(rt::clock::mode::stepped);
    std::vector<std::string> fired;
    auto late = loop.call_after_ms(30, [&] { fired.push_back("30"); });
    auto early = loop.call_after_ms(10, [&] { fired.push_back("10"); });
    auto next = loop.call_after_ms(0.2, [&] { fired.push_back("0.2"); });
    // All three timers fall due within this one step, so the expected order comes from their due
    // times and not from the order of arming.
    loop.step_ms(50, 50);
    EXPECT_EQ((std::vector<std::string>{"0.2", "10", "30"}), fired);

    // A zero delay armed inside a timer waits for the next turn.
    fired.clear();
    rt::timer_handle inner;
    auto outer = loop.call_after_ms(1, [&] {
        fired.push_back("outer");
        // The handle is stored outside the handler because a local one would cancel the timer when
        // the handler returned.
        inner = loop.call_after_ms(0, [&] { fired.push_back("inner"); });
    });
    loop.step_ms(5, 5);
    EXPECT_EQ((std::vector<std::string>{"outer"}), fired);
    loop.run_turn();
    EXPECT_EQ((std::vector<std::string>{"outer", "inner"}), fired);
}

TEST(timers, cancel_by_handle_and_by_destruction) {
    auto& loop = rt::loop::reset(rt::clock::mode::stepped);
    int count = 0;
    auto kept = loop.call_after_ms(10, [&] { count += 1; });
    auto cancelled = loop.call_after_ms(10, [&] { count += 10; });
    cancelled.cancel();
    { auto dropped = loop.call_after_ms(10, [&] { count += 100; }); }
    // The amounts 1, 10 and 100 make the sum name the timers that ran: a total of 11 would mean
    // cancel() had no effect.
    loop.step_ms(20);
    EXPECT_EQ(1, count);
    EXPECT_FALSE(kept.active());
}

TEST(timers, repeating_timer_keeps_its_phase_and_stops) {
    auto& loop = rt::loop::reset(rt::clock::mode::stepped);
    rt::timer t(100, 3);
    int ticks = 0, completed = 0;
    t.set_handler([&] { ++ticks; });
    t.set_complete_handler([&] { ++completed; });
    t.start();
    loop.step_ms(150, 10);
    // The first tick came at 100 ms and it is now 150. With the phase kept the second comes at
    // 200, inside the next 60 ms; a restarted phase would delay it to 250 and leave the count at
    // 1.
    t.start();  // already running: phase kept
    loop.step_ms(60, 10);
    EXPECT_EQ(2, ticks);
    // This runs on to 410 ms. The third tick at 300 uses up the repeats, so nothing fires at 400
    // and completion is reported once.
    loop.step_ms(200, 10);
    EXPECT_EQ(3, ticks);
    EXPECT_EQ(1, completed);
    EXPECT_FALSE(t.running());
    t.reset();
    EXPECT_EQ(0, t.current_count());
}

TEST(timers, reusable_timer_freed_by_its_own_handler_touches_nothing_after) {
    auto& loop = rt::loop::reset(rt::clock::mode::stepped);
    // A widget that owns its timer and goes away on the last tick.
    auto owned = std::make_unique<rt::timer>(100, 1);
    int completed = 0;
    // The handler destroys the timer that is calling it, so the timer may not read its own fields
    // or go on to the completion handler afterwards.
    owned->set_handler([&] { owned.reset(); });
    owned->set_complete_handler([&] { ++completed; });
    owned->start();
    loop.step_ms(150, 10);
    EXPECT_EQ(nullptr, owned);
    EXPECT_EQ(0, completed);
}

TEST(loop, posted_work_runs_in_a_later_turn) {
    auto& loop = rt::loop::reset(rt::clock::mode::stepped);
    int runs = 0;
    loop.post([&] {
        ++runs;
        loop.post([&] { ++runs; });
    });
    EXPECT_EQ(0, runs);
    loop.run_turn();
    EXPECT_EQ(1, runs);
    loop.run_turn();
    EXPECT_EQ(2, runs);
}

TEST(random, seeded_source_repeats_and_stays_in_range) {
    rt::random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    // An upper limit of zero leaves no range to pick from, and the answer is defined as 0.
    EXPECT_EQ(0, a.next_int(0));
}

TEST(clock, calendar_rolls_over_and_formats_the_standard_date) {
    // Fixing the zone makes the local-time results independent of the machine; tzset makes the C
    // library pick up the change.
    setenv("TZ", "Asia/Seoul", 1);
    tzset();
    // Months count from 0, so 11 is December and the following midnight lands in month 0 of 2027.
    // The offset is 9 hours, or 540 minutes.
    double t = rt::from_local(2026, 11, 31, 23, 59, 59);
    auto d = rt::to_local(t);
    EXPECT_EQ(2026, d.year);
    EXPECT_EQ(11, d.month);
    EXPECT_EQ(540, d.utc_offset_minutes);
    auto next = rt::to_local(rt::next_local_midnight(t));
    EXPECT_EQ(2027, next.year);
    EXPECT_EQ(0, next.month);
    EXPECT_EQ(1, next.day);
    EXPECT_EQ(0, next.hour);
    EXPECT_EQ("Thu Dec 31 23:59:59 GMT+0900 2026", rt::standard_date_text(t));
}

}  // namespace
