/*
 * Sets a fixed label beside a layout chosen by the number of rewards. The label is made once,
 * while the layout is discarded and made anew by set_info.
 */
#include "ui/popups/achievement_alarm/reward.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"

namespace ui::popups::achievement_alarm {

reward::reward() {
    set_touchable(false);
    label_ = std::make_shared<rt::text_field>(
        LABEL_WIDTH, achievement::reward_item::ICON_SIZE,
        logic::lang::lang_format::fill("{0} :", {logic::lang::text_of(logic::lang::lang_enum::TXT_REWARD)}),
        common_lib::font::font_finder::getInstance().title_font_gpu(), 26, 0x6B4226);
    label_->set_h_align(rt::h_align::right);
    label_->set_v_align(rt::v_align::center);
    label_->set_touchable(false);
    add_child(label_);
}

bool reward::set_info(const std::vector<logic::reward::reward_detail_data>* in_rewards) {
    // Runs before the checks, so a call that returns false still takes the previous rewards off.
    clear();
    if (!in_rewards || in_rewards->empty()) return false;
    if (1 == in_rewards->size()) layout_ = std::make_shared<reward_type1>();
    if (2 == in_rewards->size()) layout_ = std::make_shared<reward_type2>();
    if (!layout_) return false;
    layout_->set_x(LABEL_WIDTH + 12);
    add_child(layout_);
    return layout_->set_info(*in_rewards);
}

void reward::clear() {
    if (!layout_) return;
    // The items are cleared before the layout is let go, so an icon that arrives afterwards is
    // dropped.
    layout_->clear();
    layout_->remove_from_parent(true);
    layout_ = nullptr;
}

}  // namespace ui::popups::achievement_alarm
