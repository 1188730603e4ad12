/*
 * Builds one day card in its constructor: the face, the day label, a holder for the picture, the
 * reward text and a hidden check mark, added in that order so that the mark lies on top. The
 * reward is read from the attendance table by day number, and its type selects the wording and the
 * picture file. Stamping later changes only parts that already exist, and the stamp for today goes
 * through the plain stamp first. The face and the check mark are missing when the atlas lacks
 * them, so code that uses them tests for null.
 */
#include "ui/popups/attendance_book/item.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/attendance/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"

namespace ui::popups::attendance_book {

namespace {

using logic::lang::lang_enum;
using logic::reward::reward_enum;

constexpr double CARD_WIDTH = 138;
constexpr double CHECK_SIZE = 44;
constexpr double LABEL_Y = 10, LABEL_HEIGHT = 34;
constexpr double PICTURE_Y = 56;
constexpr double REWARD_Y = 124, REWARD_HEIGHT = 44;
constexpr std::uint32_t LABEL_COLOR = 0x7A3A0E;
constexpr std::uint32_t REWARD_COLOR = 0x5A3418;

// The card's reward text by type; "" for a day without a reward.
std::string reward_text_of(const logic::attendance::attendance_data& in_day) {
    const std::uint32_t type = in_day.reward_type();
    const std::string count = std::to_string(in_day.reward_count());
    const std::string name = logic::reward::reward_info_manager::getInstance().get_name(type);
    // An inclusive range: the types from thunder to time stop share one wording that takes both
    // name and count, so the enum values between these two must stay item types.
    if (reward_enum::TYPE_ITEM_THUNDER <= type && reward_enum::TYPE_ITEM_TIME_STOP >= type)
        return logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_UNIT5), {name, count});
    if (reward_enum::TYPE_RUBY == type)
        return logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_UNIT), {count});
    if (reward_enum::TYPE_PICK_CARD_NORMAL == type || reward_enum::TYPE_PICK_CARD_RARE == type)
        return name + " x" + count;
    // Other types show the bare count, so a count of 3 reads "3".
    return count;
}

}  // namespace

item::item(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::uint32_t in_day) : atlas_(in_atlas), day_(in_day) {
    if (auto card = in_atlas ? in_atlas->get_texture("card") : nullptr) {
        img_card_ = std::make_shared<rt::image>(card);
        add_child(img_card_);
    }
    // Without the face texture the layout falls back to 138 units, which keeps label, picture and
    // text in place: the picture then starts at (138 - 60) / 2 = 39.
    const double width = img_card_ ? img_card_->width() : CARD_WIDTH;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Days count from 0 in the code and from 1 on the label, so day 0 is filled in as 1.
    txt_day_ = std::make_shared<rt::text_field>(
        width, LABEL_HEIGHT,
        logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_DAY), {std::to_string(in_day + 1)}),
        fonts.title_font_gpu(), 24, LABEL_COLOR);
    txt_day_->set_position(0, LABEL_Y);
    txt_day_->set_h_align(rt::h_align::center);
    txt_day_->set_v_align(rt::v_align::center);
    add_child(txt_day_);
    picture_holder_ = std::make_shared<rt::container>();
    picture_holder_->set_position((width - PICTURE_SIZE) / 2, PICTURE_Y);
    add_child(picture_holder_);
    txt_reward_ = std::make_shared<rt::text_field>(width - 8, REWARD_HEIGHT, "", fonts.string_font_gpu(), 22, REWARD_COLOR);
    txt_reward_->set_position(4, REWARD_Y);
    txt_reward_->set_h_align(rt::h_align::center);
    txt_reward_->set_v_align(rt::v_align::center);
    add_child(txt_reward_);
    if (auto check = in_atlas ? in_atlas->get_texture("check") : nullptr) {
        img_check_ = std::make_shared<rt::image>(check);
        img_check_->set_width(CHECK_SIZE);
        img_check_->set_height(CHECK_SIZE);
        // The mark overhangs the corner: on a card 138 wide it starts at x 110 and ends at 154, 16
        // past the right edge, and it rises 18 above the top.
        img_check_->set_position(width - CHECK_SIZE + 16, -18);
        img_check_->set_visible(false);
        add_child(img_check_);
    }
    // A day without a row or without a count keeps its place empty.
    const auto* row = logic::attendance::local_data::getInstance().get_data(in_day);
    if (row && 0 < row->reward_count()) {
        txt_reward_->set_text(reward_text_of(*row));
        picture_.load_file(logic::reward::reward_info_manager::getInstance().get_file_path(row->reward_type()),
                           picture_holder_, 0, 0, PICTURE_SIZE);
    }
}

item::~item() = default;

void item::set_check() {
    if (img_check_) img_check_->set_visible(true);
    // The card holds the atlas only weakly. Once the atlas is gone the face stays as it was, while
    // the mark and the label colour still change.
    if (auto atlas = atlas_.lock())
        if (auto open = atlas->get_texture("card_open"); open && img_card_) img_card_->set_texture(open);
    txt_day_->set_color(CHECKED_LABEL_COLOR);
}

void item::set_today() {
    set_check();
    // The card keeps no copy of its row, so the table is asked again by the stored day.
    const auto* row = logic::attendance::local_data::getInstance().get_data(day_);
    if (!row || 0 == row->reward_count()) return;
    logic::message::message_manager::getInstance().show_noti_msg(
        TOAST_TYPE, "", row->reward_type(), row->reward_count(),
        logic::lang::text_of(lang_enum::TXT_MSG_ATTENDANCE_GIFT2), TOAST_DELAY_MS);
}

void item::clear() {
    // The picture is cleared while its holder still exists; the holder is released further down.
    picture_.clear();
    remove_children();
    img_card_.reset();
    img_check_.reset();
    picture_holder_.reset();
    txt_day_.reset();
    txt_reward_.reset();
}

}  // namespace ui::popups::attendance_book
