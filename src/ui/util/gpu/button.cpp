#include "ui/util/gpu/button.h"

#include <stdexcept>

namespace ui::util::gpu {

namespace {
void require_up(const std::shared_ptr<rt::texture>& in_up) {
    if (!in_up) throw std::invalid_argument("Texture 'upState' cannot be null");
}
}  // namespace

button::button(std::shared_ptr<rt::texture> in_up, std::shared_ptr<rt::texture> in_down)
    : up_(std::move(in_up)), down_(std::move(in_down)), scale_when_down_(down_ ? 1.0 : 0.9) {
    require_up(up_);
    contents_ = std::make_shared<rt::container>();
    picture_ = std::make_shared<rt::image>(up_);
    contents_->add_child(picture_);
    add_child(contents_);
    touch_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

void button::set_up_texture(std::shared_ptr<rt::texture> in_up) {
    require_up(in_up);
    up_ = std::move(in_up);
    if (state_ != button_press::STATE_DOWN || !down_) picture_->set_texture(up_);
}

void button::set_alpha_when_disabled(double in_alpha) {
    alpha_when_disabled_ = in_alpha;
    if (!enabled_) contents_->set_alpha(in_alpha);
}

void button::set_enabled(bool in_enabled) {
    if (enabled_ == in_enabled) return;
    enabled_ = in_enabled;
    apply_state(enabled_ ? button_press::STATE_UP : button_press::STATE_DISABLED);
}

void button::set_click_callback(click_fn in_callback) {
    click_listener_ = add_listener(rt::display_events::TRIGGERED, std::move(in_callback));
}

void button::set_width(double in_value) { picture_->set_width(in_value); }
void button::set_height(double in_value) { picture_->set_height(in_value); }

rt::display_object* button::hit_test(const rt::point& in_local) {
    return rt::container::hit_test(in_local) ? this : nullptr;
}

void button::on_touch(rt::event& in_event) {
    if (!enabled_) return;
    const button_press::outcome result = press_.on_touch(in_event, *this, state_);
    if (!result.state.empty()) apply_state(result.state);
    if (result.triggered) dispatch_event(rt::display_events::TRIGGERED, {}, true);
}

void button::apply_state(const std::string& in_state) {
    state_ = in_state;
    contents_->set_position(0, 0);
    contents_->set_scale(1);
    contents_->set_alpha(1);
    const bool down = in_state == button_press::STATE_DOWN;
    picture_->set_texture(down && down_ ? down_ : up_);
    if (down) {
        contents_->set_scale(scale_when_down_);
        contents_->set_position((1 - scale_when_down_) / 2 * picture_->width(),
                                (1 - scale_when_down_) / 2 * picture_->height());
        if (!parent() || !parent()->filter()) set_filter(filter_when_down_);
    } else {
        set_filter(nullptr);
    }
    if (in_state == button_press::STATE_DISABLED) contents_->set_alpha(alpha_when_disabled_);
}

}  // namespace ui::util::gpu
