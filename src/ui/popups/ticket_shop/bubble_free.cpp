/*
 * Lays a centred text over an optional background picture; show() and hide() only switch
 * visibility, while clear() drops both children for good.
 */
#include "ui/popups/ticket_shop/bubble_free.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace ui::popups::ticket_shop {

namespace {
constexpr double WIDTH = 150, HEIGHT = 48;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

bubble_free::bubble_free(const std::shared_ptr<rt::texture>& in_bg) {
    if (in_bg) {
        img_bg_ = std::make_shared<rt::image>(in_bg);
        add_child(img_bg_);
    }
    // The field takes the picture's size so that the text centres on it; 150 by 48 applies only
    // without a texture.
    txt_ = std::make_shared<rt::text_field>(
        img_bg_ ? img_bg_->width() : WIDTH, img_bg_ ? img_bg_->height() : HEIGHT,
        logic::lang::text_of(logic::lang::lang_enum::TXT_SPIN_EVERYDAY_FREE),
        common_lib::font::font_finder::getInstance().string_font_gpu(), 20, TEXT_COLOR);
    txt_->set_h_align(rt::h_align::center);
    txt_->set_v_align(rt::v_align::center);
    add_child(txt_);
    // Lets a touch reach the button the bubble lies over.
    set_touchable(false);
}

void bubble_free::clear() {
    remove_children();
    img_bg_.reset();
    txt_.reset();
}

}  // namespace ui::popups::ticket_shop
