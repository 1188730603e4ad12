/*
 * Draws a row of stars for the levels of an achievement. Each refresh removes the old stars and
 * builds new ones, so no star carries state over from the last call.
 */
#include "ui/popups/achievement/level_list.h"

#include <algorithm>

namespace ui::popups::achievement {

level_item::level_item(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    set_touchable(false);
    if (!in_atlas) return;
    if (auto texture = in_atlas->get_texture("achieve/star_bg")) {
        star_bg_ = std::make_shared<rt::image>(texture);
        add_child(star_bg_);
    }
    if (auto texture = in_atlas->get_texture("achieve/star")) {
        star_ = std::make_shared<rt::image>(texture);
        add_child(star_);
    }
}

void level_item::set_visible_star(bool in_visible) {
    if (star_) star_->set_visible(in_visible);
}

void level_list::refresh(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::size_t in_filled,
                         std::size_t in_levels) {
    // Taken off the display first: clearing the vector alone would leave the old stars as children
    // under the new ones.
    for (const auto& item : items_) item->remove_from_parent(true);
    items_.clear();
    // With 2 filled of 5 levels, stars stand at x 0, 46, 92, 138 and 184 and the first two are
    // lit; 8 levels would still give 6 stars.
    const std::size_t count = std::min(in_levels, MAX_LEVELS);
    for (std::size_t k = 0; k < count; ++k) {
        auto item = std::make_shared<level_item>(in_atlas);
        item->set_x(static_cast<double>(k) * SPACING);
        item->set_visible_star(k < in_filled);
        add_child(item);
        items_.push_back(std::move(item));
    }
}

}  // namespace ui::popups::achievement
