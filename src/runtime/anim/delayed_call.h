#pragma once
// A function called once after some seconds of juggler time (so it follows
// the display's clock, not the timers), and the handle that owns it.
#include <functional>
#include <memory>

#include "runtime/anim/animatable.h"

namespace rt {

class delayed_call : public animatable {
public:
    delayed_call(double in_seconds, std::function<void()> in_fn);

    void advance_sec(double in_seconds) override;
    bool is_done() const override { return !fn_; }
    // Drops the function without calling it.
    void cancel() { fn_ = nullptr; }

private:
    double left_;
    std::function<void()> fn_;
};

// Move-only owner of one delayed call; destroying it cancels the call, so the
// call can never run into an owner that is gone.
class delayed_call_handle {
public:
    delayed_call_handle() = default;
    explicit delayed_call_handle(std::weak_ptr<delayed_call> in_call) : call_(std::move(in_call)) {}
    delayed_call_handle(const delayed_call_handle&) = delete;
    delayed_call_handle& operator=(const delayed_call_handle&) = delete;
    delayed_call_handle(delayed_call_handle&&) noexcept = default;
    delayed_call_handle& operator=(delayed_call_handle&& in_other) noexcept;
    ~delayed_call_handle() { cancel(); }

    void cancel();
    // True while the call may still run.
    bool active() const;

private:
    std::weak_ptr<delayed_call> call_;
};

}  // namespace rt
