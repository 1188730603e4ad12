#pragma once
// Work done off the loop whose outcome the loop takes when its turn comes:
// the work goes to the process's background queue at the end of the turn
// it was asked for in (so it sees whatever the loop did in that turn, the
// files it wrote among them), and take() hands its outcome over, waiting
// for the thread should it not be done yet (or first handing the work over
// when take() comes in that same turn). So the loop decides when an
// outcome is seen (in the turn the caller chose, never earlier or later),
// and nothing depends on how fast the thread was; the loop pays only for
// the wait. Dropping the holder before the work has begun drops the work;
// dropped while it runs, its outcome is thrown away. The work touches
// nothing of the loop.
#include <chrono>
#include <cstdint>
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
    explicit off_loop(std::function<T()> in_work, taken in_taken = taken::next_turn)
        : work_(std::make_shared<work>(std::move(in_work), taken::next_turn == in_taken)) {
        outcome_ = work_->promise->get_future();
        hand_over_ = loop::current().add_end_of_turn([weak = std::weak_ptr(work_)] {
            if (auto asked = weak.lock()) asked->hand_over();
        });
    }

    // True from the start of the work until take().
    bool pending() const { return outcome_.valid(); }
    // The outcome, once; waits for the work when it is not over.
    T take() {
        hand_over_.remove();
        work_->hand_over();
        if (std::future_status::ready != outcome_.wait_for(std::chrono::seconds(0)))
            background_queue::main().wait(work_->ticket);
        T done = outcome_.get();
        work_.reset();
        return done;
    }

private:
    // The work until it goes to the queue, and the promise of its outcome.
    struct work {
        work(std::function<T()> in_fn, bool in_next_turn)
            : fn(std::move(in_fn)), promise(std::make_shared<std::promise<T>>()), next_turn(in_next_turn) {}
        // Once: later calls do nothing.
        void hand_over() {
            if (!fn) return;
            const std::uint64_t group = next_turn ? loop::current().turn() + 1 : background_queue::NO_GROUP;
            ticket = background_queue::main().post(
                [run = std::move(fn), wanted = std::weak_ptr(promise)] {
                    if (wanted.expired()) return;
                    T done = run();
                    if (auto still = wanted.lock()) still->set_value(std::move(done));
                },
                group);
            fn = nullptr;
        }

        std::function<T()> fn;
        // The holder keeps the only lasting share of the promise.
        std::shared_ptr<std::promise<T>> promise;
        bool next_turn;
        background_queue::ticket ticket = 0;
    };

    std::shared_ptr<work> work_;
    std::future<T> outcome_;
    hook_handle hand_over_;
};

}  // namespace rt
