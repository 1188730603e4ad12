/*
 * Builds a badge from a textured button with a text field over it, and hands presses on the button
 * to the callback given at construction. Without the texture there is no button, and the text
 * stands alone. The methods test both parts, so they can still be called after clear().
 */
#include "ui/hud_icon/alarm.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::hud_icon {

namespace {
using ui::util::gpu::util;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

alarm::alarm(std::function<void()> in_click_callback) {
    auto& images = common_lib::image::image_manager::getInstance();
    auto texture = images.get_texture_from_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, TEXTURE);
    if (texture) {
        btn_ = std::make_shared<ui::util::gpu::button>(texture);
        // A scale of 1 keeps the size while pressed, so the filter alone marks the press.
        btn_->set_scale_when_down(1);
        btn_->set_filter_when_down(util::make_btn_down_filter());
        btn_->set_click_callback([callback = std::move(in_click_callback)](rt::event&) {
            if (callback) callback();
        });
        add_child(btn_);
    }
    txt_ = std::make_shared<rt::text_field>(TEXT_WIDTH, TEXT_HEIGHT, "",
                                            common_lib::font::font_finder::getInstance().title_font_gpu(), TEXT_SIZE,
                                            TEXT_COLOR);
    txt_->set_h_align(rt::h_align::center);
    txt_->set_v_align(rt::v_align::center);
    txt_->set_position(TEXT_X, TEXT_Y);
    // The text lies over the button and would otherwise catch touches meant for it.
    txt_->set_touchable(false);
    add_child(txt_);
}

void alarm::set_text(const std::string& in_text) {
    if (txt_) txt_->set_text(in_text);
}

std::string alarm::text() const { return txt_ ? txt_->text() : ""; }

// A scale of -1 flips the plate around x = 0, to the left of its place. Moving it right by its
// width brings it back: a plate 60 wide goes from -60..0 to 0..60.
void alarm::set_inverse() {
    if (!btn_) return;
    btn_->set_scale_x(-1);
    btn_->set_x(btn_->width());
}

void alarm::clear() {
    if (btn_) {
        btn_->remove_from_parent();
        btn_->dispose();
    }
    btn_.reset();
    if (txt_) txt_->remove_from_parent();
    txt_.reset();
}

}  // namespace ui::hud_icon
