/*
 * Joins an inner button and a text field under one container and forwards each setter to the part
 * it concerns. A press travels from the inner button through a weakly held handler to on_click,
 * which starts the bounce and then runs the owner's callback. The sampled face is kept beside the
 * parts, so that a new texture or a new text colour can decide again whether the caption wears a
 * rim. Once cleared, the parts are null and the setters fall through.
 */
#include "ui/util/gpu/text_button.h"

#include <stdexcept>

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::util::gpu {

std::shared_ptr<text_button> text_button::create(const std::shared_ptr<rt::texture>& in_texture, click_fn in_callback,
                                                 const std::string& in_text, double in_text_x, double in_text_y,
                                                 double in_text_width, double in_text_height, unsigned in_text_size,
                                                 unsigned in_text_color) {
    // Checked before anything is built or added to a parent.
    if (!in_callback) throw std::invalid_argument("[text_button] callback is null");
    auto self = std::make_shared<text_button>(guard{});
    self->callback_ = std::move(in_callback);
    // The inner button keeps its click handler, and this object keeps the inner button; a strong
    // pointer in the handler would close a cycle and neither would ever be freed.
    std::weak_ptr<text_button> weak = self;
    self->btn_ = util::init_btn_using_texture(
        self, in_texture, nullptr,
        [weak](rt::event& in_event) {
            if (auto me = weak.lock()) me->on_click(in_event);
        },
        0, 0, true);
    // The inner button would otherwise fade to its default 0.5 when disabled. It is null when the
    // texture was null.
    if (self->btn_) self->btn_->set_alpha_when_disabled(1);
    // Added after the inner button, so the text is drawn over it.
    self->text_field_ = util::init_text(self, in_text_x, in_text_y, in_text_width, in_text_height, in_text_size,
                                        in_text_color, common_lib::font::font_finder::getInstance().string_font_gpu(),
                                        rt::h_align::center, rt::v_align::top);
    self->text_field_->set_text(in_text);
    self->rim_ = caption_rim::face_of(in_texture);
    caption_rim::apply(*self->text_field_, self->rim_);
    return self;
}

void text_button::on_click(rt::event& in_event) {
    // The whole text button bounces, not its doubled inner button.
    ui::tween::tween_button_manager::getInstance().add(shared_from_this());
    if (callback_) {
        // The copy keeps the function alive while it runs, since clear sets callback_ to null.
        click_fn keep = callback_;  // the callback may clear this button
        keep(in_event);
    }
}

bool text_button::set_texture(const std::shared_ptr<rt::texture>& in_texture) {
    if (!in_texture || !btn_) return false;
    btn_->set_up_texture(in_texture);
    // Sampled again because the new picture may be lighter or darker than the caption where the
    // old one was not.
    rim_ = caption_rim::face_of(in_texture);
    if (text_field_) caption_rim::apply(*text_field_, rim_);
    return true;
}

// Leaves this container in its parent and its own press spring running; util::clear_text_btn deals
// with both. A second call finds null parts and does no harm.
bool text_button::clear() {
    btn_ = util::clear_btn(btn_);
    text_field_ = util::clear_text(text_field_);
    callback_ = nullptr;
    return true;
}

void text_button::set_enabled(bool in_enabled) {
    if (btn_) btn_->set_enabled(in_enabled);
}
void text_button::set_text_color(std::uint32_t in_color) {
    if (!text_field_) return;
    text_field_->set_color(in_color);
    // The rim depends on the text colour too: a caption turned darker than the face loses it here,
    // a lighter one gains it.
    caption_rim::apply(*text_field_, rim_);
}
void text_button::set_text(const std::string& in_text) {
    if (text_field_) text_field_->set_text(in_text);
}
// Sizes the picture only; the text box keeps the size given to create.
void text_button::set_btn_width(double in_width) {
    if (btn_) btn_->set_width(in_width);
}
void text_button::set_btn_height(double in_height) {
    if (btn_) btn_->set_height(in_height);
}
void text_button::set_alpha_when_disabled(double in_alpha) {
    if (btn_) btn_->set_alpha_when_disabled(in_alpha);
}
void text_button::set_h_align(rt::h_align in_align) {
    if (text_field_) text_field_->set_h_align(in_align);
}
void text_button::set_v_align(rt::v_align in_align) {
    if (text_field_) text_field_->set_v_align(in_align);
}

}  // namespace ui::util::gpu
