#pragma once
// A native-style text entry on the classic root: single or multi-line, an
// optional limit counted in UTF-16 units (input past it is refused),
// password dots, font, size, colour and alignment, placed and sized in
// stage pixels as the caller gives them. A tap on it takes the focus (one
// field at a time) and starts the platform's text input; blur() or hide()
// gives it up. While focused it takes the app's "text_input",
// "text_editing" (IME composition, shown with a caret) and "key_down"
// events; without an app the same input comes through the plain methods.
// It raises "change" when the player edits the text, "keyUp" {key_code}
// for every key, "focusIn" and "focusOut". A listener may remove and free
// the field while it is raising one of them.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/display_object.h"
#include "runtime/render/texture_source.h"
#include "runtime/text/text_align.h"
#include "runtime/core/platform_events.h"
#include "runtime/text/text_field.h"

namespace rt {

namespace text_input_events {
inline constexpr const char* CHANGE = "change";
inline constexpr const char* KEY_UP = "keyUp";        // {key_code}
inline constexpr const char* FOCUS_IN = "focusIn";
inline constexpr const char* FOCUS_OUT = "focusOut";
}  // namespace text_input_events

class text_input : public display_object {
public:
    static constexpr int ENTER_KEY_CODE = key_codes::ENTER;
    static constexpr int BACKSPACE_KEY_CODE = key_codes::BACKSPACE;
    // Shown for each character of a password.
    static constexpr const char* PASSWORD_DOT = "\u2022";

    text_input(double in_width_px, double in_height_px);
    ~text_input() override;

    void show() { set_visible(true); }
    // Hiding also gives up the focus: a field nobody sees takes no typing.
    void hide();
    bool shown() const { return visible(); }

    const std::string& text() const { return text_; }
    // As given: the limit applies to what the player types.
    void set_text(std::string in_text);
    // UTF-16 units; 0 = no limit.
    std::size_t max_chars() const { return max_chars_; }
    void set_max_chars(std::size_t in_units) { max_chars_ = in_units; }
    bool password() const { return password_; }
    void set_password(bool in_on);
    bool multiline() const { return multiline_; }
    void set_multiline(bool in_on);

    void set_font_name(std::string in_font) { label_.set_font_name(std::move(in_font)); }
    const std::string& font_name() const { return label_.font_name(); }
    // Pixels.
    void set_font_size(double in_px) { label_.set_font_size(in_px); }
    double font_size() const { return label_.font_size(); }
    void set_color(std::uint32_t in_rgb) { label_.set_color(in_rgb); }
    std::uint32_t color() const { return label_.color(); }
    void set_h_align(rt::h_align in_align) { label_.set_h_align(in_align); }
    rt::h_align h_align() const { return label_.h_align(); }

    // The field's size in pixels.
    double box_width() const { return label_.box_width(); }
    double box_height() const { return label_.box_height(); }
    void set_width(double in_px) override { label_.set_box_width(in_px); }
    void set_height(double in_px) override { label_.set_box_height(in_px); }

    bool focused() const { return focused_; }
    // Takes the focus as a tap on the field does, for hosts that let a
    // touch beside the field start the typing; nothing while hidden, since
    // a field nobody sees takes no typing.
    void focus();
    // Gives up the focus, ending composition and closing the platform's text input.
    void blur();

    // Input as the platform delivers it; ignored unless the field has the focus.
    // Committed text (typing, or the end of an IME composition).
    void input_text(const std::string& in_text);
    // The IME's composing text, with the caret at in_start code points into it.
    void edit_text(const std::string& in_text, int in_start, int in_length);
    void key_down(int in_key_code);

    // The text as drawn: dots for a password, composition included.
    std::string shown_text() const;

    rect local_bounds() const override { return {0, 0, box_width(), box_height()}; }
    display_object* hit_test(const point& in_local) override;
    void render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) override;
    void dispose() override;

private:
    void listen_to_app();
    // Appends typed text within the limit; true when anything was taken.
    bool take(const std::string& in_text);
    void raise(const char* in_type, rt::payload in_data = {});
    void refresh_label();
    void draw_caret(painter& in_painter, const matrix2d& in_to_px, float in_alpha);

    text_field label_;
    std::string text_;
    std::string composition_;
    int composition_caret_ = 0;
    std::size_t max_chars_ = 0;
    bool password_ = false;
    bool multiline_ = false;
    bool focused_ = false;
    std::shared_ptr<texture_source> caret_pixel_;
    subscription touch_sub_;
    subscription text_sub_, editing_sub_, key_sub_;
};

}  // namespace rt
