/*
 * Lays out the panel once in the constructor and fills in its changing values on refresh. Level,
 * gauge and bonus all come from the currently worn full set and its experience, read anew on each
 * refresh, so a change of costume shows up only after another call. The card bonus and the score
 * colour are supplied by the caller.
 */
#include "ui/popups/start_info/info/stat.h"

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::info {

namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr unsigned TEXT_SIZE = 28;

std::shared_ptr<rt::text_field> add_text(rt::container& in_parent, double in_x, double in_y, double in_width,
                                         std::uint32_t in_color, rt::h_align in_align) {
    // The parent is passed as a reference, so the text is created without one and added
    // afterwards.
    auto text = util::init_text(nullptr, in_x, in_y, in_width, 36, TEXT_SIZE, in_color,
                                common_lib::font::font_finder::getInstance().string_font_gpu(), in_align,
                                rt::v_align::center);
    in_parent.add_child(text);
    return text;
}

}  // namespace

stat::stat(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    // A missing atlas or texture leaves out just that picture; the texts are made in any case.
    auto texture = [&](const char* in_name) { return in_atlas ? in_atlas->get_texture(in_name) : nullptr; };
    if (auto left = texture("item/bg_stat_left")) {
        img_left_ = util::init_scale9_img(nullptr, left, 0, 0, 273, 132, 14, 14, 24, 24);
        if (img_left_) add_child(img_left_);
    }
    if (auto right = texture("item/bg_stat_right")) {
        // Starts at 273, where the left half ends, so the two backgrounds meet without a gap and
        // span 273 + 268 = 541.
        img_right_ = util::init_scale9_img(nullptr, right, 273, 0, 268, 132, 14, 14, 24, 24);
        if (img_right_) add_child(img_right_);
    }
    txt_level_title_ = add_text(*this, 16, 50, 70, WHITE, rt::h_align::left);
    txt_level_title_->set_text(text_of(lang_enum::TXT_LEVEL));
    txt_level_ = add_text(*this, 87, 50, 44, WHITE, rt::h_align::left);
    if (auto bg = texture("item/level_gauge_bg")) {
        img_gauge_bg_ = util::init_img_using_texture(nullptr, bg, 139, 56);
        add_child(img_gauge_bg_);
    }
    if (auto fill = texture("item/level_gauge")) {
        gauge_ = std::make_shared<rt::gauge_image>(fill);
        // One pixel right of and below the gauge background at (139, 56), so the fill sits inside
        // its border.
        gauge_->set_position(140, 57);
        // Empty until refresh supplies the real share.
        gauge_->set_ratio(0);
        gauge_->set_touchable(false);
        add_child(gauge_);
    }
    txt_score_title_ = add_text(*this, 305, 52, 91, WHITE, rt::h_align::right);
    txt_score_title_->set_text(text_of(lang_enum::TXT_SCORE2));
    txt_score_ = add_text(*this, 419, 52, 109, SCORE_START_COLOR, rt::h_align::left);
}

std::uint32_t stat::calc_score_add(std::uint32_t in_card_score_add) {
    const auto& sets = logic::dress_room::full_set::full_set_manager::getInstance();
    const std::uint32_t set = sets.current_full_set_index();
    const std::int32_t level =
        sets.calc_level(set, logic::dress_room::full_set::info::full_set_info_manager::getInstance().get_exp(set));
    const auto* row = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(set);
    // The cards count even when the set gives nothing: an offset of 12 with cards of 5 makes 17,
    // while a missing row or a negative level leaves 5. The parentheses matter, as without them
    // the cards would be added only in the fallback case.
    return (row && 0 <= level ? row->score_offset(level) : 0) + in_card_score_add;
}

// Call it between construction and clear, since the texts are used unchecked. The gauge is checked
// because its texture may have been missing.
bool stat::refresh(std::uint32_t in_score_color, std::uint32_t in_card_score_add) {
    txt_score_->set_color(in_score_color);
    txt_score_->set_text("");
    const auto& sets = logic::dress_room::full_set::full_set_manager::getInstance();
    const std::uint32_t set = sets.current_full_set_index();
    const std::int64_t exp = logic::dress_room::full_set::info::full_set_info_manager::getInstance().get_exp(set);
    const std::int32_t level = sets.calc_level(set, exp);
    double share = sets.calc_levelup_ratio(set, level, exp);
    // At the top level there is no next level to progress towards, so the computed ratio is
    // replaced by a full gauge and the number by the maximum caption.
    if (sets.is_max_level(set, level)) {
        txt_level_->set_text(text_of(lang_enum::TXT_MAX2));
        share = 1;
    } else {
        txt_level_->set_text(std::to_string(level));
    }
    if (gauge_) gauge_->set_ratio(share);
    // A total of 17 is shown as "+17%".
    txt_score_->set_text("+" + std::to_string(calc_score_add(in_card_score_add)) + "%");
    return true;
}

bool stat::clear() {
    img_left_ = util::clear_sprite(img_left_);
    img_right_ = util::clear_sprite(img_right_);
    // The loop takes the members' addresses so that each field itself is overwritten, not a copy
    // of its pointer.
    for (auto* text : {&txt_level_title_, &txt_level_, &txt_score_title_, &txt_score_}) *text = util::clear_text(*text);
    img_gauge_bg_ = util::clear_img(img_gauge_bg_, false);
    gauge_ = util::clear_img(gauge_, false);
    return true;
}

}  // namespace ui::popups::start_info::info
