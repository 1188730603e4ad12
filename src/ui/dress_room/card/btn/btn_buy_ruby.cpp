/*
 * Sells the set for rubies and puts a caption on the button. The base init() calls init_text()
 * after making the button and before adding the price view.
 */
#include "ui/dress_room/card/btn/btn_buy_ruby.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::card::btn {

ui::shop::price_view::look btn_buy_ruby::price_look() const {
    return {30, 36, 34, 26, 2, 70, 36, 96, 36, 24, 0xFFFFFF, 96, -30, 0.7};
}

void btn_buy_ruby::init_text() {
    txt_caption_ = ui::util::gpu::util::init_text(self<rt::container>(), 0, 6, texture_ ? texture_->width() : 180, 30, 20,
                                                  0xFFFFFF, common_lib::font::font_finder::getInstance().string_font_gpu(),
                                                  rt::h_align::center, rt::v_align::center);
    // The caption lies over the button, so it must not take the taps meant for it.
    txt_caption_->set_touchable(false);
    txt_caption_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_BUY_INSTANTLY));
}

bool btn_buy_ruby::check_buy(bool in_need_confirm) {
    // The flag does not change the flow here; it is kept so that buy_retry() passes the same value
    // again.
    need_confirm_ = in_need_confirm;
    if (!check_event_expired()) return false;
    std::weak_ptr<btn_buy_ruby> me = self<btn_buy_ruby>();
    // Rubies are never spent without the question.
    return set_purchase::ask(full_set_index_, true, price_to_pay_, [me] {
        if (auto button = me.lock()) button->buy();
    });
}

// Drops the caption, then lets the base release the rest and leave the parent.
bool btn_buy_ruby::clear() {
    txt_caption_ = ui::util::gpu::util::clear_text(txt_caption_);
    return btn_buy_abstract::clear();
}

}  // namespace ui::dress_room::card::btn
