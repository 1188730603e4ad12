/*
 * Fills the band with two card slots and keeps them in step with the card manager. Each successful
 * show subscribes to the manager's refresh events and then refreshes both slots once, which
 * catches up on changes made while hidden. hide and clear both end the subscription.
 */
#include "ui/popups/card_equip/card_equip.h"

#include "logic/card/card_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_equip {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_manager;
constexpr double DARK_ALPHA = 0.6;
}  // namespace

card_equip::card_equip() : card_band_popup(DARK_ALPHA) {}

card_equip::~card_equip() = default;

void card_equip::init_contents() {
    init_band();
    init_title(logic::lang::text_of(logic::lang::lang_enum::TXT_EQUIPPED_CARD));
    init_close();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = std::make_shared<card_slot>(static_cast<std::int32_t>(i), true);
        slots_[i]->set_scale(SLOT_SCALE);
        slots_[i]->set_position(slot_x(i, SLOT_SCALE), SLOT_Y);
        group_->add_child(slots_[i]);
        slots_[i]->init();
    }
    complete_init();
}

bool card_equip::show(const rt::payload& in_obj) {
    if (!card_band_popup::show(in_obj)) return false;
    std::weak_ptr<card_equip> me = self<card_equip>();
    // Assigning replaces any earlier subscription, so repeated shows do not add up listeners.
    refresh_sub_ = card_manager::getInstance().on<card_manager::refresh_event>([me](const card_manager::refresh_event& in_event) {
        if (auto self = me.lock()) self->refresh(in_event.slot_index);
    });
    refresh(-1);
    return true;
}

void card_equip::refresh(std::int32_t in_slot) {
    const auto& cards = card_manager::getInstance();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        // Only 0 and 1 narrow the loop: refresh(1) skips slot 0, while -1 or 5 updates both.
        if ((0 == in_slot || 1 == in_slot) && static_cast<std::int32_t>(i) != in_slot) continue;
        if (slots_[i]) slots_[i]->set_info(cards.get_equip_index(i), true);
    }
}

bool card_equip::hide(bool in_use_tween) {
    // Ended before the base hide, so the faces no longer change while they fade out.
    refresh_sub_.reset();
    return card_band_popup::hide(in_use_tween);
}

bool card_equip::clear() {
    refresh_sub_.reset();
    for (auto& slot : slots_) {
        // The slot releases its own parts before it is removed and its pointer replaced.
        if (slot) slot->clear();
        slot = gpu_util::clear_sprite(slot);
    }
    return card_band_popup::clear();
}

}  // namespace ui::popups::card_equip
