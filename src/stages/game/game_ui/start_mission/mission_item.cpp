/*
 * Draws one mission icon with an optional count under it. The constructor only makes the parts;
 * their place and size come from set_info, which the owning list calls again whenever its row
 * changes.
 */
#include "stages/game/game_ui/start_mission/mission_item.h"

#include <string>

#include "common_lib/font/font_finder.h"

namespace stages::game::game_ui::start_mission {

namespace {
constexpr double COUNT_HEIGHT = 30;
constexpr double COUNT_SIZE = 24;
constexpr std::uint32_t COUNT_COLOR = 0x6B4226;
}  // namespace

mission_item::mission_item(const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_count) {
    set_touchable(false);
    img_icon_ = std::make_shared<rt::image>(in_texture);
    add_child(img_icon_);
    // Leaves the count text null for missions without a number, which is why set_info tests it.
    if (0 == in_count) return;
    // The width of 0 is a placeholder until set_info gives the text the icon's width, which
    // centres the number under the icon.
    txt_count_ = std::make_shared<rt::text_field>(0, COUNT_HEIGHT, std::to_string(in_count),
                                                  common_lib::font::font_finder::getInstance().title_font_gpu(),
                                                  COUNT_SIZE, COUNT_COLOR, true);
    txt_count_->set_h_align(rt::h_align::center);
    add_child(txt_count_);
}

bool mission_item::set_info(bool in_show_count, double in_x, double in_y, double in_width, double in_height) {
    img_icon_->set_position(in_x, in_y);
    img_icon_->set_width(in_width);
    img_icon_->set_height(in_height);
    if (txt_count_) {
        txt_count_->set_visible(in_show_count);
        // The count starts where the icon ends: an icon at y 16 and 64 high puts it at y 80.
        txt_count_->set_position(in_x, in_y + in_height);
        txt_count_->set_width(in_width);
    }
    return true;
}

// The item takes itself out of its parent as the last step. The caller must hold its own pointer
// to it meanwhile, as mission_list does through data_.
bool mission_item::clear() {
    remove_children(true);
    img_icon_.reset();
    txt_count_.reset();
    if (parent()) parent()->remove_child(this);
    return true;
}

}  // namespace stages::game::game_ui::start_mission
