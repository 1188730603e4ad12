#pragma once
// The equip popup (22), opened from the card shop's equip panel: both
// equip slots side by side as big faces, each with its padlock, its equip
// or unequip button and its reinforce shortcut. It follows every slot
// change of the card logic while shown; the close button or a tap outside
// the band closes it, and it goes once hidden.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "ui/popups/card_equip/card_band_popup.h"
#include "ui/popups/card_equip/card_slot.h"

namespace ui::popups::card_equip {

class card_equip : public card_band_popup {
public:
    // The share of the design size the two big faces take side by side.
    static constexpr double SLOT_SCALE = 0.8;

    card_equip();
    ~card_equip() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<card_slot>& slot(std::uint32_t in_slot) const { return slots_[in_slot]; }

protected:
    void init_contents() override;

private:
    // Slot 0, slot 1, or both for any other value.
    void refresh(std::int32_t in_slot);

    std::array<std::shared_ptr<card_slot>, 2> slots_;
    rt::subscription refresh_sub_;
};

}  // namespace ui::popups::card_equip
