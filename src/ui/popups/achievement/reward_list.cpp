/*
 * Empties the row, then fills it from the vector, so items_ and the displayed children stay
 * matched; three rewards land at x 0, 121 and 242, and an empty vector leaves the row bare.
 */
#include "ui/popups/achievement/reward_list.h"

namespace ui::popups::achievement {

void reward_list::refresh(const std::vector<logic::reward::reward_detail_data>& in_rewards) {
    clear();
    double x = 0;
    for (const auto& each : in_rewards) {
        auto item = reward_item::make(each.type(), each.count());
        if (1 == in_rewards.size()) item->set_alone();
        item->set_x(x);
        x += SPACING;
        add_child(item);
        items_.push_back(std::move(item));
    }
}

void reward_list::clear() {
    for (const auto& item : items_) {
        item->clear();
        item->remove_from_parent(true);
    }
    items_.clear();
}

}  // namespace ui::popups::achievement
