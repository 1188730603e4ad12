/*
 * Runs work in numbered turns on the calling thread. Timers and posted items carry the number of
 * the turn they were made in and run only once turn_ has passed it, so begin_turn() must come
 * before run_timers() and deliver(). Services and end-of-turn hooks share run_hooks(), which asks
 * each registration whether it still lives.
 */
#include "runtime/core/loop.h"

#include <algorithm>

namespace rt {

namespace {
std::unique_ptr<loop>& process_loop() {
    static std::unique_ptr<loop> instance;
    return instance;
}
}  // namespace

loop& loop::current() {
    auto& p = process_loop();
    if (!p) p = std::make_unique<loop>();
    return *p;
}

// References taken from current() earlier dangle after this call, as the old loop is destroyed.
loop& loop::reset(clock::mode in_mode, std::uint64_t in_seed) {
    auto& p = process_loop();
    p = std::make_unique<loop>(in_mode, in_seed);
    return *p;
}

loop::loop(clock::mode in_mode, std::uint64_t in_seed)
    : clock_(in_mode), random_(in_mode == clock::mode::stepped ? rt::random(in_seed) : rt::random::from_entropy()) {}

timer_handle loop::call_after_ms(double in_delay_ms, std::function<void()> in_fn) {
    return timer_handle(timers_.arm(clock_.now_ms(), in_delay_ms, 0, turn_, std::move(in_fn)));
}

timer_handle loop::call_every_ms(double in_interval_ms, std::function<void()> in_fn) {
    // A zero interval would fire every turn; keep it as the smallest step.
    double interval = in_interval_ms > 0 ? in_interval_ms : 0.001;
    // The interval is also the first delay. The timer queue reads an interval of 0 as one-shot, so
    // the floor above keeps the timer repeating.
    return timer_handle(timers_.arm(clock_.now_ms(), interval, interval, turn_, std::move(in_fn)));
}

void loop::post(std::function<void()> in_fn) { posted_.push_back({turn_, std::move(in_fn)}); }

hook_handle loop::add_service(std::function<void()> in_poll) {
    liveness registration;
    services_.push_back({registration.watch(), std::move(in_poll)});
    return hook_handle(std::move(registration));
}

hook_handle loop::add_end_of_turn(std::function<void()> in_fn) {
    liveness registration;
    end_hooks_.push_back({registration.watch(), std::move(in_fn)});
    return hook_handle(std::move(registration));
}

void loop::begin_turn() { ++turn_; }

void loop::run_timers() { timers_.run_due(clock_.now_ms(), turn_); }

void loop::run_hooks(std::vector<hook>& in_hooks) {
    // Hooks may register or remove hooks while they run.
    auto snapshot = in_hooks;
    // Liveness is asked just before each call, so a hook removed by an earlier one in this pass is
    // skipped; one added now waits for the next pass.
    for (auto& h : snapshot)
        if (h.registration && h.fn) h.fn();
    in_hooks.erase(std::remove_if(in_hooks.begin(), in_hooks.end(), [](const hook& h) { return !h.registration; }),
                   in_hooks.end());
}

void loop::deliver() {
    // Only work posted in an earlier turn runs now; what it posts waits.
    std::vector<posted> ready;
    std::vector<posted> later;
    // An item posted in turn 4 stays in later during turn 4 and runs in turn 5.
    for (auto& p : posted_) (p.turn < turn_ ? ready : later).push_back(std::move(p));
    posted_ = std::move(later);
    for (auto& p : ready)
        if (p.fn) p.fn();
    run_hooks(services_);
}

void loop::end_turn() { run_hooks(end_hooks_); }

void loop::run_turn() {
    begin_turn();
    run_timers();
    deliver();
    end_turn();
}

// With 16 ms turns, 40 ms runs as 16, 16 and 8. Zero still runs one turn, and the 1e-9 margin
// keeps a rounding remainder from adding another.
void loop::step_ms(double in_ms, double in_turn_ms) {
    if (in_turn_ms <= 0) in_turn_ms = 1000.0 / 60.0;
    double left = in_ms;
    do {
        double d = std::min(left, in_turn_ms);
        clock_.advance(d);
        left -= d;
        run_turn();
    } while (left > 1e-9);
}

bool loop::has_pending_work() const { return !posted_.empty() || timers_.size() > 0; }

}  // namespace rt
