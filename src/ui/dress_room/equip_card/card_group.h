#pragma once
// The two cards the heroine takes into a run, side by side as small
// thumbnails: wherever the game shows what she wears (the start info's
// ready step, the dress room's stats, the start-mission panels, the share
// pictures), its user builds one group and fills it with the equipped
// cards. A touch on either card opens the read-only preview of both; the
// shop-button flag tells the preview the pair is the player's own.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "ui/dress_room/equip_card/card_slot.h"

namespace ui::dress_room::equip_card {

class card_group : public rt::container {
public:
    card_group(bool in_need_show_shop_btn, double in_slot1_x, double in_slot2_x);
    ~card_group() override;
    // Builds both slots; call once owned by a shared_ptr.
    void init();

    // Each slot shows its card (-1 empty), with or without the lock check; true.
    bool refresh(std::int32_t in_slot1_card, std::int32_t in_slot2_card, bool in_need_check_lock);
    // At most one hint, the first slot's first; true when one shows.
    bool check_slot_empty();
    // The card preview (24) of both slots' cards; true.
    bool show_card_preview();
    bool clear();

    bool need_show_shop_btn() const { return need_show_shop_btn_; }
    const std::shared_ptr<card_slot>& slot1() const { return slot1_; }
    const std::shared_ptr<card_slot>& slot2() const { return slot2_; }

private:
    bool need_show_shop_btn_;
    double slot1_x_;
    double slot2_x_;
    std::shared_ptr<card_slot> slot1_;
    std::shared_ptr<card_slot> slot2_;
};

}  // namespace ui::dress_room::equip_card
