#pragma once
// One slot of the equipped card group: the thumbnail of the card worn
// there (the back when none), a padlock over it until the stage that opens
// the slot is cleared, and the empty-slot hint that pops up above it. A
// touch that ends on the thumbnail opens the card preview of both slots,
// locked or empty alike; a touch on the padlock only says when it opens.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "ui/card_frame/small/card_frame.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"
#include "ui/popups/survival_start_info/item/slot/msg_small.h"

namespace ui::dress_room::equip_card {

class card_group;

class card_slot : public rt::container {
public:
    static constexpr double LOCK_WIDTH = 60;
    static constexpr double LOCK_HEIGHT = 74;
    // How far above the card's top the hint stands.
    static constexpr double MSG_OFFSET_Y = 120;

    card_slot(std::uint32_t in_slot_index, std::weak_ptr<card_group> in_owner);
    ~card_slot() override;
    // Builds thumbnail, hint and padlock; call once owned by a shared_ptr.
    void init();

    // Remembers and shows the card; with the check the padlock follows the
    // slot's opening, without it the padlock hides. True.
    bool set_info(std::int32_t in_card, bool in_need_check_lock);
    // Shows the hint (it hides itself) when the slot is open and the player
    // wears no card in it: true then; else hides it, false.
    bool check_slot_empty();
    // Hides the hint at once; false without a hint.
    bool hide_msg_slot_empty();
    bool is_open() const;
    bool clear();

    std::int32_t card_index() const { return card_index_; }
    std::uint32_t slot_index() const { return slot_index_; }
    const std::shared_ptr<card_frame::small::card_frame>& card() const { return card_; }
    const std::shared_ptr<popups::survival_start_info::item::slot::lock_small>& lock() const { return lock_; }
    const std::shared_ptr<popups::survival_start_info::item::slot::msg_small>& msg_slot_empty() const {
        return msg_slot_empty_;
    }

private:
    void on_card_touch();

    std::uint32_t slot_index_;
    std::weak_ptr<card_group> owner_;
    std::int32_t card_index_ = -1;
    std::shared_ptr<card_frame::small::card_frame> card_;
    std::shared_ptr<popups::survival_start_info::item::slot::msg_small> msg_slot_empty_;
    std::shared_ptr<popups::survival_start_info::item::slot::lock_small> lock_;
};

}  // namespace ui::dress_room::equip_card
