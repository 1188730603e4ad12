/*
 * Makes an icon slot and a count field with no content, which set_info() then fills from a reward
 * record. Its false result lets the caller decide whether to hide the cell.
 */
#include "ui/popups/survival_ready/reward/item_reward_part.h"

#include "common_lib/font/font_finder.h"
#include "logic/reward/reward_info_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::reward {

namespace {
using ui::util::gpu::util;
constexpr double ICON_X = 4;
constexpr double HEIGHT = 40;
// The icon ends at 4 + 25 = 29, and the count takes the rest of the cell: 73 - 31 = 42.
constexpr double COUNT_X = 31;
constexpr double COUNT_SIZE = 20;
constexpr std::uint32_t COUNT_COLOR = 0x4A2C1A;
}  // namespace

item_reward_part::item_reward_part() {
    icon_ = std::make_shared<picture_slot>(ICON_SIZE, ICON_SIZE);
    // Centres the icon: (40 - 25) / 2 = 7.5.
    icon_->set_position(ICON_X, (HEIGHT - ICON_SIZE) / 2);
    add_child(icon_);
    txt_count_ = util::init_text(nullptr, COUNT_X, 0, WIDTH - COUNT_X, HEIGHT, COUNT_SIZE, COUNT_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::left,
                                 rt::v_align::center);
    add_child(txt_count_);
    set_touchable(false);
}

// Does not touch visibility, so a cell hidden earlier needs show() after it is filled.
bool item_reward_part::set_info(const logic::reward::reward_detail_data* in_reward) {
    if (!in_reward) return false;
    txt_count_->set_text(std::to_string(in_reward->count()));
    icon_->load(logic::reward::reward_info_manager::getInstance().get_file_path(in_reward->type()));
    return true;
}

void item_reward_part::clear() {
    if (icon_) icon_->clear();
    icon_ = util::clear_sprite(icon_);
    txt_count_ = util::clear_text(txt_count_);
}

}  // namespace ui::popups::survival_ready::reward
