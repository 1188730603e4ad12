/*
 * Builds a panel with a set's name, level line, special text, two card slots and score bonus, and
 * fills it all through set_info(). The flag given at construction decides where the numbers come
 * from: the player's own panel takes equipped cards and the total from the logic layer, while
 * another player's uses just the exp, cards and copy counts passed in. Background and level line
 * are optional, and the layout is worked out from the background's width.
 */
#include "ui/dress_room/stat.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room {

namespace {
using ui::util::gpu::util;
constexpr double PAD = 14;
constexpr double NAME_Y = 14, NAME_HEIGHT = 34;
constexpr double LEVEL_Y = 50;
constexpr double SPECIAL_Y = 100, SPECIAL_HEIGHT = 64;
// The equipped-card slots stand between the special text and the score.
// The card thumbnails are drawn smaller here than on the ready step.
constexpr double CARDS_Y = 160, CARD_SLOT_GAP = 103, CARDS_SCALE = 0.7;
// A thumbnail's width; the group's own box also holds the hints above it.
constexpr double CARD_WIDTH = 80;
constexpr double SCORE_Y = 246, SCORE_HEIGHT = 40;

// On the player's own panel a card of -1 is her equipped card of that
// slot; on another player's it is an empty slot.
std::int32_t card_of(std::int64_t in_card, std::uint32_t in_slot, bool in_is_me) {
    // Card 7 is returned as it is on both kinds of panel; -1 with in_is_me looks up the slot's
    // equipped card, and otherwise stays -1.
    if (in_card >= 0 || !in_is_me) return static_cast<std::int32_t>(in_card);
    return logic::card::card_manager::getInstance().get_equip_index(in_slot);
}
constexpr std::uint32_t NAME_COLOR = 0xFFFFFF;
constexpr std::uint32_t TEXT_COLOR = 0xFFF4DC;
constexpr std::uint32_t SCORE_COLOR = 0xFFE066;

// Another player's bonus: her set at the level her own exp gives, and her
// cards at the copy counts given.
std::int32_t score_add_at(const logic::dress_room::full_set::data::full_set_data& in_set, std::int64_t in_exp,
                          std::int64_t in_card1, std::int64_t in_count1, std::int64_t in_card2,
                          std::int64_t in_count2) {
    const std::int32_t level =
        logic::dress_room::full_set::full_set_manager::getInstance().calc_level(in_set.index(), in_exp);
    // A set without level rows gives a negative level, which must not reach score_offset(); such a
    // set adds 0 and only the cards count.
    const std::uint32_t set_part = level < 0 ? 0 : in_set.score_offset(level);
    return static_cast<std::int32_t>(set_part) +
           logic::card::card_manager::getInstance().calc_score_add(in_card1, in_count1, in_card2, in_count2);
}
}  // namespace

stat::stat(const std::shared_ptr<rt::texture_atlas>& in_atlas, bool in_is_me) : is_me_(in_is_me) {
    img_bg_ = util::init_img(nullptr, in_atlas, "stat_bg");
    if (img_bg_) {
        util::set_big_scale(img_bg_.get());
        add_child(img_bg_);
    }
    // Read after the background is made, since the width depends on it; everything below is placed
    // from this value.
    const double width = panel_width();
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    // Makes a field and adds it as a child at once, so the fields stack in the order of these
    // calls.
    auto text = [&](double in_x, double in_y, double in_w, double in_h, double in_size, std::uint32_t in_color,
                    rt::h_align in_align) {
        auto field = util::init_text(nullptr, in_x, in_y, in_w, in_h, in_size, in_color, font, in_align, rt::v_align::center);
        add_child(field);
        return field;
    };
    txt_name_ = text(PAD, NAME_Y, width - 2 * PAD, NAME_HEIGHT, 24, NAME_COLOR, rt::h_align::center);
    auto gauge = in_atlas ? in_atlas->get_texture("level_gauge") : nullptr;
    auto gauge_bg = in_atlas ? in_atlas->get_texture("level_gauge_bg") : nullptr;
    // Both textures are needed, since the background's width centres the line. If either is
    // missing level_ stays null, and set_info() and clear() allow for that.
    if (gauge && gauge_bg) {
        level_ = std::make_shared<ui::dress_room::level>(gauge, gauge_bg);
        level_->set_position((width - gauge_bg->width()) / 2, LEVEL_Y);
        add_child(level_);
    }
    txt_special_desc_ = text(PAD, SPECIAL_Y, width - 2 * PAD, SPECIAL_HEIGHT, 18, TEXT_COLOR, rt::h_align::center);
    // Title and score share one row, each taking half the width less the padding. At a width of
    // 236 the title spans 14 to 118 and the score 118 to 222.
    txt_score_title_ = text(PAD, SCORE_Y, width / 2 - PAD, SCORE_HEIGHT, 20, TEXT_COLOR, rt::h_align::left);
    txt_score_title_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_SCORE));
    txt_score_ = text(width / 2, SCORE_Y, width / 2 - PAD, SCORE_HEIGHT, 26, SCORE_COLOR, rt::h_align::right);
    card_group_ = std::make_shared<ui::dress_room::equip_card::card_group>(in_is_me, 0, CARD_SLOT_GAP);
    add_child(card_group_);
    // Called only after make_shared has given the group an owner, and before the scale and
    // position are set.
    card_group_->init();
    card_group_->set_scale(CARDS_SCALE);
    // Centres the two thumbnails by their drawn width, not by the group's box. At a width of 236
    // they take (103 + 80) * 0.7 = 128.1, so the group starts at x 53.95.
    card_group_->set_position((width - (CARD_SLOT_GAP + CARD_WIDTH) * CARDS_SCALE) / 2, CARDS_Y);
    set_touchable(true);
}

// The fallback sizes keep the layout usable without a background picture.
double stat::panel_width() const { return img_bg_ ? img_bg_->width() : 236; }
double stat::panel_height() const { return img_bg_ ? img_bg_->height() : 300; }

bool stat::set_info(const logic::dress_room::full_set::data::full_set_data* in_data, std::int64_t in_exp,
                    std::int64_t in_card1, std::int64_t in_count1, std::int64_t in_card2, std::int64_t in_count2,
                    bool in_need_check_lock) {
    // Checked before anything is changed, so a call without a set leaves the panel showing its
    // earlier content.
    if (!in_data) return false;
    // card_of() resolves the cards for display only; the score below receives the arguments as
    // they were passed.
    if (card_group_) card_group_->refresh(card_of(in_card1, 0, is_me_), card_of(in_card2, 1, is_me_), in_need_check_lock);
    if (level_) level_->refresh(in_data->index(), in_exp);
    txt_name_->set_text(logic::dress_room::full_set::full_set_manager::getInstance().get_full_name(in_data->index()));
    // The own total comes from user_data and does not use in_exp; another player's level has to be
    // worked out from the exp given.
    const std::int32_t score = is_me_ ? logic::user::user_data::calc_score_add(in_data->index(), in_card1, in_count1,
                                                                               in_card2, in_count2)
                                      : score_add_at(*in_data, in_exp, in_card1, in_count1, in_card2, in_count2);
    // A set part of 12 and a card part of 5 show as "+17%".
    txt_score_->set_text("+" + std::to_string(score) + "%");
    txt_special_desc_->set_text(in_data->special());
    return true;
}

bool stat::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    for (auto* field : {&txt_name_, &txt_score_title_, &txt_score_, &txt_special_desc_}) *field = util::clear_text(*field);
    // The level line releases its own children first, then leaves the panel, and the pointer is
    // dropped last.
    if (level_) {
        level_->clear();
        level_->remove_from_parent();
    }
    level_.reset();
    clear_card_group();
    return true;
}

bool stat::clear_card_group() {
    // Callers may release the cards earlier than the rest; when clear() comes later, this returns
    // false and does nothing more.
    if (!card_group_) return false;
    card_group_->clear();
    card_group_->remove_from_parent();
    card_group_.reset();
    return true;
}

}  // namespace ui::dress_room
