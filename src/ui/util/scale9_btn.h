#pragma once
// A button whose looks are nine-slice images, with an optional text field
// over them (login, account and nickname popups, tabs, achievement rows).
// Up, down, over and disabled looks; without a down look it shrinks to 0.9
// about its centre while held, without a disabled look it fades the up look
// to 0.5. The press rules are those of every button (button_press); a touch
// on any of its children counts as a touch on the button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/color_matrix_filter.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/util/button_press.h"
#include "ui/util/scale9_image.h"

namespace ui::util {

class scale9_btn : public rt::container {
public:
    using image_ptr = std::shared_ptr<scale9_image>;
    using click_fn = std::function<void(rt::event&)>;

    // Throws std::invalid_argument "Texture 'upState' cannot be null" without an up look.
    explicit scale9_btn(image_ptr in_up, image_ptr in_down = nullptr, image_ptr in_over = nullptr,
                        image_ptr in_disabled = nullptr);

    const std::string& state() const { return state_; }
    // Throws std::invalid_argument "Invalid button state: <name>" for another name.
    void set_state(const std::string& in_state);
    bool enabled() const { return enabled_; }
    void set_enabled(bool in_enabled);

    const image_ptr& up_state() const { return up_; }
    void set_up_state(image_ptr in_image);
    const image_ptr& down_state() const { return down_; }
    void set_down_state(image_ptr in_image);
    const image_ptr& over_state() const { return over_; }
    void set_over_state(image_ptr in_image);
    const image_ptr& disabled_state() const { return disabled_; }
    void set_disabled_state(image_ptr in_image);

    double scale_when_down() const { return scale_when_down_; }
    void set_scale_when_down(double in_v) { scale_when_down_ = in_v; }
    double scale_when_over() const { return scale_when_over_; }
    void set_scale_when_over(double in_v) { scale_when_over_ = in_v; }
    double alpha_when_down() const { return alpha_when_down_; }
    void set_alpha_when_down(double in_v) { alpha_when_down_ = in_v; }
    double alpha_when_disabled() const { return alpha_when_disabled_; }
    void set_alpha_when_disabled(double in_v) { alpha_when_disabled_ = in_v; }
    // Kept for the desktop's hand pointer; the runtime shows one pointer shape.
    bool use_hand_cursor() const { return use_hand_cursor_; }
    void set_use_hand_cursor(bool in_v) { use_hand_cursor_ = in_v; }
    void set_filter_when_down(std::shared_ptr<rt::color_matrix_filter> in_filter) { filter_when_down_ = std::move(in_filter); }

    // Attaches the field over the look once; later fields are ignored.
    void set_text_field(const std::shared_ptr<rt::text_field>& in_field);
    void set_text(const std::string& in_text);
    void set_text_color(std::uint32_t in_color);
    const std::shared_ptr<rt::text_field>& text_field() const { return text_field_; }

    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    // The one click handler; the button keeps its registration.
    void set_click_callback(click_fn in_callback);

    const std::shared_ptr<rt::container>& contents() const { return contents_; }
    const image_ptr& current_image() const { return current_; }

    rt::display_object* hit_test(const rt::point& in_local) override;
    void dispose() override;

private:
    void on_touch(rt::event& in_event);
    void show_image(const image_ptr& in_image);
    void centre_scaled(double in_scale);
    // The look a state shows: its own, else the up look.
    const image_ptr& image_of(const std::string& in_state) const;

    image_ptr up_, down_, over_, disabled_;
    std::shared_ptr<rt::container> contents_;
    image_ptr current_;
    std::shared_ptr<rt::text_field> text_field_;
    double scale_when_down_;
    double scale_when_over_ = 1;
    double alpha_when_down_ = 1;
    double alpha_when_disabled_;
    bool use_hand_cursor_ = true;
    bool enabled_ = true;
    std::string state_;
    std::shared_ptr<rt::color_matrix_filter> filter_when_down_;
    button_press press_;
    rt::subscription touch_listener_;
    rt::subscription click_listener_;
};

}  // namespace ui::util
