#include "loading/loading_hold.h"

namespace loading {

loading_hold& loading_hold::operator=(loading_hold&& in_other) noexcept {
    if (this == &in_other) return *this;
    // The new claim is taken over before the old one ends, so handing a
    // waiter a fresh claim never lets the overlay go in between.
    std::weak_ptr<detail::hold_count> old = std::move(count_);
    count_ = std::move(in_other.count_);
    in_other.count_.reset();
    loading_hold ending(std::move(old));
    return *this;
}

void loading_hold::release(bool in_animate) {
    std::shared_ptr<detail::hold_count> count = count_.lock();
    count_.reset();
    if (!count || 0 >= count->count) return;
    if (0 == --count->count && count->on_empty) count->on_empty(in_animate);
}

loading_holds::loading_holds(std::function<void(bool in_animate)> in_on_empty)
    : count_(std::make_shared<detail::hold_count>()) {
    count_->on_empty = std::move(in_on_empty);
}

loading_hold loading_holds::acquire() {
    ++count_->count;
    return loading_hold(count_);
}

}  // namespace loading
