/*
 * Lays out one ranking row as a card and fills it from a ranking_info. The constructor makes all
 * the parts once, set_info() writes a row into them, and set_up() and set_down() choose which of
 * two arrows shows. The uid, name and score are copied, so the row need not outlive the call.
 */
#include "ui/popups/overtake/user_frame.h"

#include <algorithm>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/user/nickname.h"
#include "logic/util/util.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::overtake {

namespace {
using ui::util::gpu::util;

constexpr std::uint32_t TEXT_COLOR = 0x5A3A1E, RANK_COLOR = 0xFFFFFF;
constexpr double CARD_X = 96, CARD_Y = 16;
constexpr double TEXT_X = 214;
constexpr double ARROW_X = 436, ARROW_Y = 42;
}  // namespace

user_frame::user_frame(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    // Pictures missing from the atlas are skipped. The order of the calls sets the drawing order:
    // the number goes over the badge and the picture over the card.
    const auto add = [this](const std::shared_ptr<rt::display_object>& in_child) {
        if (in_child) add_child(in_child);
    };
    img_bg_ = util::init_img(nullptr, in_atlas, "user_card_bg");
    add(img_bg_);
    img_rank_ = util::init_img_using_texture(nullptr, util::common_texture("etc/rank"), 18, 36);
    add(img_rank_);
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    // The number's box has the badge's origin and size, so centred text falls in the badge's
    // middle; 60 by 60 stands in when the badge is missing.
    const double rank_w = img_rank_ ? img_rank_->width() : 60, rank_h = img_rank_ ? img_rank_->height() : 60;
    txt_rank_ = util::init_text(nullptr, 18, 36, rank_w, rank_h, 26, RANK_COLOR, font, rt::h_align::center,
                                rt::v_align::center);
    add(txt_rank_);
    img_card_ = util::init_img(nullptr, in_atlas, "user_card", CARD_X, CARD_Y);
    add(img_card_);
    // The card is the picture's frame.
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    // Inset by 10 from the card's corner, which puts the picture at 106, 26.
    pic_->set_position(CARD_X + 10, CARD_Y + 10);
    add(pic_);
    txt_name_ = util::init_text(nullptr, TEXT_X, 22, 220, 40, 28, TEXT_COLOR, font, rt::h_align::left, rt::v_align::center);
    txt_score_ = util::init_text(nullptr, TEXT_X, 70, 220, 40, 30, TEXT_COLOR, font, rt::h_align::left, rt::v_align::center);
    add(txt_name_);
    add(txt_score_);
    // Both arrows share one place, so just one may be visible at a time.
    img_up_ = util::init_img(nullptr, in_atlas, "arrow_up", ARROW_X, ARROW_Y);
    img_down_ = util::init_img(nullptr, in_atlas, "arrow_down", ARROW_X, ARROW_Y);
    add(img_up_);
    add(img_down_);
    set_up();
}

void user_frame::set_up() {
    if (img_up_) img_up_->set_visible(true);
    if (img_down_) img_down_->set_visible(false);
}

void user_frame::set_down() {
    if (img_up_) img_up_->set_visible(false);
    if (img_down_) img_down_->set_visible(true);
}

bool user_frame::set_info(const logic::score::ranking_info* in_row) {
    if (!in_row) return false;
    uid_ = in_row->uid();
    user_name_ = in_row->name();
    // A negative score becomes 0 before the unsigned cast, and a fraction is cut off: 1234.9 is
    // kept as 1234.
    score_ = static_cast<std::uint32_t>(std::max(0.0, in_row->score()));
    txt_rank_->set_text(std::to_string(in_row->rank()));
    // Only the text is shortened; user_name_ keeps the row's name in full, and the boast question
    // shortens it for itself.
    txt_name_->set_text(logic::util::util::set_reduce_str(logic::user::nickname::shown(in_row->name(), in_row->uid())));
    txt_score_->set_text(logic::game::UserCurrency::thousandsSeperate(score_));
    // The row's own picture, never the costume face.
    pic_->set_pic_using_url(in_row->pic());
    return true;
}

// The card cannot be filled again after this: set_info() writes to the texts and the picture
// without checking them.
void user_frame::clear() {
    if (pic_) pic_->clear();
    remove_children();
    img_bg_ = img_card_ = img_rank_ = img_up_ = img_down_ = nullptr;
    txt_rank_ = txt_name_ = txt_score_ = nullptr;
    pic_ = nullptr;
    uid_.clear();
    user_name_.clear();
    score_ = 0;
}

}  // namespace ui::popups::overtake
