#include "ui/popups/dress_challenge_complete/dress_challenge_complete.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popup/popup_queue.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::dress_challenge_complete {

namespace {
using logic::dress_room::full_set::full_set_manager;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr double DESC_Y = 14, DESC_HEIGHT = 44;
constexpr double CARD_Y = 62;
constexpr double TEXT_Y = 300, TEXT_HEIGHT = 110;
constexpr double BUTTON_Y = 420;

std::string complete_text(std::uint32_t in_index) {
    const std::int32_t texts[] = {lang_enum::TXT_DRESS_COMPLETE_MAGICIAN, lang_enum::TXT_DRESS_COMPLETE_VIKING,
                                  lang_enum::TXT_DRESS_COMPLETE_GREENBEAR, lang_enum::TXT_DRESS_COMPLETE_KNIGHT};
    return in_index >= 1 && in_index <= 4 ? text_of(texts[in_index - 1]) : "";
}
}  // namespace

dress_challenge_complete::dress_challenge_complete() : popup(true, true, 1) { set_removed_when_hidden(); }

dress_challenge_complete::~dress_challenge_complete() = default;

void dress_challenge_complete::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void dress_challenge_complete::init_contents() {
    init_group();
    img_bg_ = util::init_img_using_texture(group_, util::common_texture("card_back"));
    const double width = img_bg_ ? img_bg_->width() : 391;
    img_card_bg_ = util::init_img(group_, atlas_, "card_bg");
    if (img_card_bg_) img_card_bg_->set_position((width - img_card_bg_->width()) / 2, CARD_Y);
    frame_ = std::make_shared<dress_card_frame>();
    frame_->set_scale(0.75);
    frame_->set_position((width - 135) / 2, CARD_Y);
    group_->add_child(frame_);
    if (auto plate = atlas_ ? atlas_->get_texture("text_bg") : nullptr) {
        img_text_bg_ = util::init_img_using_texture(group_, plate, 20, TEXT_Y);
        img_text_bg_->set_width(width - 40);
        img_text_bg_->set_height(TEXT_HEIGHT);
    }
    const auto& fonts = common_lib::font::font_finder::getInstance();
    const std::string font = fonts.string_font_gpu();
    txt_desc_ = util::init_text(group_, 16, DESC_Y, width - 32, DESC_HEIGHT, 28, 0xFFFFFF, fonts.title_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    txt_fixed_ = util::init_text(group_, 30, TEXT_Y + 6, width - 60, 52, 18, 0x8A5A36, font, rt::h_align::center,
                                 rt::v_align::center);
    txt_fixed_->set_text(text_of(lang_enum::TXT_DRESS_COMPLETE_CHALLENGE_DESC));
    txt_challenge_ = util::init_text(group_, 30, TEXT_Y + 56, width - 60, 26, 20, 0xE8436B, font, rt::h_align::center,
                                     rt::v_align::center);
    txt_hint_ = util::init_text(group_, 30, TEXT_Y + 82, width - 60, 24, 17, 0x4A2C1A, font, rt::h_align::center,
                                rt::v_align::center);
    txt_hint_->set_text(text_of(lang_enum::TXT_DRESS_COMPLETE_CHALLENGE_GOLD));
    std::weak_ptr<dress_challenge_complete> me = self<dress_challenge_complete>();
    btn_close_ = util::init_btn_using_texture(
        group_, util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->close_by(popup->btn_close_);
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() + 8, -8);
    btn_trial_ = util::init_btn_type7(group_, width / 2 - 186, BUTTON_Y, text_of(lang_enum::TXT_DRESS_TRIAL),
                                      [me](rt::event&) {
                                          if (auto popup = me.lock()) popup->onClickTrial();
                                      });
    btn_buy_ = std::make_shared<btn_buy>(text_of(lang_enum::TXT_BUY), [me](rt::event&) {
        if (auto popup = me.lock()) popup->onClickBuy();
    });
    group_->add_child(btn_buy_);
    btn_buy_->init();
    btn_buy_->set_position(width / 2 + 6, BUTTON_Y);
    complete_init();
}

bool dress_challenge_complete::show(const rt::payload& in_obj) {
    if (in_obj.is_number()) full_set_index_ = in_obj.as_int();
    if (!popup::show(in_obj)) return false;
    if (!set_info()) {
        hide(false);
        return false;
    }
    remove_click_event();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

bool dress_challenge_complete::set_info() {
    if (full_set_index_ < 0) return false;
    const auto index = static_cast<std::uint32_t>(full_set_index_);
    const auto* row = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(index);
    if (!row) return false;
    std::string goal;
    const std::string value = std::to_string(row->challenge_value());
    switch (row->challenge_type()) {
        case 0: goal = text_of(lang_enum::TXT_CHALLENGE_KOLU_LEVEL) + " " + value; break;
        case 1: goal = text_of(lang_enum::TXT_CHALLENGE_STAR) + " " + value; break;
        case 2: goal = text_of(lang_enum::TXT_CHALLENGE_SURVIVAL_TOTAL_SCORE) + " " + value; break;
        default: break;
    }
    txt_challenge_->set_text(goal.empty() ? "" : "<" + goal + ">");
    txt_desc_->set_text(complete_text(index));
    set_info_cost();
    frame_->set_info(row);
    return true;
}

bool dress_challenge_complete::set_info_cost() {
    const auto cost = ui::dress_room::set_purchase::cost_of(static_cast<std::uint32_t>(full_set_index_), false);
    if (!cost) return false;
    flags_.take(*cost);
    return btn_buy_ && btn_buy_->set_info(&*cost);
}

void dress_challenge_complete::onClickTrial() {
    if (!act_once()) return;
    press(btn_trial_);
    hide();
    full_set_manager::getInstance().start_trial(static_cast<std::uint32_t>(full_set_index_));
    ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
}

void dress_challenge_complete::onClickBuy() {
    if (did_click_ || full_set_index_ < 0) return;
    press(btn_buy_);
    const ui::dress_room::set_purchase::promotion_flags shown = flags_;
    set_info_cost();
    const auto cost = ui::dress_room::set_purchase::cost_of(static_cast<std::uint32_t>(full_set_index_), false);
    std::weak_ptr<dress_challenge_complete> me = self<dress_challenge_complete>();
    if (cost && shown.ended_in(*cost)) {
        logic::event::event_manager::getInstance().show_expired_popup([me] {
            if (auto popup = me.lock()) popup->buy_after_question();
        });
        return;
    }
    buy_after_question();
}

void dress_challenge_complete::buy_after_question() {
    if (!btn_buy_ || !btn_buy_->check_affordable_buy()) return;
    if (!act_once()) return;
    // Closed whatever the purchase answers; a granted set opens the bought popup.
    full_set_manager::getInstance().buy(static_cast<std::uint32_t>(full_set_index_), false);
    hide();
}

void dress_challenge_complete::onHide() {
    if (frame_) frame_->reset();
    auto keep = self<dress_challenge_complete>();
    popup::onHide();
    ui::popup::popup_queue::getInstance().pop();
}

bool dress_challenge_complete::clear() {
    if (frame_) {
        frame_->clear();
        frame_->remove_from_parent();
    }
    frame_.reset();
    img_card_bg_ = util::clear_img(img_card_bg_, false);
    img_text_bg_ = util::clear_img(img_text_bg_, false);
    btn_close_ = util::clear_btn(btn_close_);
    btn_trial_ = util::clear_text_btn(btn_trial_);
    if (btn_buy_) btn_buy_->clear();
    btn_buy_ = util::clear_sprite(btn_buy_);
    for (auto* field : {&txt_desc_, &txt_fixed_, &txt_challenge_, &txt_hint_}) *field = util::clear_text(*field);
    full_set_index_ = -1;
    flags_ = {};
    img_bg_ = util::clear_img(img_bg_, false);
    return popup::clear();
}

}  // namespace ui::popups::dress_challenge_complete
