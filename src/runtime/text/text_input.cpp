/*
 * Makes an editable field out of a text label, with typing and deleting at the end of the text
 * only. Committed text and the IME's composing text are kept apart and joined just for display, so
 * a change to either must be followed by refresh_label(). A tap or focus() makes the field the one
 * in focused_field and subscribes it to the app's input events, which end up in input_text(),
 * edit_text() and key_down(); blur() undoes both. Drawing renders the label, then a caret found by
 * laying the shown text out again.
 */
#include "runtime/text/text_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/platform_events.h"
#include "runtime/codec/utf8.h"
#include "runtime/display/touch.h"
#include "runtime/render/painter.h"
#include "runtime/text/code_points.h"
#include "runtime/text/fonts.h"
#include "runtime/text/text_layout.h"

namespace rt {

namespace {
// One field holds the focus at a time, like the platform's own.
text_input* focused_field = nullptr;

// Only a real window has a soft keyboard or an IME to switch.
bool has_window() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

std::string single_line(std::string in_text) {
    // Breaks are dropped, not turned into spaces: "a\r\nb" becomes "ab". Going byte by byte cannot
    // split a character, since neither value occurs inside a multi-byte UTF-8 sequence.
    in_text.erase(std::remove_if(in_text.begin(), in_text.end(), [](char c) { return c == '\n' || c == '\r'; }),
                  in_text.end());
    return in_text;
}
}  // namespace

text_input::text_input(double in_width_px, double in_height_px)
    : label_(in_width_px, in_height_px), caret_pixel_(std::make_shared<texture_source>(bitmap(1, 1, 0xFFFFFFFF))) {
    label_.set_color(0xFFFFFF);
    set_multiline(false);
    touch_sub_ = add_listener(display_events::TOUCH, [this](event& in_e) {
        const touch* t = get_touch(in_e, this, touch_phase::ended);
        if (!t || t->cancelled) return;
        point at = t->location_in(this);
        // The position is tested where the touch ends, so a finger that slides off the box before
        // lifting does not take the focus.
        if (local_bounds().contains(at.x, at.y)) focus();
    });
}

text_input::~text_input() {
    // Without this the next field to take the focus would call blur() on a destroyed one. No
    // focusOut is raised from here.
    if (focused_field == this) {
        focused_field = nullptr;
        if (has_window()) SDL_StopTextInput();
    }
}

void text_input::hide() {
    // Hidden before the blur, so a focusOut listener that calls focus() on this field is turned
    // down.
    set_visible(false);
    blur();
}

void text_input::set_text(std::string in_text) {
    text_ = multiline_ ? std::move(in_text) : single_line(std::move(in_text));
    refresh_label();
}

void text_input::set_password(bool in_on) {
    password_ = in_on;
    refresh_label();
}

void text_input::set_multiline(bool in_on) {
    multiline_ = in_on;
    // A single line stays one line, centred like a native field; many lines fill from the top.
    label_.set_word_wrap(in_on);
    label_.set_v_align(in_on ? rt::v_align::top : rt::v_align::center);
    // The stored text itself loses its breaks; going back to multi-line does not restore them.
    if (!in_on) text_ = single_line(std::move(text_));
    refresh_label();
}

std::string text_input::shown_text() const {
    std::string all = text_ + composition_;
    if (!password_) return all;
    std::string dots;
    // One dot per code point, not per byte. draw_caret() depends on it: it counts the code points
    // of the real text and uses that count as an index into the dots.
    for (std::size_t i = 0, n = code_points::decode(all).size(); i < n; ++i) dots += PASSWORD_DOT;
    return dots;
}

void text_input::refresh_label() { label_.set_text(shown_text()); }

void text_input::raise(const char* in_type, rt::payload in_data) {
    // Held so a listener that frees the field cannot pull it from under us.
    auto keep = weak_from_this().lock();
    dispatch_event(in_type, std::move(in_data));
}

void text_input::focus() {
    if (focused_ || is_disposed() || !visible()) return;
    auto keep = weak_from_this().lock();
    // The old field goes first, so its focusOut precedes this focusIn and its SDL_StopTextInput()
    // cannot end the input started below.
    if (focused_field) focused_field->blur();
    focused_ = true;
    focused_field = this;
    listen_to_app();
    if (has_window()) SDL_StartTextInput();
    raise(text_input_events::FOCUS_IN);
}

void text_input::blur() {
    if (!focused_) return;
    auto keep = weak_from_this().lock();
    // Cleared before focusOut is raised, so a listener calling blur() again returns at once.
    // Composing text is discarded, not committed.
    focused_ = false;
    if (focused_field == this) focused_field = nullptr;
    text_sub_.reset();
    editing_sub_.reset();
    key_sub_.reset();
    composition_.clear();
    composition_caret_ = 0;
    refresh_label();
    if (has_window()) SDL_StopTextInput();
    raise(text_input_events::FOCUS_OUT);
}

void text_input::listen_to_app() {
    event_dispatcher& a = platform_events();
    // The subscriptions are this field's own, so they end with it.
    text_sub_ = a.add_listener(app_events::TEXT_INPUT,
                                         [this](event& in_e) { input_text(in_e.data["text"].as_text()); });
    editing_sub_ = a.add_listener(app_events::TEXT_EDITING, [this](event& in_e) {
        edit_text(in_e.data["text"].as_text(), static_cast<int>(in_e.data["start"].as_int()),
                  static_cast<int>(in_e.data["length"].as_int()));
    });
    key_sub_ = a.add_listener(app_events::KEY_DOWN, [this](event& in_e) {
        key_down(static_cast<int>(in_e.data["key_code"].as_int()));
    });
}

bool text_input::take(const std::string& in_text) {
    std::string typed = multiline_ ? in_text : single_line(in_text);
    // The limit counts committed text only: with max_chars_ 5 and 4 units used, "ab" is cut to
    // "a". set_text() may have gone past the limit, so that case is tested first; the unsigned
    // subtraction would wrap.
    if (max_chars_ > 0) {
        std::size_t used = utf8::utf16_length(text_);
        typed = used >= max_chars_ ? std::string() : utf8::cut_utf16(typed, max_chars_ - used);
    }
    if (typed.empty()) return false;
    text_ += typed;
    return true;
}

void text_input::input_text(const std::string& in_text) {
    if (!focused_) return;
    composition_.clear();
    composition_caret_ = 0;
    bool changed = take(in_text);
    // Needed even when nothing was taken, because the label may still show the composing text just
    // cleared.
    refresh_label();
    if (changed) raise(text_input_events::CHANGE);
}

void text_input::edit_text(const std::string& in_text, int in_start, int /*in_length*/) {
    if (!focused_) return;
    composition_ = multiline_ ? in_text : single_line(in_text);
    // The caret may lie past the end, for instance after breaks were stripped: start 7 in a
    // composition of 3 code points becomes 3.
    composition_caret_ = std::clamp(in_start, 0, static_cast<int>(code_points::decode(composition_).size()));
    refresh_label();
}

void text_input::key_down(int in_key_code) {
    if (!focused_) return;
    // Held across both raises below: a listener of the first may let go of the field, and the
    // second still runs on it.
    auto keep = weak_from_this().lock();
    bool changed = false;
    // While composing, the IME owns Backspace and Enter and reports through edit_text.
    if (composition_.empty()) {
        if (in_key_code == BACKSPACE_KEY_CODE && !text_.empty()) {
            text_ = code_points::drop_last(text_);
            changed = true;
        } else if (in_key_code == ENTER_KEY_CODE && multiline_) {
            changed = take("\n");
        }
    }
    if (changed) {
        refresh_label();
        raise(text_input_events::CHANGE);
    }
    raise(text_input_events::KEY_UP, rt::payload(payload_record{{"key_code", in_key_code}}));
}

display_object* text_input::hit_test(const point& in_local) {
    if (!visible() || !touchable()) return nullptr;
    // The whole box takes the touch, including where no text is drawn.
    return local_bounds().contains(in_local.x, in_local.y) ? this : nullptr;
}

void text_input::render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) {
    if (is_disposed()) return;
    bool filtered = push_filter(in_painter);
    label_.render(in_painter, in_to_px, in_alpha);
    // Drawn before the pop, so the caret goes through the same colour matrix as the text.
    if (focused_) draw_caret(in_painter, in_to_px, in_alpha);
    if (filtered) in_painter.pop_color_matrix();
}

void text_input::draw_caret(painter& in_painter, const matrix2d& in_to_px, float in_alpha) {
    // Laid out as the label was drawn: at its fitted size, at the shown scale.
    double s = std::max(std::hypot(in_to_px.a, in_to_px.b), std::hypot(in_to_px.c, in_to_px.d));
    // A matrix collapsed to nothing has no caret to show, and s is a divisor below.
    if (s <= 0) return;
    // Layout happens in output pixels: a fitted size of 24 at scale 2 gives px 48, and a box 200
    // wide is laid out as 400. The caret is then round(48 / 16) = 3 pixels wide.
    int px = std::max(1, static_cast<int>(std::lround(label_.fitted_size() * s)));
    font_chain chain = fonts::current().resolve(label_.font_name(), px, label_.bold());
    std::u32string shown = code_points::decode(shown_text());
    double box_w = box_width() * s, box_h = box_height() * s;
    text_layout layout = text_layout::lay_out(shown, chain, multiline_ ? box_w : 0);
    std::size_t committed = code_points::decode(text_).size();
    // The composition follows the committed text, so 3 committed code points and a composition
    // caret of 1 give index 4.
    rect at = layout.caret_at(committed + static_cast<std::size_t>(composition_caret_), box_w, box_h,
                              label_.h_align(), label_.v_align());
    if (at.height <= 0) at.height = chain.primary() ? chain.primary()->line_height() : px;
    double width = std::max(1.0, std::round(px / 16.0));
    // Back to the field's own units, since in_to_px applies the scale again.
    double x0 = at.x / s, y0 = at.y / s, x1 = (at.x + width) / s, y1 = (at.y + at.height) / s;
    quad q;
    q.texture = caret_pixel_.get();
    q.uv_px = {0, 0, 1, 1};
    q.corners[0] = in_to_px.apply(x0, y0);
    q.corners[1] = in_to_px.apply(x1, y0);
    q.corners[2] = in_to_px.apply(x0, y1);
    q.corners[3] = in_to_px.apply(x1, y1);
    q.tint_rgb = label_.color();
    q.alpha = in_alpha;
    q.smooth = rt::smoothing::none;
    in_painter.draw_quad(q);
}

void text_input::dispose() {
    // Blurred first, so focusOut goes out while the label and the base object are not yet
    // disposed.
    blur();
    label_.dispose();
    display_object::dispose();
}

}  // namespace rt
