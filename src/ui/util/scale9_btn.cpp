/*
 * Turns touches into looks and clicks: on_touch passes each event to the shared press rules,
 * applies the state they return through set_state, then dispatches TRIGGERED, which reaches the
 * handler given to set_click_callback. The look and the text field sit together in contents_, so
 * scaling and fading for a state affect both while the button's own position and scale stay
 * untouched. After dispose contents_ is null, and the drawing methods test for that.
 */
#include "ui/util/scale9_btn.h"

#include <stdexcept>

#include "ui/util/gpu/util.h"

namespace ui::util {

namespace {
void require_up(const scale9_btn::image_ptr& in_up) {
    if (!in_up) throw std::invalid_argument("Texture 'upState' cannot be null");
}
}  // namespace

// The default scale and alpha test the members, which are declared earlier and so already set; the
// parameters have been moved from by then. With no down or disabled image they become 0.9 and 0.5,
// otherwise 1.
scale9_btn::scale9_btn(image_ptr in_up, image_ptr in_down, image_ptr in_over, image_ptr in_disabled)
    : up_(std::move(in_up)),
      down_(std::move(in_down)),
      over_(std::move(in_over)),
      disabled_(std::move(in_disabled)),
      scale_when_down_(down_ ? 1.0 : 0.9),
      alpha_when_disabled_(disabled_ ? 1.0 : 0.5) {
    require_up(up_);
    contents_ = std::make_shared<rt::container>();
    add_child(contents_);
    touch_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
    // Needs contents_ in place, since without it set_state would record the name and show nothing.
    set_state(button_press::STATE_UP);
}

const scale9_btn::image_ptr& scale9_btn::image_of(const std::string& in_state) const {
    if (in_state == button_press::STATE_DOWN && down_) return down_;
    if (in_state == button_press::STATE_OVER && over_) return over_;
    if (in_state == button_press::STATE_DISABLED && disabled_) return disabled_;
    return up_;
}

void scale9_btn::set_state(const std::string& in_state) {
    const bool known = in_state == button_press::STATE_UP || in_state == button_press::STATE_DOWN ||
                       in_state == button_press::STATE_OVER || in_state == button_press::STATE_DISABLED;
    // Thrown before state_ changes, so a bad name leaves the button as it was.
    if (!known) throw std::invalid_argument("Invalid button state: " + in_state);
    state_ = in_state;
    if (!contents_) return;
    // Back to neutral first, so the scale, offset and alpha of the previous state don't carry over
    // into this one.
    contents_->set_position(0, 0);
    contents_->set_scale(1);
    contents_->set_alpha(1);
    if (in_state == button_press::STATE_DOWN) {
        show_image(down_);
        contents_->set_alpha(alpha_when_down_);
        centre_scaled(scale_when_down_);
        // The down filter is skipped when the parent already has a filter of its own.
        if (!parent() || !parent()->filter()) set_filter(filter_when_down_);
        return;
    }
    set_filter(nullptr);
    if (in_state == button_press::STATE_UP) {
        show_image(up_);
    } else if (in_state == button_press::STATE_OVER) {
        show_image(over_);
        centre_scaled(scale_when_over_);
    } else {
        show_image(disabled_);
        contents_->set_alpha(alpha_when_disabled_);
    }
}

void scale9_btn::centre_scaled(double in_scale) {
    contents_->set_scale(in_scale);
    if (!current_) return;
    // Half of the lost size goes on each side: at scale 0.9 a 200 by 60 look moves by 10 and 3,
    // which keeps its centre still.
    contents_->set_position((1 - in_scale) / 2 * current_->width(), (1 - in_scale) / 2 * current_->height());
}

void scale9_btn::show_image(const image_ptr& in_image) {
    // A null look leaves the current image in place, which is how a held button without a down
    // image keeps its up look.
    if (!in_image || in_image == current_ || !contents_) return;
    if (current_) contents_->remove_child(current_.get());
    current_ = in_image;
    // Index 0 keeps the look beneath the text field.
    contents_->add_child_at(current_, 0);
}

void scale9_btn::set_enabled(bool in_enabled) {
    if (enabled_ == in_enabled) return;
    enabled_ = in_enabled;
    set_state(enabled_ ? button_press::STATE_UP : button_press::STATE_DISABLED);
}

void scale9_btn::set_up_state(image_ptr in_image) {
    require_up(in_image);
    if (in_image == up_) return;
    up_ = std::move(in_image);
    // Also true in a state that has no image of its own, such as down without a down look, so the
    // new up image appears there at once.
    if (image_of(state_) == up_) show_image(up_);
}

void scale9_btn::set_down_state(image_ptr in_image) {
    if (in_image == down_) return;
    down_ = std::move(in_image);
    if (state_ == button_press::STATE_DOWN) show_image(down_);
}

void scale9_btn::set_over_state(image_ptr in_image) {
    if (in_image == over_) return;
    over_ = std::move(in_image);
    if (state_ == button_press::STATE_OVER) show_image(over_);
}

void scale9_btn::set_disabled_state(image_ptr in_image) {
    if (in_image == disabled_) return;
    disabled_ = std::move(in_image);
    if (state_ == button_press::STATE_DISABLED) show_image(disabled_);
}

void scale9_btn::set_text_field(const std::shared_ptr<rt::text_field>& in_field) {
    if (!in_field || !contents_ || text_field_) return;
    text_field_ = in_field;
    contents_->add_child(text_field_);
}

void scale9_btn::set_text(const std::string& in_text) {
    if (text_field_) text_field_->set_text(in_text);
}

void scale9_btn::set_text_color(std::uint32_t in_color) {
    if (text_field_) text_field_->set_color(in_color);
}

void scale9_btn::set_click_callback(click_fn in_callback) {
    click_listener_ = add_listener(rt::display_events::TRIGGERED, std::move(in_callback));
}

rt::display_object* scale9_btn::hit_test(const rt::point& in_local) {
    return rt::container::hit_test(in_local) ? this : nullptr;
}

void scale9_btn::on_touch(rt::event& in_event) {
    if (!enabled_) return;
    const button_press::outcome result = press_.on_touch(in_event, *this, state_);
    // Applied before the click goes out, so a handler that disables the button doesn't have its
    // state overwritten here.
    if (!result.state.empty()) set_state(result.state);
    if (result.triggered) dispatch_event(rt::display_events::TRIGGERED, {}, true);
}

void scale9_btn::dispose() {
    // Only a second reference to one of the looks released below.
    current_ = nullptr;
    up_ = gpu::util::clear_scale9_img(up_);
    down_ = gpu::util::clear_scale9_img(down_);
    over_ = gpu::util::clear_scale9_img(over_);
    disabled_ = gpu::util::clear_scale9_img(disabled_);
    text_field_ = gpu::util::clear_text(text_field_);
    contents_ = gpu::util::clear_sprite(contents_);
    touch_listener_.reset();
    click_listener_.reset();
    rt::container::dispose();
}

}  // namespace ui::util
