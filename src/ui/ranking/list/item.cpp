/*
 * Shows one row of the ranking on a card that can be used again for other rows. set_info takes a
 * row number, copies that row from the list, builds the parts the first time and lets refresh fill
 * them in. reset hides the contents but keeps the parts and the copied row, while clear gives up
 * both and the link to the list.
 */
#include "ui/ranking/list/item.h"

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/user/nickname.h"
#include "logic/util/util.h"
#include "ui/ranking/list/list.h"
#include "ui/ranking/ranking.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking::list {

namespace {
using ui::util::gpu::util;

constexpr double PIC_X = 43, PIC_Y = 14;
constexpr double RANK_X = -6, RANK_Y = -8;
constexpr double CROWN_X = 96, CROWN_Y = -24;
constexpr double NAME_Y = 96, NAME_H = 30;
constexpr double SCORE_Y = 124, SCORE_H = 26;
constexpr double BTN_Y = 172;
constexpr double HOME_X = 10, HEART_X = 74;
constexpr std::uint32_t NAME_COLOR = 0x5A3520;
constexpr std::uint32_t SCORE_COLOR = 0xC2561B;
constexpr std::uint32_t RANK_COLOR = 0xFFFFFF;
// The row buttons small enough to stand side by side under the card.
constexpr double BTN_SCALE = 0.65;
}  // namespace

// The list is held as a plain pointer and not owned: it must outlive the card, or clear() must
// come first.
item::item(list* in_list, const std::shared_ptr<rt::texture_atlas>& in_atlas) : list_item(in_atlas), list_(in_list) {}

void item::init() {
    // The parts are built once, at the first row set; later rows reuse them.
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    // Parts added later are drawn over earlier ones: the player's picture lies between the two
    // card pictures, and the badge, crown and texts come on top.
    util::init_img(layer_, atlas_, "card_bg", 0, 0);
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    pic_->set_position(PIC_X, PIC_Y);
    layer_->add_child(pic_);
    util::init_img(layer_, atlas_, "card", 0, 0);
    if (auto badge = util::init_img_using_texture(layer_, util::common_texture("etc/rank"), RANK_X, RANK_Y))
        badge->set_touchable(false);
    img_crown_ = util::init_img(layer_, atlas_, "crown", CROWN_X, CROWN_Y);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Placed at the badge's own corner, so that the number is centred over a square of 51 units
    // there.
    txt_rank_ = util::init_text(layer_, RANK_X, RANK_Y, 51, 51, 24, RANK_COLOR, fonts.title_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    // Starting at 4 and 8 units narrower than the card, the text keeps 4 units free on either
    // side.
    txt_name_ = util::init_text(layer_, 4, NAME_Y, WIDTH - 8, NAME_H, 22, NAME_COLOR, fonts.string_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    txt_score_ = util::init_text(layer_, 4, SCORE_Y, WIDTH - 8, SCORE_H, 22, SCORE_COLOR, fonts.number_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    for (const auto& text : {txt_rank_, txt_name_, txt_score_})
        if (text) text->set_touchable(false);
    btn_home_ = std::make_shared<btn_home>();
    btn_home_->set_position(HOME_X, BTN_Y);
    btn_home_->set_scale(BTN_SCALE);
    layer_->add_child(btn_home_);
    btn_heart_ = std::make_shared<btn_heart>();
    btn_heart_->set_position(HEART_X, BTN_Y);
    btn_heart_->set_scale(BTN_SCALE);
    layer_->add_child(btn_heart_);
    // A new card shows no leftover content until refresh has filled it.
    reset();
}

bool item::set_info(const rt::payload& in_info) {
    // The payload is a row number, not the row itself; anything else, or a card already cleared,
    // is refused.
    if (!in_info.is_number() || !list_) return false;
    const logic::score::ranking_info* row = list_->row(static_cast<std::size_t>(in_info.as_int()));
    if (!row) return false;
    // A copy, so the card does not depend on the list's row staying in place. It is stored before
    // refresh, which may put off the drawing; a later refresh() then still has the row.
    info_ = *row;
    init();
    return refresh();
}

bool item::refresh() {
    if (!layer_ || !info_) return false;
    // During a strong automatic move the card is left as it was, and false tells the caller that
    // nothing was drawn.
    if (list_ && list_->owner() && list_->owner()->is_strong_auto_move()) return false;
    txt_name_->set_text(logic::util::util::set_reduce_str(logic::user::nickname::shown(info_->name(), info_->uid())));
    txt_rank_->set_text(std::to_string(info_->rank()));
    txt_score_->set_text(logic::game::UserCurrency::thousandsSeperate(info_->score()));
    // Undoes the hiding done by reset, which a fresh or reused card has been through.
    for (const auto& text : {txt_rank_, txt_name_, txt_score_}) text->set_visible(true);
    pic_->set_pic_using_texture(
        logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(info_->full_set_index()));
    btn_home_->refresh(info_->uid());
    btn_home_->show();
    btn_heart_->refresh(info_->uid());
    btn_heart_->show();
    // Set both ways on each refresh, because a card that held rank 1 may now hold rank 2.
    if (img_crown_) img_crown_->set_visible(1 == info_->rank());
    return true;
}

// Keeps info_, so refresh() can bring the same row back. Before init there is nothing to hide, and
// it returns false.
bool item::reset() {
    if (!layer_) return false;
    if (pic_) pic_->reset();
    if (img_crown_) img_crown_->set_visible(false);
    for (const auto& text : {txt_rank_, txt_name_, txt_score_})
        if (text) text->set_visible(false);
    if (btn_home_) btn_home_->hide();
    if (btn_heart_) btn_heart_->hide();
    return true;
}

bool item::clear() {
    if (btn_home_) btn_home_->clear();
    if (btn_heart_) btn_heart_->clear();
    if (pic_) pic_->clear();
    info_.reset();
    // With the list and the row gone, set_info and refresh return false from here on.
    list_ = nullptr;
    return list_item::clear();
}

}  // namespace ui::ranking::list
