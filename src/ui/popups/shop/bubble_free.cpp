/*
 * Lays a centred caption over the bubble's picture; the constructor makes both and clear() lets
 * them go.
 */
#include "ui/popups/shop/bubble_free.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::shop {

namespace {
using ui::util::gpu::util;
constexpr std::uint32_t TEXT_COLOR = 0xE0452F;
}  // namespace

bubble_free::bubble_free(std::shared_ptr<rt::texture> in_texture) {
    set_touchable(false);
    // Without a texture the bubble stays an empty container and txt() returns null.
    if (!in_texture) return;
    img_ = std::make_shared<rt::image>(in_texture);
    add_child(img_);
    // The caption is centred in the upper 80 percent of the picture: on one 50 high the box is 40,
    // so the middle of the text is at 20 and not at 25.
    txt_ = util::init_text(nullptr, 0, 0, img_->width(), img_->height() * 0.8, 20, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    txt_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_SPIN_EVERYDAY_FREE));
    add_child(txt_);
}

void bubble_free::clear() {
    img_ = util::clear_img(img_, false);
    txt_ = util::clear_text(txt_);
}

}  // namespace ui::popups::shop
