#pragma once
// Holds a list's rows back while its scroller runs a fast fling: rows read
// is_strong_auto_move() and skip their redraw meanwhile, the queued picture
// loads are dropped when the fling starts (they would only draw rows that
// have flown past), and the given redraw runs once when the fling ends.
#include <functional>

#include "runtime/events/event_dispatcher.h"
#include "ui/gpu/decorator/scroll_decorator.h"

namespace ui::gpu::decorator {

class fling_hold {
public:
    // Follows the scroller's EVENT_STRONG_AUTO_MOVE until stop(); in_redraw
    // runs when the event asks for a refresh.
    void listen(scroll_decorator& in_scroll, std::function<void()> in_redraw);
    // Stops following the scroller and forgets a running fling.
    void stop();
    // Forgets a running fling, as when the list is rebuilt after stopping it.
    void forget() { is_strong_auto_move_ = false; }

    bool is_strong_auto_move() const { return is_strong_auto_move_; }

private:
    void on_strong_auto_move(bool in_is_start, bool in_need_refresh);

    bool is_strong_auto_move_ = false;
    std::function<void()> redraw_;
    rt::subscription sub_;
};

}  // namespace ui::gpu::decorator
