#pragma once
// One-shot and repeating timers in milliseconds. Every name that takes or
// gives a timer's time says _ms, as the animation side (tweens, the
// juggler, skeletons, particles, frames) says _sec for its seconds, so a
// frame handler that hands its frame seconds to a timer shows at the call. A timer never fires in the loop
// turn that armed it; due timers run in due order (ties in arming order).
// Every timer is held by a handle that cancels it when destroyed, so a
// timer can never call into an object that is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/liveness.h"

namespace rt {

class timer_queue;

struct timer_entry {
    double due_ms = 0;
    double interval_ms = 0;       // 0 = one-shot
    std::uint64_t armed_turn = 0;
    std::uint64_t sequence = 0;
    bool cancelled = false;
    std::function<void()> fn;
};

// Move-only owner of one timer; destroying it cancels the timer.
class timer_handle {
public:
    timer_handle() = default;
    explicit timer_handle(std::shared_ptr<timer_entry> in_entry) : entry_(std::move(in_entry)) {}
    timer_handle(const timer_handle&) = delete;
    timer_handle& operator=(const timer_handle&) = delete;
    timer_handle(timer_handle&&) noexcept = default;
    timer_handle& operator=(timer_handle&& in_other) noexcept;
    ~timer_handle() { cancel(); }

    void cancel();
    // True while the timer may still fire.
    bool active() const;

private:
    std::shared_ptr<timer_entry> entry_;
};

class timer_queue {
public:
    std::shared_ptr<timer_entry> arm(double in_now_ms, double in_delay_ms, double in_interval_ms,
                                     std::uint64_t in_turn, std::function<void()> in_fn);
    // Runs every timer that is due at in_now_ms and was armed before in_turn.
    void run_due(double in_now_ms, std::uint64_t in_turn);
    // The earliest due time of a live timer, or a negative value when none.
    double next_due_ms() const;
    std::size_t size() const;

private:
    std::vector<std::shared_ptr<timer_entry>> entries_;
    std::uint64_t next_sequence_ = 0;
};

// A reusable timer object: a delay, a repeat count (0 = for ever) and a
// handler; start, stop, reset and a running query.
class timer {
public:
    timer(double in_delay_ms = 1000, int in_repeat_count = 0);

    void set_delay_ms(double in_delay_ms) { delay_ms_ = in_delay_ms; }
    double delay_ms() const { return delay_ms_; }
    void set_repeat_count(int in_count) { repeat_count_ = in_count; }
    void set_handler(std::function<void()> in_fn) { handler_ = std::move(in_fn); }
    // Called once after the last repeat of a counted timer.
    void set_complete_handler(std::function<void()> in_fn) { complete_ = std::move(in_fn); }

    // Starts ticking; on a running timer it does nothing (the phase is kept).
    void start();
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();
    bool running() const { return handle_.active(); }
    int current_count() const { return count_; }

private:
    void arm();
    double delay_ms_;
    int repeat_count_;
    int count_ = 0;
    std::function<void()> handler_;
    std::function<void()> complete_;
    // Expires with the timer, so a tick whose handler freed it stops there.
    liveness alive_;
    timer_handle handle_;
};

}  // namespace rt
