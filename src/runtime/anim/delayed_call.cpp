/*
 * Counts a delay down by advanced time and runs its function once; the handle refers to the call
 * weakly, so cancelling still works after the juggler has let it go.
 */
#include "runtime/anim/delayed_call.h"

namespace rt {

delayed_call::delayed_call(double in_seconds, std::function<void()> in_fn)
    : left_(in_seconds > 0 ? in_seconds : 0), fn_(std::move(in_fn)) {}

void delayed_call::advance_sec(double in_seconds) {
    if (!fn_ || in_seconds <= 0) return;
    left_ -= in_seconds;
    if (left_ > 0) return;
    // Cleared first: the call may destroy its own handle.
    auto fn = std::move(fn_);
    // is_done() reads this, and a moved-from function is not guaranteed to be empty.
    fn_ = nullptr;
    fn();
}

delayed_call_handle& delayed_call_handle::operator=(delayed_call_handle&& in_other) noexcept {
    if (this != &in_other) {
        // Without this the call held so far would lose its handle and still run.
        cancel();
        call_ = std::move(in_other.call_);
    }
    return *this;
}

void delayed_call_handle::cancel() {
    if (auto call = call_.lock()) call->cancel();
    call_.reset();
}

bool delayed_call_handle::active() const {
    auto call = call_.lock();
    return call && !call->is_done();
}

}  // namespace rt
