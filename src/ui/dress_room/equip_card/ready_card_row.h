#pragma once
// The ready step's card row: the equipped card group with the shop button,
// its second card 126 units to the right, padlocks checked and the
// empty-slot hint, and the equipped cards' score bonus. install() hands
// its maker to the start info's card row hook.
#include <cstdint>
#include <memory>

#include "ui/dress_room/equip_card/card_group.h"
#include "ui/popups/start_info/ready_item/card_row.h"

namespace ui::dress_room::equip_card {

class ready_card_row : public ui::popups::start_info::ready_item::card_row {
public:
    static constexpr double SLOT2_X = 126;

    ready_card_row();
    ~ready_card_row() override;
    static void install();

    std::shared_ptr<rt::display_object> view() override { return group_; }
    void refresh(bool in_check_lock) override;
    void check_slot_empty() override;
    std::uint32_t score_add() const override;

    const std::shared_ptr<card_group>& group() const { return group_; }

private:
    std::shared_ptr<card_group> group_;
};

}  // namespace ui::dress_room::equip_card
