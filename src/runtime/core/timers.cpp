#include "runtime/core/timers.h"

#include <algorithm>

#include "runtime/core/loop.h"

namespace rt {

timer_handle& timer_handle::operator=(timer_handle&& in_other) noexcept {
    if (this != &in_other) {
        cancel();
        entry_ = std::move(in_other.entry_);
    }
    return *this;
}

void timer_handle::cancel() {
    if (entry_) {
        entry_->cancelled = true;
        entry_->fn = nullptr;
        entry_.reset();
    }
}

bool timer_handle::active() const { return entry_ && !entry_->cancelled; }

std::shared_ptr<timer_entry> timer_queue::arm(double in_now_ms, double in_delay_ms, double in_interval_ms,
                                              std::uint64_t in_turn, std::function<void()> in_fn) {
    auto e = std::make_shared<timer_entry>();
    e->due_ms = in_now_ms + std::max(0.0, in_delay_ms);
    e->interval_ms = std::max(0.0, in_interval_ms);
    e->armed_turn = in_turn;
    e->sequence = next_sequence_++;
    e->fn = std::move(in_fn);
    entries_.push_back(e);
    return e;
}

void timer_queue::run_due(double in_now_ms, std::uint64_t in_turn) {
    // Timers armed while others run are added to entries_, so work on a
    // snapshot of what is due now; they wait for a later turn anyway.
    std::vector<std::shared_ptr<timer_entry>> due;
    for (auto& e : entries_)
        if (!e->cancelled && e->armed_turn < in_turn && e->due_ms <= in_now_ms) due.push_back(e);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        if (a->due_ms != b->due_ms) return a->due_ms < b->due_ms;
        return a->sequence < b->sequence;
    });
    for (auto& e : due) {
        if (e->cancelled) continue;
        if (e->interval_ms > 0) {
            // A repeating timer fires once per turn at most and keeps its phase.
            e->due_ms += e->interval_ms;
            if (e->due_ms <= in_now_ms) e->due_ms = in_now_ms + e->interval_ms;
            auto fn = e->fn;  // the callback may cancel its own timer
            if (fn) fn();
        } else {
            e->cancelled = true;
            auto fn = std::move(e->fn);
            e->fn = nullptr;
            if (fn) fn();
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->cancelled; }),
                   entries_.end());
}

double timer_queue::next_due_ms() const {
    double best = -1;
    for (auto& e : entries_)
        if (!e->cancelled && (best < 0 || e->due_ms < best)) best = e->due_ms;
    return best;
}

std::size_t timer_queue::size() const {
    std::size_t n = 0;
    for (auto& e : entries_)
        if (!e->cancelled) ++n;
    return n;
}

timer::timer(double in_delay_ms, int in_repeat_count) : delay_ms_(in_delay_ms), repeat_count_(in_repeat_count) {}

void timer::start() {
    if (running()) return;
    arm();
}

void timer::arm() {
    handle_ = loop::current().call_every_ms(delay_ms_, [this, alive = alive_.watch()] {
        ++count_;
        bool last = repeat_count_ > 0 && count_ >= repeat_count_;
        if (last) handle_.cancel();
        // The handler may free the object that owns this timer: it runs from
        // a copy, and nothing of the timer is touched once it is gone.
        if (auto fn = handler_) fn();
        if (!alive) return;
        if (last && complete_) {
            auto done = complete_;
            done();
        }
    });
}

void timer::stop() { handle_.cancel(); }

void timer::reset() {
    handle_.cancel();
    count_ = 0;
}

}  // namespace rt
