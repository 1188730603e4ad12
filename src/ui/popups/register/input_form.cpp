#include "ui/popups/register/input_form.h"

#include <cmath>

#include "common_lib/font/font_finder.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/layer/layer_manager.h"
#include "logic/enums.h"
#include "runtime/display/touch.h"
#include "runtime/text/code_points.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::register_ {

namespace {
using ui::util::gpu::util;

constexpr double BG_X = 189;
constexpr double ENTRY_X = 198, ENTRY_Y = 18;
// Design units, as the strip it lies in: in pixels it would run past the
// strip and over the button beside it on a small phone.
constexpr double ENTRY_WIDTH = 300;
constexpr double ENTRY_FONT_SIZE = 32;
constexpr double TITLE_FONT_SIZE = 30;
constexpr double HELP_FONT_SIZE = 20;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t TITLE_COLOR = 0x6B4226;

std::string body_font() { return common_lib::font::font_finder::getInstance().string_font_gpu(); }

// Screen pixels per unit inside the node: the product of its and its parents' scales.
double pixels_per_unit(const rt::display_object* in_node) {
    double scale = 1;
    for (const rt::display_object* node = in_node; node; node = node->parent()) scale *= node->scale_x();
    return scale > 0 ? scale : 1;
}
}  // namespace

input_form::input_form(guard) {}

std::shared_ptr<input_form> input_form::create(const std::string& in_title, const std::string& in_help,
                                               const std::shared_ptr<rt::texture>& in_bg, std::size_t in_max_chars) {
    auto form = std::make_shared<input_form>(guard{});
    form->max_chars_ = in_max_chars;
    form->build(in_title, in_help, in_bg);
    return form;
}

void input_form::build(const std::string& in_title, const std::string& in_help,
                       const std::shared_ptr<rt::texture>& in_bg) {
    auto form = self<input_form>();
    img_bg_ = util::init_img_using_texture(form, in_bg, BG_X, 0);
    // Touchable without the press spring: the strip stays still under the finger.
    if (img_bg_) img_bg_->set_touchable(true);
    txt_title_ = util::init_text(form, 0, 19, 201, 39, TITLE_FONT_SIZE, TITLE_COLOR, body_font());
    txt_title_->set_text(in_title);
    txt_help_ = util::init_text(form, 198, 26, 300, 34, HELP_FONT_SIZE, WHITE, body_font());
    txt_help_->set_text(in_help);
    std::weak_ptr<input_form> me = form;
    if (img_bg_)
        bg_touch_listener_ = img_bg_->add_listener(rt::display_events::TOUCH, [me](rt::event& in_event) {
            if (auto form = me.lock()) form->on_bg_touch(in_event);
        });
}

bool input_form::init_text_write(bool in_is_password) {
    if (txt_write_) return false;
    const double ratio = logic::enums::RESOLUTION_RATIO;
    const double font_px = std::floor(ENTRY_FONT_SIZE * ratio);
    txt_write_ = std::make_shared<rt::text_input>(ENTRY_WIDTH * ratio, font_px * 1.4);
    txt_write_->set_font_name(body_font());
    txt_write_->set_color(WHITE);
    txt_write_->set_max_chars(max_chars_);
    txt_write_->set_password(in_is_password);
    txt_write_->hide();
    common_lib::layer::layer_manager::getInstance()->add_obj(common_lib::layer::layer_enum::LAYER_POPUP, txt_write_);
    cover_ = std::make_unique<text_input_cover>(txt_write_, *this);
    // The entry lies outside the GPU tree: place it once from the summed
    // design positions of the form and its parents, in screen pixels.
    double x = ENTRY_X;
    double y = ENTRY_Y;
    for (const rt::display_object* node = this; node; node = node->parent()) {
        x += node->x();
        y += node->y();
    }
    // The classic layers are themselves scaled to the design width, so the
    // pixels are given in their units; else the entry would be scaled twice.
    const double layer_scale = pixels_per_unit(txt_write_->parent());
    txt_write_->set_position(x * ratio / layer_scale, y * ratio / layer_scale);
    txt_write_->set_width(ENTRY_WIDTH * ratio / layer_scale);
    txt_write_->set_height(font_px * 1.4 / layer_scale);
    txt_write_->set_font_size(font_px / layer_scale);

    std::weak_ptr<input_form> me = self<input_form>();
    change_listener_ = txt_write_->add_listener(rt::text_input_events::CHANGE, [me](rt::event&) {
        if (auto form = me.lock()) form->dispatch_event(EVENT_INPUT_TEXT);
    });
    key_listener_ = txt_write_->add_listener(rt::text_input_events::KEY_UP, [me](rt::event& in_event) {
        auto form = me.lock();
        if (!form) return;
        // Enter closes the keyboard.
        if (in_event.data["key_code"].as_int() == rt::text_input::ENTER_KEY_CODE && form->txt_write_)
            form->txt_write_->blur();
        form->dispatch_event(EVENT_INPUT_TEXT);
    });
    focus_in_listener_ = txt_write_->add_listener(rt::text_input_events::FOCUS_IN, [me](rt::event&) {
        if (auto form = me.lock(); form && form->txt_help_) form->txt_help_->set_visible(false);
    });
    focus_out_listener_ = txt_write_->add_listener(rt::text_input_events::FOCUS_OUT, [me](rt::event&) {
        if (auto form = me.lock()) form->refresh_help();
    });
    return true;
}

// The strip is wider than the entry laid over it: a touch anywhere on it
// opens the keyboard, as the platform's own field would.
void input_form::on_bg_touch(rt::event& in_event) {
    if (!txt_write_ || !img_bg_) return;
    if (!rt::get_touch(in_event, img_bg_.get(), rt::touch_phase::began)) return;
    txt_write_->focus();
}

void input_form::refresh_help() {
    if (txt_help_) txt_help_->set_visible(text().empty());
}

bool input_form::reset() {
    if (!txt_write_) return false;
    txt_write_->set_text("");
    refresh_help();
    return true;
}

bool input_form::set_visible_text_write(bool in_visible) {
    if (!txt_write_ || !cover_) return false;
    cover_->set_wanted(in_visible);
    return true;
}

std::size_t input_form::utf16_length(const std::string& in_text) {
    std::size_t units = 0;
    for (const char32_t code_point : rt::code_points::decode(in_text)) units += code_point > 0xFFFF ? 2 : 1;
    return units;
}

bool input_form::has_other_lang(const std::string& in_text) {
    for (const char32_t code_point : rt::code_points::decode(in_text))
        if (code_point > 127) return true;
    return false;
}

bool input_form::is_proper_input(bool in_is_enable_other_lang, bool in_need_check_length) const {
    const std::string current = text();
    const std::size_t length = utf16_length(current);
    if (length < 1) return false;
    if (in_need_check_length && (length < MIN_CHECKED_LENGTH || length > MAX_CHARS)) return false;
    if (!in_is_enable_other_lang && has_other_lang(current)) return false;
    return true;
}

void input_form::set_title(const std::string& in_title) {
    if (txt_title_) txt_title_->set_text(in_title);
}

std::string input_form::text() const { return txt_write_ ? txt_write_->text() : std::string(); }

bool input_form::clear() {
    cover_.reset();
    txt_title_ = util::clear_text(txt_title_);
    txt_help_ = util::clear_text(txt_help_);
    bg_touch_listener_.reset();
    img_bg_ = util::clear_img(img_bg_, false);
    change_listener_.reset();
    key_listener_.reset();
    focus_in_listener_.reset();
    focus_out_listener_.reset();
    if (txt_write_) {
        txt_write_->hide();
        txt_write_->remove_from_parent();
        txt_write_ = nullptr;
    }
    return true;
}

}  // namespace ui::popups::register_
