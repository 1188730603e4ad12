#pragma once
// The process's loop: clock, random source, timers, work posted for a later
// turn, and services polled every turn (file loads, HTTP, sound). The app
// (src/runtime/app) adds input, frames and drawing around the same phases;
// code without a display (io, codec, tests) drives the loop alone.
//
// A turn: begin → timers due → delivery (work posted in earlier turns, then
// services) → [app: frame, juggler, render] → end-of-turn hooks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/core/liveness.h"
#include "runtime/core/random.h"
#include "runtime/core/timers.h"

namespace rt {

// Move-only registration of a service or an end-of-turn hook: the
// registration lives as long as the handle, and the hook list watches it.
class hook_handle {
public:
    // A handle that holds no registration.
    hook_handle() { registration_.end(); }
    explicit hook_handle(liveness in_registration) : registration_(std::move(in_registration)) {}
    hook_handle(const hook_handle&) = delete;
    hook_handle& operator=(const hook_handle&) = delete;
    hook_handle(hook_handle&&) noexcept = default;
    hook_handle& operator=(hook_handle&& in_other) noexcept = default;
    void remove() { registration_.end(); }

private:
    liveness registration_;
};

class loop {
public:
    // The process's loop, made on first use with a real clock.
    static loop& current();
    // Replaces the process's loop with a fresh one (tests use a stepped clock).
    static loop& reset(clock::mode in_mode, std::uint64_t in_seed = 1);

    explicit loop(clock::mode in_mode = clock::mode::real, std::uint64_t in_seed = 1);

    rt::clock& time() { return clock_; }
    rt::random& rng() { return random_; }
    // Replaces the random source (tests inject a seeded one).
    void set_random(const rt::random& in_random) { random_ = in_random; }

    // Timers (ms, fractional allowed). They never fire in the arming turn.
    [[nodiscard]] timer_handle call_after_ms(double in_delay_ms, std::function<void()> in_fn);
    [[nodiscard]] timer_handle call_every_ms(double in_interval_ms, std::function<void()> in_fn);

    // Runs in the delivery phase of a later turn, never inside this call.
    // Used by the runtime to complete I/O; the caller guards its own target.
    void post(std::function<void()> in_fn);

    // Polled once a turn in the delivery phase, after the posted work.
    [[nodiscard]] hook_handle add_service(std::function<void()> in_poll);
    // Runs once at the end of every turn (coalesced flushes, deferred frees).
    [[nodiscard]] hook_handle add_end_of_turn(std::function<void()> in_fn);

    std::uint64_t turn() const { return turn_; }

    // The phases of a turn, in order.
    void begin_turn();
    void run_timers();
    void deliver();
    void end_turn();

    // A whole turn without display.
    void run_turn();
    // Stepped clock: advances time by in_ms in turns of at most in_turn_ms,
    // running a whole turn after each advance (timers due inside fire).
    void step_ms(double in_ms, double in_turn_ms = 1000.0 / 60.0);
    // True when some posted work or a timer is pending.
    bool has_pending_work() const;
    double next_timer_due_ms() const { return timers_.next_due_ms(); }

private:
    struct hook {
        liveness_watch registration;
        std::function<void()> fn;
    };
    static void run_hooks(std::vector<hook>& in_hooks);

    rt::clock clock_;
    rt::random random_;
    timer_queue timers_;
    std::uint64_t turn_ = 0;
    struct posted {
        std::uint64_t turn;
        std::function<void()> fn;
    };
    std::vector<posted> posted_;
    std::vector<hook> services_;
    std::vector<hook> end_hooks_;
};

}  // namespace rt
