/*
 * Runs the bonus heart in two stages: show() scales the widget in, and the end of that tween
 * starts fly(), which sends a second picture of the same texture along a curve while the first
 * stays put. The flight is one reused tween that drives progress_ from 0 to 1, and its callbacks
 * use img_heart_ unchecked, so it must be stopped before the pictures are released.
 */
#include "ui/figure/bonus_heart.h"

#include "logic/util/position.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/touch.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::figure {

bonus_heart::bonus_heart(const std::shared_ptr<rt::texture>& in_texture) : flight_(std::make_shared<rt::tween>()) {
    // Without a texture there are no pictures; the widget can still be shown, and fly() returns at
    // once.
    if (!in_texture) return;
    img_ = std::make_shared<rt::image>(in_texture);
    img_->set_touchable(true);
    add_child(img_);
    img_heart_ = std::make_shared<rt::image>(in_texture);
    img_heart_->set_touchable(false);
    img_heart_->set_visible(false);
    add_child(img_heart_);
    touch_listener_ = img_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
        if (img_ && rt::get_touch(in_event, img_.get(), rt::touch_phase::began))
            ui::tween::tween_button_manager::getInstance().add(img_);
    });
}

bonus_heart::~bonus_heart() { stop_flight(); }

void bonus_heart::set_pos(double in_x, double in_y) {
    origin_x_ = in_x;
    origin_y_ = in_y;
    set_position(in_x, in_y);
}

void bonus_heart::show() {
    stop_flight();
    set_position(origin_x_, origin_y_);
    if (img_heart_) img_heart_->set_visible(false);
    set_visible(true);
    std::shared_ptr<bonus_heart> me = self<bonus_heart>();
    std::weak_ptr<bonus_heart> weak = me;
    // The callback holds the heart weakly, so a pop-in that ends after the widget is gone starts
    // no flight.
    tween_scale_.start(me, 0, 0, 1, 1, POP_DURATION, rt::transition::ease_out_back, [weak] {
        if (auto heart = weak.lock()) heart->fly();
    });
}

void bonus_heart::fly() {
    if (!img_heart_) return;
    img_heart_->set_position(0, 0);
    img_heart_->set_alpha(1);
    img_heart_->set_visible(true);
    // The screen's top-left corner in this widget's own space.
    logic::util::position root;
    ui::util::gpu::util::get_root_pos(this, root);
    const double end_x = -root.x, end_y = -root.y;
    // A curve through the point high above the heart halfway along.
    const double mid_y = -FLY_RISE;
    // The control point makes the curve pass through (0, mid_y) at t = 0.5. With the root position
    // at (300, 400), the end is (-300, -400) and the control point (150, -200); halfway gives x =
    // 75 - 75 = 0 and y = -100 - 100 = -200.
    const double control_x = -end_x / 2;
    const double control_y = 2 * mid_y - end_y / 2;
    // An earlier flight may have left this at 1, which would leave nothing to animate.
    progress_ = 0;
    flying_ = true;
    flight_->reset(this, alive_.watch(), FLY_DURATION, rt::transition::sine_ease_out);
    flight_->animate({[this] { return progress_; }, [this](double in_v) { progress_ = in_v; }}, 1);
    flight_->on_update([this, end_x, end_y, control_x, control_y] {
        const double t = progress_, u = 1 - t;
        img_heart_->set_position(2 * u * t * control_x + t * t * end_x, 2 * u * t * control_y + t * t * end_y);
        img_heart_->set_alpha(1 - (1 - FLY_END_ALPHA) * t);
    });
    flight_->on_complete([this] {
        flying_ = false;
        img_heart_->set_visible(false);
        img_heart_->set_position(0, 0);
    });
    rt::juggler::main().add(flight_);
}

// Does not hide the flying picture itself; show() does that, and hide() hides the whole widget.
void bonus_heart::stop_flight() {
    flying_ = false;
    if (!flight_) return;
    rt::juggler::main().remove(flight_.get());
    flight_->stop();
}

void bonus_heart::hide() {
    // The pop-in goes first, because its end would start a new flight.
    tween_scale_.stop();
    stop_flight();
    set_visible(false);
}

bool bonus_heart::clear() {
    stop_flight();
    touch_listener_.reset();
    if (img_) img_->remove_from_parent(true);
    if (img_heart_) img_heart_->remove_from_parent(true);
    img_.reset();
    img_heart_.reset();
    tween_scale_.stop();
    return true;
}

}  // namespace ui::figure
