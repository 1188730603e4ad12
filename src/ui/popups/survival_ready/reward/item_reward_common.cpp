#include "ui/popups/survival_ready/reward/item_reward_common.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_info_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::reward {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;
constexpr double HEIGHT = 40;
constexpr double LABEL_WIDTH = 130;
constexpr double ICON_X = 136;
// The label ends at 130, the icon covers 136 to 175, and the count starts at 180, so the three do
// not overlap.
constexpr double COUNT_X = 180;
constexpr double COUNT_WIDTH = 100;
constexpr double TEXT_SIZE = 20;
constexpr std::uint32_t LABEL_COLOR = 0x8A5A36;
constexpr std::uint32_t COUNT_COLOR = 0x4A2C1A;
}  // namespace

item_reward_common::item_reward_common() {
    const std::string font = common_lib::font::font_finder::getInstance().title_font_gpu();
    txt_label_ = util::init_text(nullptr, 0, 0, LABEL_WIDTH, HEIGHT, TEXT_SIZE, LABEL_COLOR, font, rt::h_align::right,
                                 rt::v_align::center);
    txt_label_->set_text(text_of(lang_enum::TXT_SURVIVAL_COMMON_REWARD));
    add_child(txt_label_);
    icon_ = std::make_shared<picture_slot>(ICON_SIZE, ICON_SIZE);
    // Centres the icon in the line: (40 - 39) / 2 = 0.5.
    icon_->set_position(ICON_X, (HEIGHT - ICON_SIZE) / 2);
    add_child(icon_);
    txt_count_ = util::init_text(nullptr, COUNT_X, 0, COUNT_WIDTH, HEIGHT, TEXT_SIZE, COUNT_COLOR, font,
                                 rt::h_align::left, rt::v_align::center);
    add_child(txt_count_);
    set_touchable(false);
}

// Uses the text and icon made by the constructor, so it belongs before clear(). The null test
// comes before either is touched, so a missing prize cannot leave a half-changed line.
bool item_reward_common::set_info(const logic::reward::reward_detail_data* in_reward) {
    if (!in_reward) return false;
    txt_count_->set_text(logic::lang::lang_format::fill("x{0}", {std::to_string(in_reward->count())}));
    icon_->load(logic::reward::reward_info_manager::getInstance().get_file_path(in_reward->type()));
    return true;
}

void item_reward_common::clear() {
    txt_label_ = util::clear_text(txt_label_);
    if (icon_) icon_->clear();
    icon_ = util::clear_sprite(icon_);
    txt_count_ = util::clear_text(txt_count_);
}

}  // namespace ui::popups::survival_ready::reward
