#pragma once
// A waiter's claim on a loading overlay (the circle or the tips screen).
// The overlay stays, and keeps the game's touches off, while any claim
// lives; it hides when the last one ends. A claim ends when its owner lets
// it go or when the claim itself is destroyed with its owner, so one
// waiter's hide can never lift the cover another waiter still needs, and a
// waiter that goes away cannot leave the game blocked.
#include <functional>
#include <memory>

namespace loading {

namespace detail {
struct hold_count {
    int count = 0;
    // Called when the last claim ends, with whether to fade out.
    std::function<void(bool in_animate)> on_empty;
};
}  // namespace detail

// Move-only.
class loading_hold {
public:
    loading_hold() = default;
    explicit loading_hold(std::weak_ptr<detail::hold_count> in_count) : count_(std::move(in_count)) {}
    loading_hold(const loading_hold&) = delete;
    loading_hold& operator=(const loading_hold&) = delete;
    loading_hold(loading_hold&& in_other) noexcept : count_(std::move(in_other.count_)) { in_other.count_.reset(); }
    loading_hold& operator=(loading_hold&& in_other) noexcept;
    ~loading_hold() { release(); }

    // True while the claim counts.
    bool active() const { return !count_.expired(); }
    // Ends the claim; the overlay hides once none is left, fading out
    // unless in_animate is false.
    void release(bool in_animate = true);

private:
    std::weak_ptr<detail::hold_count> count_;
};

// The claims on one overlay.
class loading_holds {
public:
    explicit loading_holds(std::function<void(bool in_animate)> in_on_empty);

    [[nodiscard]] loading_hold acquire();
    int count() const { return count_->count; }
    bool any() const { return 0 < count_->count; }

private:
    std::shared_ptr<detail::hold_count> count_;
};

}  // namespace loading
