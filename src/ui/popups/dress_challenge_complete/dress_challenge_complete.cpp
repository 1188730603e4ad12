/*
 * Builds a popup for one costume set and wires its two ways on: a trial run of the set or a
 * purchase with gold. show stores the set's index, opens the base popup and then fills the goal,
 * the description, the price and the card through set_info, and a failure there hides the popup
 * again. full_set_index_ is the state that the filling, the trial and the purchase share, so it
 * has to be set before any of them runs. Closing resets the card and then moves the popup queue
 * on.
 */
#include "ui/popups/dress_challenge_complete/dress_challenge_complete.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/dress_room/set_purchase.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::dress_challenge_complete {

namespace {
using logic::dress_room::full_set::full_set_manager;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

// The text plate runs from 296 to 412, which leaves 8 above the buttons at 420. Its three lines
// are placed from TEXT_Y: 300 to 352, 352 to 378 and 380 to 408, so a change to TEXT_HEIGHT does
// not move them.
constexpr double DESC_Y = 14, DESC_HEIGHT = 44;
constexpr double CARD_Y = 62;
constexpr double TEXT_Y = 296, TEXT_HEIGHT = 116;
constexpr double BUTTON_Y = 420;
}  // namespace

dress_challenge_complete::dress_challenge_complete() : set_popup(PATH) {}

dress_challenge_complete::~dress_challenge_complete() = default;

void dress_challenge_complete::init_contents() {
    init_group();
    img_bg_ = util::init_img_using_texture(group_, util::common_texture("card_back"));
    // The fallback width keeps every later position usable when the background picture is absent.
    const double width = img_bg_ ? img_bg_->width() : 391;
    add_card(width, CARD_Y, 0.75);
    // Added before the texts so that it lies under them. Without the atlas or the texture the
    // plate is left out and the texts keep their places.
    if (auto plate = atlas_ ? atlas_->get_texture("text_bg") : nullptr) {
        img_text_bg_ = util::init_img_using_texture(group_, plate, 20, TEXT_Y);
        img_text_bg_->set_width(width - 40);
        img_text_bg_->set_height(TEXT_HEIGHT);
    }
    const auto& fonts = common_lib::font::font_finder::getInstance();
    const std::string font = fonts.string_font_gpu();
    txt_desc_ = util::init_text(group_, 16, DESC_Y, width - 32, DESC_HEIGHT, 28, 0xFFFFFF, fonts.title_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    // White on the lit card: the card's deepened rim keeps the title read.
    ui::util::gpu::caption_rim::apply(*txt_desc_, ui::util::gpu::caption_rim::face_of(img_bg_ ? img_bg_->get_texture() : nullptr));
    txt_fixed_ = util::init_text(group_, 30, TEXT_Y + 4, width - 60, 52, 18, 0x7A4A28, font, rt::h_align::center,
                                 rt::v_align::center);
    txt_fixed_->set_text(text_of(lang_enum::TXT_DRESS_COMPLETE_CHALLENGE_DESC));
    txt_challenge_ = util::init_text(group_, 30, TEXT_Y + 56, width - 60, 26, 20, 0xC8284F, font, rt::h_align::center,
                                     rt::v_align::center);
    txt_hint_ = util::init_text(group_, 30, TEXT_Y + 84, width - 60, 28, 18, 0x4A2C1A, font, rt::h_align::center,
                                rt::v_align::center);
    txt_hint_->set_text(text_of(lang_enum::TXT_DRESS_COMPLETE_CHALLENGE_GOLD));
    add_close_button(width);
    // The buttons belong to the popup, so a shared_ptr in their click functions would keep it
    // alive in a cycle. With a weak_ptr a click that arrives after the popup is gone does nothing.
    std::weak_ptr<dress_challenge_complete> me = self<dress_challenge_complete>();
    btn_trial_ = util::init_btn_type7(group_, 0, BUTTON_Y, text_of(lang_enum::TXT_DRESS_TRIAL), [me](rt::event&) {
        if (auto popup = me.lock()) popup->onClickTrial();
    });
    // The two buttons stand 6 to either side of the middle. With a width of 391 the middle is
    // 195.5, so this one ends at 189.5 and the buy button starts at 201.5.
    if (btn_trial_) btn_trial_->set_x(width / 2 - 6 - btn_trial_->width());
    btn_buy_ = std::make_shared<btn_buy>(text_of(lang_enum::TXT_BUY), [me](rt::event&) {
        if (auto popup = me.lock()) popup->onClickBuy();
    });
    group_->add_child(btn_buy_);
    btn_buy_->init();
    btn_buy_->set_position(width / 2 + 6, BUTTON_Y);
    complete_init();
}

bool dress_challenge_complete::show(const rt::payload& in_obj) {
    // Must come before set_info, which looks up the set's row by this index.
    take_set_argument(in_obj);
    if (!popup::show(in_obj)) return false;
    if (!set_info()) {
        // The base has already opened the popup by now, so an index without a row has to close it
        // again, here without the tween.
        hide(false);
        return false;
    }
    remove_click_event();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

// Returns false only when the index has no row, and then no text has been touched. The results of
// the price and card steps are not passed on.
bool dress_challenge_complete::set_info() {
    const auto* set = row();
    if (!set) return false;
    const auto index = static_cast<std::uint32_t>(full_set_index_);
    std::string goal;
    const std::string value = std::to_string(set->challenge_value());
    // A goal is the type's text, a space and the value, put in angle brackets below. An unknown
    // type leaves it empty, and the line then stays blank instead of showing a bare pair of
    // brackets.
    switch (set->challenge_type()) {
        case 0: goal = text_of(lang_enum::TXT_CHALLENGE_KOLU_LEVEL) + " " + value; break;
        case 1: goal = text_of(lang_enum::TXT_CHALLENGE_STAR) + " " + value; break;
        case 2: goal = text_of(lang_enum::TXT_CHALLENGE_SURVIVAL_TOTAL_SCORE) + " " + value; break;
        default: break;
    }
    txt_challenge_->set_text(goal.empty() ? "" : "<" + goal + ">");
    txt_desc_->set_text(text_of_set(index, {lang_enum::TXT_DRESS_COMPLETE_MAGICIAN, lang_enum::TXT_DRESS_COMPLETE_VIKING,
                                            lang_enum::TXT_DRESS_COMPLETE_GREENBEAR, lang_enum::TXT_DRESS_COMPLETE_KNIGHT}));
    set_info_cost();
    frame_->set_info(set);
    return true;
}

// Also handed to offer_buy, so it can run again while the popup is open. The button gets a pointer
// to a local, which is valid only during the call.
bool dress_challenge_complete::set_info_cost() {
    const auto cost = take_price(false);
    return cost && btn_buy_ && btn_buy_->set_info(&*cost);
}

void dress_challenge_complete::onClickTrial() {
    if (!act_once()) return;
    press(btn_trial_);
    // The click function holds a shared_ptr for the whole call, so full_set_index_ can still be
    // read after the popup is hidden.
    hide();
    full_set_manager::getInstance().start_trial(static_cast<std::uint32_t>(full_set_index_));
    ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
}

void dress_challenge_complete::onClickBuy() {
    offer_buy(btn_buy_, [this] { set_info_cost(); }, [this] { buy_after_question(); });
}

// Closed only by a granted set: the bought popup that follows closes this
// one. A refusal (already owned, another purchase in flight, the server's
// no) leaves it open for another try or the close button.
void dress_challenge_complete::buy_after_question() {
    // A failed check ends here and no purchase is sent. The false below means gold, the same
    // choice as take_price(false) made for the price shown.
    if (!btn_buy_ || !btn_buy_->check_affordable_buy()) return;
    ui::dress_room::set_purchase::buy(static_cast<std::uint32_t>(full_set_index_), false);
}

void dress_challenge_complete::onHide() {
    reset_card();
    // Holds the popup until this function returns, in case the base's onHide drops the last other
    // owner. The queue is popped last, once this popup has finished hiding.
    auto keep = self<dress_challenge_complete>();
    popup::onHide();
    ui::popup::popup_queue_drain::pop();
}

bool dress_challenge_complete::clear() {
    clear_panel();
    img_text_bg_ = util::clear_img(img_text_bg_, false);
    btn_trial_ = util::clear_text_btn(btn_trial_);
    if (btn_buy_) btn_buy_->clear();
    btn_buy_ = util::clear_sprite(btn_buy_);
    for (auto* field : {&txt_desc_, &txt_fixed_, &txt_challenge_, &txt_hint_}) *field = util::clear_text(*field);
    img_bg_ = util::clear_img(img_bg_, false);
    return set_popup::clear();
}

}  // namespace ui::popups::dress_challenge_complete
