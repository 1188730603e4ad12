#pragma once
// The line of a league's reward table row that every member gets: its
// label, the prize's icon (39 x 39 once loaded) and "x{0}" with the count.
#include <memory>

#include "logic/reward/reward_detail_data.h"
#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_ready/picture_slot.h"

namespace ui::popups::survival_ready::reward {

class item_reward_common : public rt::container {
public:
    static constexpr double ICON_SIZE = 39;

    item_reward_common();

    // False for a missing prize, leaving the line as it was.
    bool set_info(const logic::reward::reward_detail_data* in_reward);
    void clear();

    const std::shared_ptr<rt::text_field>& label() const { return txt_label_; }
    const std::shared_ptr<picture_slot>& icon() const { return icon_; }
    const std::shared_ptr<rt::text_field>& count_text() const { return txt_count_; }

private:
    std::shared_ptr<rt::text_field> txt_label_;
    std::shared_ptr<picture_slot> icon_;
    std::shared_ptr<rt::text_field> txt_count_;
};

}  // namespace ui::popups::survival_ready::reward
