#include "runtime/core/off_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "runtime/core/loop.h"

namespace {

class off_loop_test : public ::testing::Test {
protected:
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
};

// The work runs on the queue's thread once the turn it was asked for in
// ends, and take() waits for it: the outcome is seen when the loop asks,
// however slow the thread.
TEST_F(off_loop_test, the_outcome_is_taken_once_when_asked_waiting_for_the_thread) {
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future().share();
    const std::thread::id loop_thread = std::this_thread::get_id();
    rt::off_loop<std::string> work([held, loop_thread] {
        held.wait();  // not done until the loop lets it go below
        return std::this_thread::get_id() == loop_thread ? std::string("on the loop") : std::string("off the loop");
    });
    EXPECT_TRUE(work.pending());
    loop_.run_turn();
    std::thread release([&hold] { hold.set_value(); });
    EXPECT_EQ("off the loop", work.take());
    EXPECT_FALSE(work.pending());
    release.join();
    EXPECT_FALSE(rt::off_loop<int>().pending()) << "a holder of no work";
}

// The work starts after the turn's own doings (a file the loop writes
// after asking for it is there to be read), or at once when it is taken
// within that turn.
TEST_F(off_loop_test, the_work_sees_what_the_loop_did_in_the_turn_it_was_asked_for) {
    int written = 0;
    rt::off_loop<int> read_at_turn_end([&written] { return written; });
    rt::off_loop<int> taken_at_once([&written] { return written * 10; });
    written = 1;
    EXPECT_EQ(10, taken_at_once.take());
    loop_.run_turn();
    EXPECT_EQ(1, read_at_turn_end.take());
}

// Work dropped before its turn on the queue never runs; the queue goes on.
TEST_F(off_loop_test, work_dropped_before_it_starts_is_skipped) {
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future().share();
    std::atomic<int> runs{0};
    rt::off_loop<int> blocker([held] {
        held.wait();
        return 1;
    });
    std::optional<rt::off_loop<int>> dropped(std::in_place, [&runs] { return ++runs; });
    rt::off_loop<int> kept([&runs] { return runs.load() + 10; });
    loop_.run_turn();  // all three go to the queue, the first holding it up
    dropped.reset();
    hold.set_value();
    EXPECT_EQ(1, blocker.take());
    EXPECT_EQ(10, kept.take()) << "the dropped work did not run before it";
    EXPECT_EQ(0, runs.load());
}

}  // namespace
