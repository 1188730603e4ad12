/*
 * Shows one equipped card as a thumbnail with a lock and an empty-slot hint over it. set_info()
 * sets the card and the lock, while check_slot_empty() decides on the hint separately, from the
 * player's own equipment. A touch goes to the owning group, which previews both slots. The slot
 * index picks the rule that opens the slot: 0 follows the card shop, any other value the
 * additional slot.
 */
#include "ui/dress_room/equip_card/card_slot.h"

#include "common_lib/image/image_manager.h"
#include "logic/card/card_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/dress_room/equip_card/card_group.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::equip_card {

namespace {
using common_lib::image::image_manager;
using gpu_util = ui::util::gpu::util;
using ui::popups::survival_start_info::item::slot::lock_small;
using ui::popups::survival_start_info::item::slot::msg_small;
using thumbnail = ui::card_frame::small::card_frame;
}  // namespace

card_slot::card_slot(std::uint32_t in_slot_index, std::weak_ptr<card_group> in_owner)
    : slot_index_(in_slot_index), owner_(std::move(in_owner)) {}

card_slot::~card_slot() = default;

void card_slot::init() {
    // The thumbnail belongs to the slot and keeps this callback, so a strong pointer here would
    // form a cycle that keeps both alive.
    std::weak_ptr<card_slot> weak = self<card_slot>();
    card_ = std::make_shared<thumbnail>([weak] {
        if (auto slot = weak.lock()) slot->on_card_touch();
    });
    add_child(card_);
    card_->init();
    // Without this texture no hint is made, and check_slot_empty() and hide_msg_slot_empty() then
    // return false.
    if (auto texture = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME,
                                                                            lock_small::TEXTURE_MSG)) {
        msg_slot_empty_ = std::make_shared<msg_small>(texture, logic::lang::text_of(logic::lang::lang_enum::TXT_CARD_SLOT_IS_EMPTY));
        // Centred over the card, also when the hint is wider: for a card 80 wide and a hint 100
        // wide, x is (80 - 100) / 2 = -10, an overhang of 10 on both sides. The negative y lifts
        // it above the card's top edge.
        msg_slot_empty_->set_pos((thumbnail::IMG_WIDTH - msg_slot_empty_->width()) / 2, -MSG_OFFSET_Y);
        add_child(msg_slot_empty_);
        msg_slot_empty_->hide(false);
    }
    // This choice has to match is_open(), so that the lock's text names the stage that really
    // opens this slot.
    const std::uint32_t opener = 0 == slot_index_ ? logic::reward::reward_enum::TYPE_OPEN_CARD_SHOP
                                                  : logic::reward::reward_enum::TYPE_ADD_CARD_SLOT;
    lock_ = std::make_shared<lock_small>(logic::reward::reward_info_manager::getInstance().get_enable_after_cler_stage_str(opener),
                                         LOCK_WIDTH, LOCK_HEIGHT);
    lock_->set_position((thumbnail::IMG_WIDTH - LOCK_WIDTH) / 2, (thumbnail::IMG_HEIGHT - LOCK_HEIGHT) / 2);
    add_child(lock_);
    lock_->hide();
}

bool card_slot::is_open() const {
    const auto& cards = logic::card::card_manager::getInstance();
    return 0 == slot_index_ ? cards.is_enable_use_card_shop() : cards.is_enable_use_additional_slot();
}

bool card_slot::set_info(std::int32_t in_card, bool in_need_check_lock) {
    card_index_ = in_card;
    if (card_) card_->set_info(in_card);
    if (lock_) {
        // Without the lock check the lock is hidden even on a closed slot, so a caller can show
        // cards that do not depend on this player's progress.
        if (in_need_check_lock && !is_open())
            lock_->show();
        else
            lock_->hide();
    }
    return true;
}

bool card_slot::check_slot_empty() {
    if (!msg_slot_empty_) return false;
    // The player's own slot is read, not the card this slot shows.
    if (!is_open() || -1 != logic::card::card_manager::getInstance().get_equip_index(slot_index_)) {
        msg_slot_empty_->hide(false);
        return false;
    }
    msg_slot_empty_->show(true);
    return true;
}

bool card_slot::hide_msg_slot_empty() {
    if (!msg_slot_empty_) return false;
    msg_slot_empty_->hide(false);
    return true;
}

void card_slot::on_card_touch() {
    // The group may be gone by the time of the touch; then no preview opens, but the sound still
    // plays.
    if (auto owner = owner_.lock()) owner->show_card_preview();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP);
}

bool card_slot::clear() {
    if (card_) card_->clear();
    card_ = gpu_util::clear_sprite(card_);
    if (msg_slot_empty_) msg_slot_empty_->clear();
    msg_slot_empty_ = gpu_util::clear_sprite(msg_slot_empty_);
    if (lock_) lock_->clear();
    lock_ = gpu_util::clear_sprite(lock_);
    // After this a touch finds no group, and the index of 0 below makes is_open() follow the card
    // shop rule, so a cleared second slot no longer answers as one.
    owner_.reset();
    card_index_ = -1;
    slot_index_ = 0;
    return true;
}

}  // namespace ui::dress_room::equip_card
