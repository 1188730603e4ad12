/*
 * Keeps a row of hidden images in an owner container and swaps which one is visible by index. The
 * current index is the only state, and select compares against it to tell a change from a repeat.
 * Lookups go through at, which turns an index without a picture into null.
 */
#include "stages/game/game_ui/count_down/count_pictures.h"

#include "common_lib/image/image_manager.h"

namespace stages::game::game_ui::count_down {

namespace {
constexpr const char *ATLAS = "ingame";
}

count_pictures::count_pictures(rt::container &in_owner, const std::string &in_prefix, double in_center_x) {
    for (std::int32_t i = 0; i < COUNT; ++i) {
        auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            ATLAS, in_prefix + std::to_string(i + 1));
        if (!tex) {
            // The empty slot keeps index and number in step: without a picture "3", index 2 is
            // null and index 3 still shows "4".
            pictures_.push_back(nullptr);
            continue;
        }
        auto picture = std::make_shared<rt::image>(tex);
        picture->set_x(in_center_x - picture->width() / 2);
        picture->set_visible(false);
        in_owner.add_child(picture);
        pictures_.push_back(picture);
    }
}

bool count_pictures::select(std::int32_t in_index) {
    if (in_index == current_count_vec_index_) return false;
    if (auto *old = at(current_count_vec_index_)) old->set_visible(false);
    // Recorded even when there is no picture for it, so a repeat of that index also returns false.
    current_count_vec_index_ = in_index;
    if (auto *now = at(in_index)) now->set_visible(true);
    return true;
}

void count_pictures::hide_all() {
    for (auto &p : pictures_)
        if (p) p->set_visible(false);
    current_count_vec_index_ = -1;
}

void count_pictures::clear() {
    // Drops only this object's references; the owner holds the images as children until it removes
    // them.
    pictures_.clear();
    current_count_vec_index_ = -1;
}

const rt::image *count_pictures::picture(std::int32_t in_index) const { return at(in_index); }

rt::image *count_pictures::at(std::int32_t in_index) const {
    if (in_index < 0 || in_index >= static_cast<std::int32_t>(pictures_.size())) return nullptr;
    return pictures_[static_cast<std::size_t>(in_index)].get();
}

}  // namespace stages::game::game_ui::count_down
