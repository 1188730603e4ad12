#include "runtime/anim/tween.h"

#include <algorithm>

namespace rt {

namespace {
// Frame times summed in doubles miss the total by rounding; a run this close
// to its end is complete rather than waiting one more frame.
constexpr double END_EPSILON = 1e-9;
}  // namespace

tween::tween(const void* in_target_key, liveness_watch in_liveness, double in_seconds, transition in_transition) {
    reset(in_target_key, std::move(in_liveness), in_seconds, in_transition);
}

void tween::reset(const void* in_target_key, liveness_watch in_liveness, double in_seconds,
                  transition in_transition) {
    ++run_;
    ++contents_;
    target_key_ = in_target_key;
    liveness_ = std::move(in_liveness);
    transition_ = in_transition;
    total_ = std::max(0.0, in_seconds);
    current_ = 0;
    delay_ = delay_left_ = 0;
    started_ = complete_ = stopped_ = false;
    properties_.clear();
    on_start_ = nullptr;
    on_update_ = nullptr;
    on_complete_ = nullptr;
}

tween& tween::animate(tween_property in_property, double in_end) {
    animated entry{std::move(in_property), 0, in_end};
    if (started_ && target_alive() && entry.property.get) entry.start = entry.property.get();
    properties_.push_back(std::move(entry));
    return *this;
}

tween& tween::set_delay_sec(double in_seconds) {
    if (!started_) delay_ = delay_left_ = std::max(0.0, in_seconds);
    return *this;
}

tween& tween::on_start(std::function<void()> in_fn) {
    on_start_ = std::move(in_fn);
    return *this;
}

tween& tween::on_update(std::function<void()> in_fn) {
    on_update_ = std::move(in_fn);
    return *this;
}

tween& tween::on_complete(std::function<void()> in_fn) {
    on_complete_ = std::move(in_fn);
    return *this;
}

bool tween::target_alive() const { return liveness_.alive(); }

void tween::drop_target() {
    stop();
    liveness_ = {};
}

void tween::advance_sec(double in_seconds) {
    if (stopped_ || complete_) return;
    if (!target_alive()) {
        drop_target();
        return;
    }
    if (in_seconds <= 0) return;
    const std::uint64_t run = run_;
    // Each callback may have replaced this run or disposed the target.
    auto still_ours = [&] {
        if (run != run_) return false;
        if (target_alive()) return true;
        drop_target();
        return false;
    };

    double t = in_seconds;
    if (delay_left_ > 0) {
        if (t < delay_left_) {
            delay_left_ -= t;
            return;
        }
        t -= delay_left_;
        delay_left_ = 0;
    }
    if (!started_) {
        started_ = true;
        call_kept(on_start_);
        if (!still_ours()) return;
        read_start_values();
    }

    current_ = std::min(total_, current_ + t);
    if (total_ - current_ <= END_EPSILON) current_ = total_;
    write_values();
    if (!still_ours()) return;
    call_kept(on_update_);
    if (!still_ours()) return;
    if (current_ < total_) return;
    complete_ = true;
    if (on_complete_) {
        auto fn = std::move(on_complete_);
        on_complete_ = nullptr;
        fn();
    }
}

void tween::call_kept(std::function<void()>& in_slot) {
    if (!in_slot) return;
    // The function is moved out while it runs, so a callback that resets or
    // stops this tween cannot destroy the code that is running; it is put
    // back unless the callbacks were replaced meanwhile.
    const std::uint64_t contents = contents_;
    auto fn = std::move(in_slot);
    in_slot = nullptr;
    fn();
    if (contents == contents_ && !in_slot) in_slot = std::move(fn);
}

void tween::read_start_values() {
    for (auto& p : properties_)
        if (p.property.get) p.start = p.property.get();
}

void tween::write_values() {
    const bool at_end = current_ >= total_;
    const double f = at_end ? 1.0 : transitions::apply(transition_, current_ / total_);
    // A setter may dispose the target or replace this run; both are checked
    // before each write. Each setter is moved out while it runs (see
    // call_kept), and indexing tolerates a setter that adds a property.
    const std::uint64_t run = run_;
    const std::uint64_t contents = contents_;
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        if (run != run_ || !target_alive()) return;
        if (!properties_[i].property.set) continue;
        const double value = at_end ? properties_[i].end
                                    : properties_[i].start + (properties_[i].end - properties_[i].start) * f;
        auto set = std::move(properties_[i].property.set);
        properties_[i].property.set = nullptr;
        set(value);
        if (contents == contents_) properties_[i].property.set = std::move(set);
    }
}

bool tween::is_done() const { return stopped_ || complete_ || !target_alive(); }

void tween::restart_remaining() {
    if (stopped_ || !started_ || !target_alive()) return;
    ++run_;
    total_ -= current_;
    current_ = 0;
    complete_ = false;
    read_start_values();
}

void tween::stop() {
    ++run_;
    ++contents_;
    stopped_ = true;
    properties_.clear();
    on_start_ = nullptr;
    on_update_ = nullptr;
    on_complete_ = nullptr;
}

double tween::progress() const {
    if (total_ <= 0) return complete_ ? 1.0 : 0.0;
    return transitions::apply(transition_, current_ / total_);
}

}  // namespace rt
