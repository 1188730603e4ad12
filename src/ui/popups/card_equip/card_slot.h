#pragma once
// One equip slot of the equip popup (22): the big face of the card worn
// there (the back when none), under it the equip or unequip button and the
// reinforce shortcut, and over it the slot's padlock while the slot is
// closed. Built with touches off, as the card preview and the compose
// overview use it, it only shows: no buttons, no reaction to touches.
// With touches on, a touch on the face opens the single list to fill the
// slot.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/card_frame/big/card_frame.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::card_equip {

class card_slot : public rt::container {
public:
    static constexpr double WIDTH = card_frame::big::card_frame::WIDTH;
    static constexpr double BUTTON_Y = card_frame::big::card_frame::HEIGHT + 14;
    // The equip and reinforce buttons are the type-7 and type-4 text buttons,
    // drawn doubled from their half-size art.
    static constexpr double BUTTON_WIDTH = 152;
    static constexpr double BUTTON_HEIGHT = 82;
    static constexpr double BUTTON_GAP = 16;
    static constexpr double EQUIP_BTN_POS_LEFT = WIDTH / 2 - BUTTON_WIDTH - BUTTON_GAP / 2;
    static constexpr double EQUIP_BTN_POS_CENTER = (WIDTH - BUTTON_WIDTH) / 2;
    static constexpr std::uint32_t EXTRA_REINFORCE = 0;
    // More copies than this and the card is composed, not reinforced.
    static constexpr std::uint64_t MAX_REINFORCE_COUNT = 4;

    card_slot(std::int32_t in_slot_index, bool in_is_touch_enabled);
    ~card_slot() override;
    // Builds the pieces; call once owned by a shared_ptr.
    void init();

    // Shows the card (-1 for an empty slot); in_is_me: the slot is the
    // player's own, so its lock and buttons apply. in_count goes to the
    // face (-1: the copies owned). False for an empty slot or a card the
    // table lacks.
    bool set_info(std::int32_t in_card, bool in_is_me, std::int64_t in_count = -1);
    bool clear();

    std::int32_t slot_index() const { return slot_index_; }
    bool is_open() const;
    const std::shared_ptr<card_frame::big::card_frame>& frame() const { return frame_; }
    const std::shared_ptr<util::gpu::text_button>& equip_button() const { return btn_equip_; }
    const std::shared_ptr<util::gpu::text_button>& extra_button() const { return btn_extra_; }
    const std::shared_ptr<survival_start_info::item::slot::lock_small>& lock() const { return lock_; }

private:
    void on_face_touch(rt::event& in_event);
    // The single list to put a card here, unless the slot is locked or the
    // player owns no card.
    void open_list();
    void on_equip();
    void on_extra();
    void refresh_extra(std::int32_t in_card, bool in_is_me);

    std::int32_t slot_index_;
    bool is_touch_enabled_;
    std::shared_ptr<card_frame::big::card_frame> frame_;
    std::shared_ptr<util::gpu::text_button> btn_equip_;
    std::shared_ptr<util::gpu::text_button> btn_extra_;
    std::shared_ptr<survival_start_info::item::slot::lock_small> lock_;
    rt::subscription face_listener_;
};

}  // namespace ui::popups::card_equip
