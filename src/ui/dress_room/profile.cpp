/*
 * Lays out a picture with a title line and a star line beside it, and lets each be set on its own,
 * in any order. The constructor makes the text fields empty; the set_info methods fill them. The
 * picture can come from a URL or from a ready texture, and its methods answer false once clear()
 * has released it.
 */
#include "ui/dress_room/profile.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/nickname.h"
#include "logic/util/util.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room {

namespace {
using ui::util::gpu::util;
constexpr double NAME_X = 96, NAME_Y = 4, NAME_WIDTH = 300, LINE_HEIGHT = 40;
constexpr double STAR_X = 96, STAR_Y = 46, STAR_TEXT_WIDTH = 70;
constexpr std::uint32_t NAME_COLOR = 0x4A2C1A;
constexpr std::uint32_t STAR_COLOR = 0x8A5A36;
}  // namespace

profile::profile(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    set_touchable(false);
    // The set's face is its own round picture: no frame around it.
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    add_child(pic_);
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    txt_name_ = util::init_text(nullptr, NAME_X, NAME_Y, NAME_WIDTH, LINE_HEIGHT, 26, NAME_COLOR, font, rt::h_align::left,
                                rt::v_align::center);
    add_child(txt_name_);
    // The star may be missing, which is why it is checked before add_child and again for the text
    // position below.
    img_star_ = util::init_img(nullptr, in_atlas, "star", STAR_X, STAR_Y);
    if (img_star_) add_child(img_star_);
    // The texts follow the star: with a star 30 wide the own count starts at 96 + 30 + 4 = 130,
    // and without one at 96.
    const double star_text_x = STAR_X + (img_star_ ? img_star_->width() + 4 : 0);
    txt_my_star_ = util::init_text(nullptr, star_text_x, STAR_Y, STAR_TEXT_WIDTH, LINE_HEIGHT - 4, 24, STAR_COLOR, font,
                                   rt::h_align::right, rt::v_align::center);
    add_child(txt_my_star_);
    // The own count is right-aligned and ends 4 units before this left-aligned field, so the two
    // read as one figure, such as "12 / 120", however many digits the first has.
    txt_total_star_ = util::init_text(nullptr, star_text_x + STAR_TEXT_WIDTH + 4, STAR_Y, STAR_TEXT_WIDTH + 30,
                                      LINE_HEIGHT - 4, 24, STAR_COLOR, font, rt::h_align::left, rt::v_align::center);
    add_child(txt_total_star_);
}

bool profile::set_info_name(const std::string& in_name) {
    using logic::lang::lang_enum;
    // Offline, and online before a nickname is chosen (the server's
    // "undefined"), the room is the heroine's.
    const std::string name = logic::user::nickname::is_chosen(in_name, {})
                                 ? logic::util::util::set_reduce_str(in_name, NAME_LENGTH)
                                 : logic::lang::text_of(lang_enum::TXT_KOLU);
    // Only a chosen nickname is cut to NAME_LENGTH; the fallback word goes into the title at full
    // length.
    txt_name_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_DRESS_ROOM), {name}));
    return true;
}

bool profile::set_info_star(std::uint32_t in_star) {
    txt_my_star_->set_text(std::to_string(in_star));
    // Three stars for each numbered stage: a last level of 40 shows "/ 120". The total is read
    // again on each call, so it follows a growing stage count.
    const std::uint32_t total = logic::stage_data::info::stage_info_manager::getInstance().last_level() * 3;
    txt_total_star_->set_text("/ " + std::to_string(total));
    return true;
}

bool profile::set_info_pic(const std::string& in_url) { return pic_ && pic_->set_pic_using_url(in_url); }

bool profile::set_info_pic_using_texture(const std::shared_ptr<rt::texture>& in_texture) {
    return in_texture && pic_ && pic_->set_pic_using_texture(in_texture);
}

bool profile::reset_pic() { return pic_ && pic_->reset(); }

bool profile::clear() {
    // The picture clears itself before it leaves the parent; on a second call this block is
    // skipped.
    if (pic_) {
        pic_->clear();
        pic_->remove_from_parent();
    }
    pic_.reset();
    img_star_ = util::clear_img(img_star_, false);
    for (auto* field : {&txt_name_, &txt_my_star_, &txt_total_star_}) *field = util::clear_text(*field);
    return true;
}

}  // namespace ui::dress_room
