/*
 * Builds one equip slot from a card face, two buttons and a padlock, and keeps them in step with
 * what the player wears there. init() must run first, as set_info() works on the pieces it makes;
 * set_info() then settles lock, captions and button places for the card passed in. The button
 * handlers read the worn card from card_manager instead of keeping a copy. After clear() the face
 * is gone and set_info() just returns false.
 */
#include "ui/popups/card_equip/card_slot.h"

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"
#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_equip {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_manager;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using ui::popups::survival_start_info::item::slot::lock_small;
constexpr const char* LOCK_TEXTURE = "etc/lock";

const logic::card::card_data* card_row(std::int32_t in_card) {
    return logic::card::local_data::getInstance().get_data_using_index(in_card);
}
void play_equip_sound() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP); }
}  // namespace

card_slot::card_slot(std::int32_t in_slot_index, bool in_is_touch_enabled)
    : slot_index_(in_slot_index), is_touch_enabled_(in_is_touch_enabled) {}

card_slot::~card_slot() = default;

void card_slot::init() {
    auto me = self<rt::container>();
    frame_ = std::make_shared<card_frame::big::card_frame>();
    add_child(frame_);
    frame_->init();
    // The listener captures a bare this, unlike the button callbacks below, so clear() has to drop
    // it before the face goes.
    if (is_touch_enabled_)
        face_listener_ = frame_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_face_touch(in_event); });
    // The button callbacks hold the slot weakly: a button the slot owns would otherwise keep its
    // owner alive in a cycle.
    std::weak_ptr<card_slot> weak = self<card_slot>();
    auto on = [weak](void (card_slot::*in_action)()) {
        return [weak, in_action](rt::event&) {
            if (auto slot = weak.lock()) ((*slot).*in_action)();
        };
    };
    btn_equip_ = gpu_util::init_btn_type7(me, EQUIP_BTN_POS_CENTER, BUTTON_Y, logic::lang::text_of(lang_enum::TXT_DO_EQUIP),
                                          on(&card_slot::on_equip));
    btn_extra_ = gpu_util::init_btn_type4(me, WIDTH / 2 + BUTTON_GAP / 2, BUTTON_Y,
                                          logic::lang::text_of(lang_enum::TXT_DO_CARD_REINFORCE), on(&card_slot::on_extra));
    // Slot 0 opens with the card shop, every other slot with the additional slot. is_open() makes
    // the same split, so the padlock's text and the lock state must be changed together.
    const std::uint32_t opener = 0 == slot_index_ ? logic::reward::reward_enum::TYPE_OPEN_CARD_SHOP
                                                  : logic::reward::reward_enum::TYPE_ADD_CARD_SLOT;
    lock_ = std::make_shared<lock_small>(logic::reward::reward_info_manager::getInstance().get_enable_after_cler_stage_str(opener),
                                         0, 0, LOCK_TEXTURE);
    // One size serves both axes, so the padlock is centred as a square: a width of 60 puts its
    // corner 30 left of and 30 above the face's middle. Without a lock picture the size counts as
    // 0.
    const double lock_size = lock_->lock() ? lock_->lock()->width() : 0;
    lock_->set_position((WIDTH - lock_size) / 2, (card_frame::big::card_frame::HEIGHT - lock_size) / 2);
    add_child(lock_);
    lock_->hide();
}

bool card_slot::is_open() const {
    const auto& cards = card_manager::getInstance();
    return 0 == slot_index_ ? cards.is_enable_use_card_shop() : cards.is_enable_use_additional_slot();
}

// The lock and the buttons' visibility are settled before the face is asked, because an empty slot
// must show its padlock too. For a slot that isn't the player's own, the lock and both buttons
// stay hidden.
bool card_slot::set_info(std::int32_t in_card, bool in_is_me, std::int64_t in_count) {
    if (!frame_) return false;
    const bool locked = in_is_me && !is_open();
    if (locked) {
        lock_->show();
        lock_->show_msg(false);
    } else {
        lock_->hide();
    }
    const bool buttons = in_is_me && !locked && is_touch_enabled_;
    btn_equip_->set_visible(buttons);
    btn_extra_->set_visible(buttons);
    // The face answers false when it has no card to show. The slot then offers one centred equip
    // button, disabled when the player owns no card, since the list would have nothing to offer.
    if (!frame_->set_info(in_card, false, in_count)) {
        btn_equip_->set_text(logic::lang::text_of(lang_enum::TXT_DO_EQUIP));
        btn_equip_->set_x(EQUIP_BTN_POS_CENTER);
        btn_equip_->set_enabled(0 < logic::card::card_info_manager::getInstance().get_card_count_group_by_kind());
        btn_extra_->set_text(logic::lang::text_of(lang_enum::TXT_DO_CARD_REINFORCE));
        btn_extra_->set_enabled(false);
        btn_extra_->set_visible(false);
        return false;
    }
    btn_equip_->set_text(logic::lang::text_of(lang_enum::TXT_DO_UNEQUIP));
    btn_equip_->set_enabled(true);
    btn_equip_->set_x(EQUIP_BTN_POS_CENTER);
    // The centred place suits a lone button. On the player's own slot two share the row: equip
    // ends 8 left of the middle and reinforce starts 8 right of it, half the gap of 16 each.
    if (in_is_me) {
        btn_equip_->set_x(EQUIP_BTN_POS_LEFT);
        refresh_extra(in_card, in_is_me);
    }
    return true;
}

void card_slot::refresh_extra(std::int32_t in_card, bool in_is_me) {
    if (!is_touch_enabled_ || (in_is_me && !is_open())) {
        btn_extra_->set_visible(false);
        return;
    }
    const std::uint64_t copies = logic::card::card_info_manager::getInstance().get_count(in_card);
    btn_extra_->set_text(logic::lang::text_of(lang_enum::TXT_DO_CARD_REINFORCE));
    // One to four copies enable the button. With 0 the card is not owned and with 5 it is past
    // MAX_REINFORCE_COUNT, so the button stays visible but disabled.
    btn_extra_->set_enabled(0 < copies && copies <= MAX_REINFORCE_COUNT);
    btn_extra_->set_visible(true);
}

void card_slot::on_face_touch(rt::event& in_event) {
    if (!rt::get_touch(in_event, frame_.get(), rt::touch_phase::began)) return;
    play_equip_sound();
    open_list();
}

void card_slot::open_list() {
    // The visible padlock is the test for a closed slot, so this relies on set_info() having run
    // for the current state.
    if (lock_ && lock_->visible()) return;
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    if (0 == logic::card::card_info_manager::getInstance().get_card_count_group_by_kind()) {
        using ui::popups::common::common_popup;
        popups.show_common_popup(logic::lang::text_of(lang_enum::TXT_CARD_EQUIP_FAIL_NO_CARD),
                                 {std::make_shared<ui::popups::common::common_popup_btn_data>(common_popup::BTN_CONFIRM,
                                                                                              nullptr)});
        return;
    }
    popups.show(popup_enums::POPUP_CARD_SINGLE_LIST, rt::payload_record{{"slot_index", std::int64_t{slot_index_}},
                                                                        {"card_index", std::int64_t{-1}},
                                                                        {"need_show_have", true}});
}

void card_slot::on_equip() {
    play_equip_sound();
    auto& cards = card_manager::getInstance();
    // The same button equips and unequips, so the card worn now decides: none opens the list, a
    // worn one is taken off by equipping -1.
    if (!card_row(cards.get_equip_index(static_cast<std::uint32_t>(slot_index_)))) {
        open_list();
        return;
    }
    cards.set_equip_index(static_cast<std::uint32_t>(slot_index_), -1, true, true, true, false);
    // Empty at once, without waiting for the server's answer.
    set_info(-1, true);
}

void card_slot::on_extra() {
    ui::tween::tween_button_manager::getInstance().add(btn_extra_);
    play_equip_sound();
    const std::int32_t card = card_manager::getInstance().get_equip_index(static_cast<std::uint32_t>(slot_index_));
    const auto* row = card_row(card);
    if (!row) return;
    card_manager::getInstance().show_reinforce(static_cast<std::int32_t>(row->grade()), card);
}

bool card_slot::clear() {
    face_listener_.reset();
    if (frame_) frame_->clear();
    frame_ = gpu_util::clear_sprite(frame_);
    btn_equip_ = gpu_util::clear_text_btn(btn_equip_);
    btn_extra_ = gpu_util::clear_text_btn(btn_extra_);
    if (lock_) lock_->clear();
    lock_ = gpu_util::clear_sprite(lock_);
    slot_index_ = -1;
    return true;
}

}  // namespace ui::popups::card_equip
