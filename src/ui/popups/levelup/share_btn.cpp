#include "ui/popups/levelup/share_btn.h"

#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::levelup {

namespace {
using common_lib::image::image_manager;
using ui::util::gpu::util;
// The share badge sits on the button's top-right corner, above the
// caption's line: past the right edge by this much, and this high.
constexpr double IMG_PAST_RIGHT = 12;
constexpr double IMG_Y = -30;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

share_btn::share_btn(std::function<void()> in_on_click) : on_click_(std::move(in_on_click)) {
    auto& images = image_manager::getInstance();
    if (auto texture = images.get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, BTN_TEXTURE)) {
        // The half-size type-4 art drawn doubled, as the type-4 text button draws it.
        btn_ = util::init_text_btn(
            nullptr, texture,
            [this](rt::event&) {
                if (btn_) ui::tween::tween_button_manager::getInstance().add(btn_);
                if (on_click_) on_click_();
            },
            logic::lang::text_of(logic::lang::lang_enum::TXT_SHARE), 0, 0, 0, 0, 2 * texture->width(),
            2 * texture->height() - 6, TEXT_SIZE, TEXT_COLOR);
        if (btn_) {
            util::set_big_scale(btn_->btn().get());
            btn_->set_v_align(rt::v_align::center);
            add_child(btn_);
        }
    }
    if (auto texture = images.get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, IMG_TEXTURE)) {
        img_ = std::make_shared<rt::image>(texture);
        img_->set_touchable(false);
        img_->set_position(width() - img_->width() + IMG_PAST_RIGHT, IMG_Y);
        add_child(img_);
    }
}

double share_btn::width() const { return btn_ ? btn_->width() : 0; }
double share_btn::height() const { return btn_ ? btn_->height() : 0; }

bool share_btn::clear() {
    btn_ = util::clear_text_btn(btn_);
    img_ = util::clear_img(img_, false);
    on_click_ = nullptr;
    return true;
}

}  // namespace ui::popups::levelup
