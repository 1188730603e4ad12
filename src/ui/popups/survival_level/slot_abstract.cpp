/*
 * Shows and hides one side of a card, at once or by tweening its horizontal scale between 0 and 1
 * while the vertical scale stays 1. Each call first stops the running tween and returns the side
 * to its home, so an interrupted squeeze leaves no shift behind.
 */
#include "ui/popups/survival_level/slot_abstract.h"

namespace ui::popups::survival_level {

void slot_abstract::set_home(double in_x, double in_y) {
    home_x_ = in_x;
    home_y_ = in_y;
    set_position(in_x, in_y);
}

void slot_abstract::show(bool in_animated) {
    tween_scale_.stop();
    set_position(home_x_, home_y_);
    set_visible(true);
    set_scale(1);
    if (in_animated) tween_scale_.start(self<rt::display_object>(), 0, 1, 1, 1, FLIP_DURATION);
}

void slot_abstract::hide(bool in_animated) {
    tween_scale_.stop();
    set_position(home_x_, home_y_);
    if (!in_animated) {
        set_visible(false);
        return;
    }
    std::weak_ptr<slot_abstract> me = self<slot_abstract>();
    tween_scale_.start(self<rt::display_object>(), 1, 1, 0, 1, FLIP_DURATION, rt::transition::linear, [me] {
        auto side = me.lock();
        if (!side) return;
        // Hidden before the callback runs, which may unfold the other side. A hide without
        // animation never gets here.
        side->set_visible(false);
        if (side->on_hidden_) side->on_hidden_();
    });
}

bool slot_abstract::set_info(const logic::survival::survival_data*) { return false; }

void slot_abstract::clear() {
    tween_scale_.stop();
    on_hidden_ = nullptr;
    remove_children();
}

}  // namespace ui::popups::survival_level
