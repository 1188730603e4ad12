/*
 * Puts a centred label and a bubble on an atlas button and passes clicks on to the caller's
 * callback. One atlas serves both pictures, and it may be null: the button and the bubble then
 * each get a null texture.
 */
#include "ui/popups/ticket_shop/btn_free.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace ui::popups::ticket_shop {

namespace {
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
}

btn_free::btn_free(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_callback)
    : button(in_atlas ? in_atlas->get_texture("btn") : nullptr) {
    txt_label_ = std::make_shared<rt::text_field>(width(), height(),
                                                  logic::lang::text_of(logic::lang::lang_enum::TXT_FREE_SPIN),
                                                  common_lib::font::font_finder::getInstance().title_font_gpu(), 36,
                                                  LABEL_COLOR);
    txt_label_->set_h_align(rt::h_align::center);
    txt_label_->set_v_align(rt::v_align::center);
    txt_label_->set_touchable(false);
    add_child(txt_label_);
    bubble_ = std::make_shared<bubble_free>(in_atlas ? in_atlas->get_texture("bubble_free") : nullptr);
    // A bubble of 150 by 48 starts 95 left of the button's right edge and 34 above its top, so it
    // sticks out 55 to the right and covers the top 14 of the button.
    bubble_->set_position(width() - bubble_->width() / 2 - 20, -bubble_->height() / 2 - 10);
    add_child(bubble_);
    set_click_callback([fn = std::move(in_callback)](rt::event&) {
        if (fn) fn();
    });
}

void btn_free::clear() {
    set_click_callback({});
    if (bubble_) bubble_->clear();
    remove_children();
    txt_label_.reset();
    bubble_.reset();
}

}  // namespace ui::popups::ticket_shop
