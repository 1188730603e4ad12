/*
 * Fills and empties a row of reward items; the derived layouts supply only their number and
 * spacing, which fill reads through the virtual shown and spacing.
 */
#include "ui/popups/achievement_alarm/reward_type_abstract.h"

#include "common_lib/image/image_manager.h"

namespace ui::popups::achievement_alarm {

bool reward_type_abstract::set_info(const std::vector<logic::reward::reward_detail_data>&) { return false; }

bool reward_type_abstract::fill(const std::vector<logic::reward::reward_detail_data>& in_rewards, bool in_is_alone) {
    // Keeps in_rewards[k] in range below. It refuses before clear, so a failed call leaves the old
    // items in place.
    if (0 == shown() || in_rewards.size() < shown()) return false;
    clear();
    const auto placeholder = common_lib::image::image_manager::getInstance().get_texture_from_atlas("outgame", "stat/gold");
    for (std::size_t k = 0; k < shown(); ++k) {
        auto item = achievement::reward_item::make(in_rewards[k].type(), in_rewards[k].count(), placeholder);
        if (in_is_alone) item->set_alone();
        // With a spacing of 132, two items stand at x 0 and 132.
        item->set_x(static_cast<double>(k) * spacing());
        add_child(item);
        items_.push_back(std::move(item));
    }
    return true;
}

bool reward_type_abstract::clear() {
    for (const auto& item : items_) {
        item->clear();
        item->remove_from_parent(true);
    }
    items_.clear();
    return true;
}

}  // namespace ui::popups::achievement_alarm
