#include "runtime/core/off_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>


namespace {

// The work runs on the queue's thread, and take() waits for it: the
// outcome is seen when the loop asks, however slow the thread.
TEST(off_loop_test, the_outcome_is_taken_once_when_asked_waiting_for_the_thread) {
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future().share();
    const std::thread::id loop_thread = std::this_thread::get_id();
    rt::off_loop<std::string> work([held, loop_thread] {
        held.wait();  // not done until the loop lets it go below
        return std::this_thread::get_id() == loop_thread ? std::string("on the loop") : std::string("off the loop");
    });
    EXPECT_TRUE(work.pending());
    std::thread release([&hold] { hold.set_value(); });
    EXPECT_EQ("off the loop", work.take());
    EXPECT_FALSE(work.pending());
    release.join();
    EXPECT_FALSE(rt::off_loop<int>().pending()) << "a holder of no work";
}

// Work dropped before its turn on the queue never runs; the queue goes on.
TEST(off_loop_test, work_dropped_before_it_starts_is_skipped) {
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future().share();
    std::atomic<int> runs{0};
    rt::off_loop<int> blocker([held] {
        held.wait();
        return 1;
    });
    {
        rt::off_loop<int> dropped([&runs] { return ++runs; });
    }
    rt::off_loop<int> kept([&runs] { return runs.load() + 10; });
    hold.set_value();
    EXPECT_EQ(1, blocker.take());
    EXPECT_EQ(10, kept.take()) << "the dropped work did not run before it";
    EXPECT_EQ(0, runs.load());
}

}  // namespace
