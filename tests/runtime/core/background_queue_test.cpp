#include "runtime/core/background_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>

namespace {

// A wait for the first job of a group returns with the jobs posted right
// after it in that group done too (the loop sleeps once for them all), but
// not with a job of another group or of none behind them.
TEST(background_queue_test, a_wait_takes_the_rest_of_its_group_along_and_stops_there) {
    rt::background_queue queue;
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future().share();
    std::atomic<int> done{0};
    std::promise<void> hold_last;
    std::shared_future<void> last_held = hold_last.get_future().share();
    const auto first = queue.post([held, &done] {
        held.wait();
        ++done;
    }, 7);
    queue.post([&done] { ++done; }, 7);
    queue.post([&done] { ++done; }, 7);
    // Another group's job behind them is not waited for: it waits for the test.
    queue.post([last_held, &done] {
        last_held.wait();
        ++done;
    }, 8);
    hold.set_value();
    queue.wait(first);
    EXPECT_EQ(3, done.load());
    hold_last.set_value();
}

// A job of no group is waited for alone; a done job is not waited for.
TEST(background_queue_test, a_job_of_no_group_is_waited_for_alone) {
    rt::background_queue queue;
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future().share();
    std::atomic<int> done{0};
    const auto alone = queue.post([&done] { ++done; });
    queue.post([held, &done] {
        held.wait();
        ++done;
    });
    queue.wait(alone);
    EXPECT_EQ(1, done.load());
    queue.wait(alone);
    hold.set_value();
}

// Work taken later (a sound paced over many turns) waits behind the loads
// the next turn needs: a group's jobs run before a job of no group that has
// not begun, and a wait for the group takes its jobs along across it.
TEST(background_queue_test, a_groups_jobs_run_before_a_job_of_no_group_not_yet_begun) {
    rt::background_queue queue;
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future().share();
    std::mutex order_mutex;
    std::string order;
    auto ran = [&](char in_name) {
        std::lock_guard<std::mutex> lock(order_mutex);
        order += in_name;
    };
    // The thread is busy with this one while the others are posted.
    std::promise<void> begun;
    queue.post([held, &begun, &ran] {
        begun.set_value();
        held.wait();
        ran('a');
    });
    begun.get_future().wait();
    const auto later = queue.post([&ran] { ran('b'); });
    const auto first = queue.post([&ran] { ran('c'); }, 5);
    queue.post([&ran] { ran('d'); }, 5);
    hold.set_value();
    queue.wait(first);
    {
        std::lock_guard<std::mutex> lock(order_mutex);
        EXPECT_EQ("acd", order.substr(0, 3));
    }
    queue.wait(later);
    std::lock_guard<std::mutex> lock(order_mutex);
    EXPECT_EQ("acdb", order);
}

}  // namespace
