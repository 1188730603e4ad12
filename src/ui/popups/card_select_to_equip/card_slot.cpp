/*
 * Shows the card worn in one equip slot, with a button to change it. init builds the frame and the
 * button, set_info reads the slot's card from the card manager at each call, and a press plays a
 * sound and passes slot_index_ to the popup's callback. The slot itself never changes what is
 * worn.
 */
#include "ui/popups/card_select_to_equip/card_slot.h"

#include "logic/card/card_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/card_equip/card_slot.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_select_to_equip {

namespace {
using gpu_util = ui::util::gpu::util;
using equip_slot = ui::popups::card_equip::card_slot;
}  // namespace

card_slot::card_slot(std::int32_t in_slot_index, equip_fn in_on_equip)
    : slot_index_(in_slot_index), on_equip_(std::move(in_on_equip)) {}

card_slot::~card_slot() = default;

void card_slot::init() {
    frame_ = std::make_shared<card_frame::big::card_frame>();
    add_child(frame_);
    frame_->init();
    // The button belongs to this slot and holds the handler, so the handler takes a weak pointer
    // to avoid a cycle.
    std::weak_ptr<card_slot> weak = self<card_slot>();
    btn_change_ = gpu_util::init_btn_type7(self<rt::container>(), equip_slot::EQUIP_BTN_POS_CENTER, equip_slot::BUTTON_Y,
                                           logic::lang::text_of(logic::lang::lang_enum::TXT_CHANGE), [weak](rt::event&) {
                                               auto slot = weak.lock();
                                               if (!slot) return;
                                               sound::SoundManager::getInstance().playEffect(
                                                   sound::sound_enum::SOUND_CARD_EQUIP);
                                               if (slot->on_equip_) slot->on_equip_(slot->slot_index_);
                                           });
}

bool card_slot::set_info() {
    // The card is not cached here: after an equip, set_info must be called again for the face to
    // follow.
    const std::int32_t card = logic::card::card_manager::getInstance().get_equip_index(static_cast<std::uint32_t>(slot_index_));
    if (frame_) frame_->set_info(card, false);
    return true;
}

bool card_slot::clear() {
    // Released first, so no press can reach the popup while the pieces are being taken down.
    on_equip_ = nullptr;
    if (frame_) frame_->clear();
    frame_ = gpu_util::clear_sprite(frame_);
    btn_change_ = gpu_util::clear_text_btn(btn_change_);
    slot_index_ = -1;
    return true;
}

}  // namespace ui::popups::card_select_to_equip
