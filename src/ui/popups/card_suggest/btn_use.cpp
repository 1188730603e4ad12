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
constexpr double SCALE = 1.5;
}  // namespace

btn_use::btn_use(std::function<void()> in_on_press) : on_press_(std::move(in_on_press)) {}

btn_use::~btn_use() = default;

void btn_use::init() {
    auto me = self<rt::container>();
    std::weak_ptr<btn_use> weak = self<btn_use>();
    auto face = util::common_texture("btn/btn_type6");
    const double width = face ? face->width() : 180;
    btn_ = util::init_text_btn(
        me, face,
        [weak](rt::event&) {
            auto self = weak.lock();
            if (self && self->on_press_) self->on_press_();
        },
        logic::lang::text_of(logic::lang::lang_enum::TXT_USE), 0, 0, 8, 20, width * 0.45, 40, 24, 0xFFFFFF);
    if (!btn_) return;
    btn_->set_scale(SCALE);
    img_ruby_ = util::init_img_using_texture(
        btn_, common_lib::image::image_manager::getInstance().get_texture_from_atlas(
                  common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "ruby"),
        width * 0.45, 24);
    if (img_ruby_) {
        img_ruby_->set_width(RUBY_SIZE / SCALE * 1.2);
        img_ruby_->set_height(RUBY_SIZE / SCALE * 1.2);
        img_ruby_->set_touchable(false);
    }
    txt_price_ = util::init_text(btn_, width * 0.62, 20, width * 0.36, 40, 22, 0xFFFFFF,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::left,
                                 rt::v_align::center);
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
