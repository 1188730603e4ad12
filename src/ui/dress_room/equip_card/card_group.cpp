/*
 * Pairs two card slots and answers for them together: it fills both, lets at most one show its
 * empty hint, and opens one preview for the pair when either is touched. The slots point back to
 * the group weakly, so init() needs the group to be owned by a shared_ptr already.
 */
#include "ui/dress_room/equip_card/card_group.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::equip_card {

card_group::card_group(bool in_need_show_shop_btn, double in_slot1_x, double in_slot2_x)
    : need_show_shop_btn_(in_need_show_shop_btn), slot1_x_(in_slot1_x), slot2_x_(in_slot2_x) {}

card_group::~card_group() = default;

void card_group::init() {
    std::weak_ptr<card_group> me = self<card_group>();
    slot1_ = std::make_shared<card_slot>(0, me);
    slot2_ = std::make_shared<card_slot>(1, me);
    slot1_->set_position(slot1_x_, 0);
    slot2_->set_position(slot2_x_, 0);
    add_child(slot1_);
    add_child(slot2_);
    slot1_->init();
    slot2_->init();
}

bool card_group::refresh(std::int32_t in_slot1_card, std::int32_t in_slot2_card, bool in_need_check_lock) {
    if (slot1_) slot1_->set_info(in_slot1_card, in_need_check_lock);
    if (slot2_) slot2_->set_info(in_slot2_card, in_need_check_lock);
    return true;
}

bool card_group::check_slot_empty() {
    if (!slot1_ || !slot2_) return false;
    // When both slots are empty only the first one's hint shows. The second is hidden explicitly,
    // as it may still be up from an earlier check made while the first was filled.
    if (slot1_->check_slot_empty()) {
        slot2_->hide_msg_slot_empty();
        return true;
    }
    return slot2_->check_slot_empty();
}

bool card_group::show_card_preview() {
    ui::popup::gpu::popup_manager::getInstance().show(
        ui::popup::gpu::popup_enums::POPUP_CARD_PREVIEW,
        rt::payload_record{{"slot1_index", std::int64_t{slot1_ ? slot1_->card_index() : -1}},
                           {"slot2_index", std::int64_t{slot2_ ? slot2_->card_index() : -1}},
                           {"need_show_shop_btn", need_show_shop_btn_}});
    return true;
}

bool card_group::clear() {
    // The loop goes over the members' addresses, so the result of clear_sprite() lands in slot1_
    // and slot2_ themselves and not in copies.
    for (auto* slot : {&slot1_, &slot2_}) {
        if (*slot) (*slot)->clear();
        *slot = ui::util::gpu::util::clear_sprite(*slot);
    }
    need_show_shop_btn_ = false;
    return true;
}

}  // namespace ui::dress_room::equip_card
