#pragma once
// The one labelled text field of the account and nickname popups: a
// background, a title line, a help line that doubles as the empty-field
// hint and the platform's text entry laid over the background on the
// classic layers; a touch on the background starts the typing. It raises "input_text" on itself after every edit, tells
// its host whether the text obeys the field's rules, and steps aside while
// a popup opened over its own covers it.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_input.h"
#include "ui/popups/register/text_input_cover.h"

namespace ui::popups::register_ {

class input_form : public rt::container {
    struct guard {};

public:
    static constexpr const char* EVENT_INPUT_TEXT = "input_text";
    static constexpr std::size_t MAX_CHARS = 12;
    static constexpr std::size_t MIN_CHECKED_LENGTH = 4;

    input_form(guard);
    // The entry takes in_max_chars at most; the length rules of
    // is_proper_input stay MAX_CHARS.
    static std::shared_ptr<input_form> create(const std::string& in_title, const std::string& in_help,
                                              const std::shared_ptr<rt::texture>& in_bg,
                                              std::size_t in_max_chars = MAX_CHARS);

    // Makes the entry, hidden, where the form now stands on screen.
    bool init_text_write(bool in_is_password);
    // Empties the text and shows the hint again; false without an entry.
    bool reset();
    // Shows or hides the entry; shown, it stays hidden while a popup covers it.
    bool set_visible_text_write(bool in_visible);
    bool is_proper_input(bool in_is_enable_other_lang, bool in_need_check_length) const;
    void set_title(const std::string& in_title);
    // "" without an entry.
    std::string text() const;
    bool clear();

    // The length the field's rules count: UTF-16 units.
    static std::size_t utf16_length(const std::string& in_text);
    // True when the text holds anything beyond 7-bit ASCII.
    static bool has_other_lang(const std::string& in_text);

    const std::shared_ptr<rt::text_input>& text_write() const { return txt_write_; }
    const std::shared_ptr<rt::text_field>& help_line() const { return txt_help_; }

private:
    void build(const std::string& in_title, const std::string& in_help, const std::shared_ptr<rt::texture>& in_bg);
    void refresh_help();
    void on_bg_touch(rt::event& in_event);

    std::size_t max_chars_ = MAX_CHARS;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_input> txt_write_;
    std::shared_ptr<rt::text_field> txt_help_;
    std::unique_ptr<text_input_cover> cover_;
    rt::subscription bg_touch_listener_;
    rt::subscription change_listener_;
    rt::subscription key_listener_;
    rt::subscription focus_in_listener_;
    rt::subscription focus_out_listener_;
};

}  // namespace ui::popups::register_
