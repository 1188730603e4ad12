#pragma once
// A value tween: moves properties of one target from the values they have
// when the tween starts (after its delay) to end values over a time, on a
// transition curve. A widget keeps one tween and reuses it with reset(); a
// new start replaces the run and its callbacks.
//
// The target is known by a key (so all tweens of a target can be killed) and
// a watch on its liveness: once the target is gone, the tween drops
// everything and never calls into it again. An empty watch counts as gone.
//
// Callbacks may restart, reset or stop this tween, or dispose its target;
// the tween notices and does nothing more of the run that called them.
// A callback must not own a shared_ptr to this tween (it would keep itself
// alive); capture a weak_ptr or the target's own handles instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/anim/animatable.h"
#include "runtime/anim/transitions.h"
#include "runtime/anim/tween_property.h"
#include "runtime/core/liveness.h"

namespace rt {

class tween : public animatable {
public:
    // A tween with no target; it is done until reset().
    tween() = default;
    tween(const void* in_target_key, liveness_watch in_liveness, double in_seconds,
          transition in_transition = transition::linear);
    // Bound to a shared target (a display node): the target is its key, and
    // the tween does nothing once the target is gone.
    template <class T>
    tween(const std::shared_ptr<T>& in_target, double in_seconds, transition in_transition = transition::linear)
        : tween(in_target.get(), in_target, in_seconds, in_transition) {}

    // Starts a new run on this object: properties, delay, callbacks and time
    // are cleared; the old run does nothing more.
    void reset(const void* in_target_key, liveness_watch in_liveness, double in_seconds,
               transition in_transition = transition::linear);
    template <class T>
    void reset(const std::shared_ptr<T>& in_target, double in_seconds, transition in_transition = transition::linear) {
        reset(in_target.get(), in_target, in_seconds, in_transition);
    }

    // Moves in_property to in_end. Its start value is read when the tween
    // starts, or at once when the tween has already started.
    tween& animate(tween_property in_property, double in_end);
    // Seconds to wait before starting (set before the tween starts).
    tween& set_delay_sec(double in_seconds);
    // Called when the delay is over, before the start values are read, so it
    // may put the target in its starting state.
    tween& on_start(std::function<void()> in_fn);
    // Called after every write of the values.
    tween& on_update(std::function<void()> in_fn);
    // Called once when the end values are written. It is cleared before it
    // runs, so it may reset or restart this tween for another run.
    tween& on_complete(std::function<void()> in_fn);

    // Moves the tween forward; a tween can be advanced by hand before it is
    // given to a juggler (to start it as far along as the run it replaces).
    // Whoever advances it keeps it alive through the call, as the juggler
    // does, since its callbacks may drop every other owner.
    void advance_sec(double in_seconds) override;
    bool is_done() const override;

    // Runs again from the present values to the same end values in the time
    // that was left, keeping the callbacks. Before the start it changes
    // nothing.
    void restart_remaining();
    // Ends the run without callbacks; the values stay where they are.
    void stop();

    const void* target_key() const { return target_key_; }
    // Seconds run since the start (the delay not counted), 0..total.
    double current_sec() const { return current_; }
    double total_sec() const { return total_; }
    double delay_sec() const { return delay_; }
    // The share of the way done: the transition applied to the share of time.
    double progress() const;
    bool is_complete() const { return complete_; }

private:
    struct animated {
        tween_property property;
        double start = 0;
        double end = 0;
    };

    bool target_alive() const;
    void drop_target();
    void call_kept(std::function<void()>& in_slot);
    void read_start_values();
    void write_values();

    const void* target_key_ = nullptr;
    liveness_watch liveness_;
    transition transition_ = transition::linear;
    double total_ = 0;
    double current_ = 0;
    double delay_ = 0;
    double delay_left_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool stopped_ = true;
    // Bumped by every reset, restart and stop, so a callback that replaced the
    // run is noticed by the advance that called it.
    std::uint64_t run_ = 0;
    // Bumped when reset or stop replace the properties and callbacks.
    std::uint64_t contents_ = 0;
    std::vector<animated> properties_;
    std::function<void()> on_start_;
    std::function<void()> on_update_;
    std::function<void()> on_complete_;
};

}  // namespace rt
