#pragma once
// Work done off the loop whose outcome the loop takes when its turn comes:
// the work starts on the process's background queue at once, and take()
// hands its outcome over, waiting for the thread should it not be done
// yet. So the loop decides when an outcome is seen (in the turn the caller
// chose, never earlier or later), and nothing depends on how fast the
// thread was; the loop pays only for the wait. Dropping the holder before
// the work has begun drops the work; dropped while it runs, its outcome is
// thrown away. The work touches nothing of the loop.
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "runtime/core/background_queue.h"
#include "runtime/core/loop.h"

namespace rt {

template <class T>
class off_loop {
public:
    // When the loop takes the outcome: in the next turn, as every load
    // asked for in one turn (so they are waited for together), or later.
    enum class taken { next_turn, later };

    // Holds no work.
    off_loop() = default;
    explicit off_loop(std::function<T()> in_work, taken in_taken = taken::next_turn) {
        auto promise = std::make_shared<std::promise<T>>();
        outcome_ = promise->get_future();
        const std::uint64_t group =
            taken::next_turn == in_taken ? loop::current().turn() + 1 : background_queue::NO_GROUP;
        ticket_ = background_queue::main().post(
            [work = std::move(in_work), wanted = std::weak_ptr(promise)] {
                if (wanted.expired()) return;
                T done = work();
                if (auto still = wanted.lock()) still->set_value(std::move(done));
            },
            group);
        // The holder keeps the only lasting share of the promise.
        promise_ = std::move(promise);
    }

    // True from the start of the work until take().
    bool pending() const { return outcome_.valid(); }
    // The outcome, once; waits for the work when it is not over.
    T take() {
        if (std::future_status::ready != outcome_.wait_for(std::chrono::seconds(0)))
            background_queue::main().wait(ticket_);
        T done = outcome_.get();
        promise_.reset();
        return done;
    }

private:
    std::shared_ptr<std::promise<T>> promise_;
    std::future<T> outcome_;
    background_queue::ticket ticket_ = 0;
};

}  // namespace rt
