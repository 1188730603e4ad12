#pragma once
// The display engine's button, as the game's helpers and text buttons use
// it: an up texture and an optional down texture, a scale and a filter
// while held, an alpha while disabled, and a "triggered" event (bubbling)
// when a press ends on it. Without a down texture it shrinks to 0.9 about
// its centre while held. The press rules (drag tolerance, cancelled
// touches) are those of every button of the game (button_press). A touch
// on its picture counts as a touch on the button itself.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/color_matrix_filter.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/util/button_press.h"

namespace ui::util::gpu {

class button : public rt::container {
public:
    using click_fn = std::function<void(rt::event&)>;

    // Throws std::invalid_argument "Texture 'upState' cannot be null" without an up texture.
    explicit button(std::shared_ptr<rt::texture> in_up, std::shared_ptr<rt::texture> in_down = nullptr);

    const std::shared_ptr<rt::texture>& up_texture() const { return up_; }
    // Throws like the constructor for null.
    void set_up_texture(std::shared_ptr<rt::texture> in_up);
    const std::shared_ptr<rt::texture>& down_texture() const { return down_; }

    double scale_when_down() const { return scale_when_down_; }
    void set_scale_when_down(double in_scale) { scale_when_down_ = in_scale; }
    double alpha_when_disabled() const { return alpha_when_disabled_; }
    void set_alpha_when_disabled(double in_alpha);
    void set_filter_when_down(std::shared_ptr<rt::color_matrix_filter> in_filter) { filter_when_down_ = std::move(in_filter); }
    const std::shared_ptr<rt::color_matrix_filter>& filter_when_down() const { return filter_when_down_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool in_enabled);
    const std::string& state() const { return state_; }

    // The one click handler; the button keeps its registration, so it ends
    // when the button is disposed.
    void set_click_callback(click_fn in_callback);

    // Sizes the picture, not the button's scale.
    void set_width(double in_value) override;
    void set_height(double in_value) override;

    rt::display_object* hit_test(const rt::point& in_local) override;

private:
    void on_touch(rt::event& in_event);
    void apply_state(const std::string& in_state);

    std::shared_ptr<rt::texture> up_;
    std::shared_ptr<rt::texture> down_;
    std::shared_ptr<rt::container> contents_;
    std::shared_ptr<rt::image> picture_;
    std::shared_ptr<rt::color_matrix_filter> filter_when_down_;
    double scale_when_down_;
    double alpha_when_disabled_ = 0.5;
    bool enabled_ = true;
    std::string state_ = button_press::STATE_UP;
    button_press press_;
    rt::subscription touch_listener_;
    rt::subscription click_listener_;
};

}  // namespace ui::util::gpu
