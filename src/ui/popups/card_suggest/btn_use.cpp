/*
 * Builds a priced button from common art and passes its click to the callback given at
 * construction. init makes the caption button first, because the ruby and the price become its
 * children; set_info then fills in the price and makes the container visible. If the art is
 * missing, init stops early, and set_info still records the cost without a label to show it.
 */
#include "ui/popups/card_suggest/btn_use.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_suggest {

namespace {
using ui::util::gpu::util;
// The half-size type-6 art is drawn doubled; the caption, the ruby and the
// price share its face, above the raised lip.
constexpr double LIP = 12;
constexpr double CAPTION_X = 12, CAPTION_SHARE = 0.45, CAPTION_SIZE = 36;
// Along the doubled face the caption takes 0.45 of the width from CAPTION_X, the ruby starts at
// 0.45, and the price runs from 0.62 to 0.98.
constexpr double PRICE_SHARE = 0.62, PRICE_WIDTH_SHARE = 0.36, PRICE_SIZE = 33;
constexpr double TEXT_HEIGHT = 60, RUBY_SCALE = 1.2;
}  // namespace

btn_use::btn_use(std::function<void()> in_on_press) : on_press_(std::move(in_on_press)) {}

btn_use::~btn_use() = default;

void btn_use::init() {
    auto me = self<rt::container>();
    std::weak_ptr<btn_use> weak = self<btn_use>();
    auto face = util::common_texture("btn/btn_type6");
    if (!face) return;
    const double width = 2 * face->width();
    // Centres the text band on the face above the lip: art 50 high gives (100 - 12 - 60) / 2 = 14.
    const double text_y = (2 * face->height() - LIP - TEXT_HEIGHT) / 2;
    btn_ = util::init_text_btn(
        me, face,
        [weak](rt::event&) {
            // A click does nothing once the object is gone or clear has dropped on_press_.
            auto self = weak.lock();
            if (self && self->on_press_) self->on_press_();
        },
        logic::lang::text_of(logic::lang::lang_enum::TXT_USE), 0, 0, CAPTION_X, text_y, width * CAPTION_SHARE,
        TEXT_HEIGHT, CAPTION_SIZE, 0xFFFFFF);
    if (!btn_) return;
    util::set_big_scale(btn_->btn().get());
    btn_->set_v_align(rt::v_align::center);
    // 43 * 1.2 = 51.6, so the ruby starts (60 - 51.6) / 2 = 4.2 below text_y and is centred on the
    // text.
    const double ruby_size = RUBY_SIZE * RUBY_SCALE;
    img_ruby_ = util::init_img_using_texture(
        btn_, common_lib::image::image_manager::getInstance().get_texture_from_atlas(
                  common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "ruby"),
        width * CAPTION_SHARE, text_y + (TEXT_HEIGHT - ruby_size) / 2);
    if (img_ruby_) {
        img_ruby_->set_width(ruby_size);
        img_ruby_->set_height(ruby_size);
        img_ruby_->set_touchable(false);
    }
    txt_price_ = util::init_text(btn_, width * PRICE_SHARE, text_y, width * PRICE_WIDTH_SHARE, TEXT_HEIGHT, PRICE_SIZE,
                                 0xFFFFFF, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                 rt::h_align::left, rt::v_align::center);
}

void btn_use::set_info(std::int32_t in_price) {
    cost_ = in_price;
    if (txt_price_) txt_price_->set_text(logic::lang::lang_format::fill("x{0}", {std::to_string(in_price)}));
    set_visible(true);
}

void btn_use::clear() {
    on_press_ = nullptr;
    img_ruby_ = util::clear_img(img_ruby_, false);
    txt_price_ = util::clear_text(txt_price_);
    btn_ = util::clear_text_btn(btn_);
}

}  // namespace ui::popups::card_suggest
