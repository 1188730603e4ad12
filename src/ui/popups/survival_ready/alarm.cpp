/*
 * Stacks a text label on a clickable button to make a small count badge. The constructor builds
 * both and passes the caller's callback to the button. text() changes the label until clear()
 * drops the two parts, after which the badge cannot be filled again.
 */
#include "ui/popups/survival_ready/alarm.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

alarm::alarm(ui::util::gpu::button::click_fn in_callback) {
    using ui::util::gpu::util;
    const auto texture = util::common_texture("tab/new");
    btn_ = std::make_shared<ui::util::gpu::button>(texture);
    btn_->set_click_callback(std::move(in_callback));
    add_child(btn_);
    // The label covers the button's whole picture so the number sits in its middle; without a
    // texture it falls back to 40 x 40.
    const double width = texture ? texture->width() : 40;
    const double height = texture ? texture->height() : 40;
    txt_count_ = std::make_shared<rt::text_field>(width, height, "",
                                                  common_lib::font::font_finder::getInstance().title_font_gpu(),
                                                  TEXT_SIZE, 0xFFFFFF);
    txt_count_->set_h_align(rt::h_align::center);
    txt_count_->set_v_align(rt::v_align::center);
    // The label lies over the button and would otherwise take the touches meant for it.
    txt_count_->set_touchable(false);
    add_child(txt_count_);
}

void alarm::text(const std::string& in_text) {
    if (cleared_ || !txt_count_) return;
    txt_count_->set_text(in_text);
}

bool alarm::clear() {
    cleared_ = true;
    if (btn_) btn_->remove_from_parent(true);
    if (txt_count_) txt_count_->remove_from_parent(true);
    btn_ = nullptr;
    txt_count_ = nullptr;
    return true;
}

}  // namespace ui::popups::survival_ready
