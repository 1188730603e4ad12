#pragma once
// A button of the display engine with a text centred over it, handled as
// one widget: card, survival and dress-room popups and the fixed text
// button types of the display helpers. A light caption wears a rim in its
// face's deepened colour. A disabled text button keeps its full look and
// ignores presses. After clear every setter does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/caption_rim.h"

namespace ui::util::gpu {

class text_button : public rt::container {
    struct guard {};

public:
    using click_fn = button::click_fn;

    // Throws std::invalid_argument "[text_button] callback is null" without
    // a callback; the texture must not be null.
    static std::shared_ptr<text_button> create(const std::shared_ptr<rt::texture>& in_texture, click_fn in_callback,
                                               const std::string& in_text, double in_text_x, double in_text_y,
                                               double in_text_width, double in_text_height, unsigned in_text_size,
                                               unsigned in_text_color);
    explicit text_button(guard) {}

    // set_visible(flag) of the display object shows or hides it as well.
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // False on null or after clear.
    bool set_texture(const std::shared_ptr<rt::texture>& in_texture);
    // Releases the inner button and the text and forgets the callback; true.
    bool clear();

    void set_enabled(bool in_enabled);
    void set_text_color(std::uint32_t in_color);
    void set_font_color(std::uint32_t in_color) { set_text_color(in_color); }
    void set_text(const std::string& in_text);
    void set_btn_width(double in_width);
    void set_btn_height(double in_height);
    void set_alpha_when_disabled(double in_alpha);
    void set_h_align(rt::h_align in_align);
    void set_v_align(rt::v_align in_align);

    const std::shared_ptr<button>& btn() const { return btn_; }
    const std::shared_ptr<rt::text_field>& text_field() const { return text_field_; }

private:
    void on_click(rt::event& in_event);

    std::shared_ptr<button> btn_;
    std::shared_ptr<rt::text_field> text_field_;
    // The rim a light caption wears on this face.
    caption_rim::face rim_;
    click_fn callback_;
};

}  // namespace ui::util::gpu
