/*
 * Scrolls by moving the content to a negative x inside a fixed clip rectangle; that x is the only
 * record of the scroll position. A touch notes where it began, becomes a drag once it has moved
 * far enough sideways, and from then on places the content relative to that beginning. init must
 * run before the owner adds tiles or scrolls, and clear_strip ends the touch handling and gives up
 * the content.
 */
#include "ui/util/gpu/drag_strip.h"

#include <algorithm>
#include <cmath>

#include "common_lib/image/image_manager.h"
#include "runtime/display/touch.h"
#include "ui/util/gpu/util.h"

namespace ui::util::gpu {

drag_strip::drag_strip(double in_width, double in_height, double in_drag_slop)
    : width_(in_width), height_(in_height), drag_slop_(in_drag_slop) {}

void drag_strip::init() {
    set_clip_rect(rt::rect{0, 0, width_, height_});
    // Added before the content, so it lies beneath the tiles and catches the touches that fall
    // between them.
    auto catcher = util::init_img_using_texture(
        self<rt::container>(), common_lib::image::image_manager::getInstance().get_texture(util::BG_WHITE, false), 0, 0);
    if (catcher) {
        catcher->set_width(width_);
        catcher->set_height(height_);
        catcher->set_alpha(0.01);
        catcher->set_touchable(true);
    }
    content_ = std::make_shared<rt::container>();
    add_child(content_);
    touch_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

// Tiles narrower than the strip give 0, which also keeps the bounds of the clamp in set_scroll in
// order.
double drag_strip::max_scroll() const { return std::max(0.0, extent_ - width_); }

void drag_strip::set_scroll(double in_x) {
    // With an extent of 500 on a strip 300 wide, a request for 250 is held at 200 and the content
    // goes to x -200.
    if (content_) content_->set_x(-std::clamp(in_x, 0.0, max_scroll()));
}

void drag_strip::on_touch(rt::event& in_event) {
    const rt::touch* touch = rt::get_touch(in_event, this);
    if (!touch) return;
    const double x = touch->location_in(this).x;
    switch (touch->phase) {
        case rt::touch_phase::began:
            dragged_ = false;
            drag_start_x_ = x;
            drag_start_scroll_ = scroll();
            break;
        case rt::touch_phase::moved:
            // The flag stays set when the touch ends and is cleared only when the next one begins,
            // so a tile handling the end can still ask enable_click.
            if (drag_slop_ <= std::abs(x - drag_start_x_)) dragged_ = true;
            // Counted from the start of the touch, not from the last move, so clamping at an end
            // adds up no error: from scroll 50, a finger 30 to the left gives 80.
            if (dragged_) set_scroll(drag_start_scroll_ - (x - drag_start_x_));
            break;
        default:
            break;
    }
}

void drag_strip::clear_strip() {
    touch_listener_.reset();
    content_ = util::clear_sprite(content_);
}

}  // namespace ui::util::gpu
