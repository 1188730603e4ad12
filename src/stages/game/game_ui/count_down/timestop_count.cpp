/*
 * Shows either a number or the item picture, and remembers which in an index of its own. That
 * index is needed because counts_ is put at -1 while the item shows.
 */
#include "stages/game/game_ui/count_down/timestop_count.h"

#include "common_lib/image/image_manager.h"

namespace stages::game::game_ui::count_down {

namespace {
constexpr double CENTER_X = 384;
}

// counts_ adds its images to this container while members are being built, which works because the
// container base is constructed first.
timestop_count::timestop_count() : counts_(*this, "text/timestop/", CENTER_X) {
    set_touchable(false);
    set_visible(false);
    if (auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "item/time_stop")) {
        item_ = std::make_shared<rt::image>(tex);
        item_->set_x(CENTER_X - item_->width() / 2);
        item_->set_visible(false);
        add_child(item_);
    }
}

void timestop_count::show(std::int32_t in_index) {
    if (in_index == current_count_vec_index_) return;
    // Going from index 6 to 5 hides the item here, then select(5) shows "6".
    if (ITEM_INDEX == current_count_vec_index_ && item_) item_->set_visible(false);
    current_count_vec_index_ = in_index;
    if (ITEM_INDEX == in_index) {
        // -1 matches no picture, so this only hides the number shown before.
        counts_.select(-1);
        if (item_) item_->set_visible(true);
    } else {
        counts_.select(in_index);
    }
    set_visible(true);
}

void timestop_count::hide() {
    counts_.hide_all();
    if (item_) item_->set_visible(false);
    current_count_vec_index_ = -1;
    set_visible(false);
}

void timestop_count::clear() {
    counts_.clear();
    item_.reset();
    current_count_vec_index_ = -1;
    remove_children(true);
}

}  // namespace stages::game::game_ui::count_down
