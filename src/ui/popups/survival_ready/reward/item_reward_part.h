#pragma once
// One cell of the reward table: the prize of one range of group ranks, its
// icon (25 x 25 once loaded) and its count as a plain number.
#include <memory>

#include "logic/reward/reward_detail_data.h"
#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_ready/picture_slot.h"

namespace ui::popups::survival_ready::reward {

class item_reward_part : public rt::container {
public:
    static constexpr double WIDTH = 73;
    static constexpr double ICON_SIZE = 25;

    item_reward_part();

    // False for a missing prize, leaving the cell as it was.
    bool set_info(const logic::reward::reward_detail_data* in_reward);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<picture_slot>& icon() const { return icon_; }
    const std::shared_ptr<rt::text_field>& count_text() const { return txt_count_; }

private:
    std::shared_ptr<picture_slot> icon_;
    std::shared_ptr<rt::text_field> txt_count_;
};

}  // namespace ui::popups::survival_ready::reward
