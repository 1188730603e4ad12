#pragma once
// The curtain: a dark full-screen cover that fades in before a change of
// screen and out after it. It takes no touches itself; the screens that ask
// for it stop taking touches on their own.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace loading {

class loading_curtain : public rt::container {
public:
    static constexpr std::uint32_t COLOR = 0x2A2723;
    static constexpr double HIDE_DURATION = 3.5;

    // Made invisible.
    loading_curtain();

    // The callback replaces any earlier one not yet called and runs once,
    // when the curtain is fully in, unless its owner is gone by then.
    void show(bool in_animate, std::function<void()> in_callback, double in_duration, std::weak_ptr<void> in_owner);
    // False while it is hidden or not fully in (fading either way).
    bool hide(bool in_animate);

    bool has_pending_callback() const { return static_cast<bool>(pending_); }

private:
    void call_pending();

    std::shared_ptr<rt::image> cover_;
    std::function<void()> pending_;
    std::weak_ptr<void> pending_owner_;
};

}  // namespace loading
