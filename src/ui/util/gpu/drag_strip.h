#pragma once
// A clipped strip of tiles that scrolls sideways under a drag (the card
// lists of the card shop and of the workshop popups). Touches anywhere on
// it count, between the tiles too; a touch that has moved the slop or more
// is a drag, which the tiles ask about so that its end is no tap.
// The owner puts its tiles into content() and says how wide they lie.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::util::gpu {

class drag_strip : public rt::container {
public:
    drag_strip(double in_width, double in_height, double in_drag_slop);
    // Builds the catcher and the content; call once owned by a shared_ptr.
    void init();
    // The tiles' extent along the strip, margins included.
    void set_extent(double in_extent) { extent_ = in_extent; }
    double scroll() const { return content_ ? -content_->x() : 0; }
    void set_scroll(double in_x);
    double max_scroll() const;
    // False while a touch is a drag (and at its end).
    bool enable_click() const { return !dragged_; }
    void clear_strip();

    const std::shared_ptr<rt::container>& content() const { return content_; }

private:
    void on_touch(rt::event& in_event);

    double width_;
    double height_;
    double drag_slop_;
    double extent_ = 0;
    std::shared_ptr<rt::container> content_;
    bool dragged_ = false;
    double drag_start_x_ = 0;
    double drag_start_scroll_ = 0;
    rt::subscription touch_listener_;
};

}  // namespace ui::util::gpu
