#pragma once
// The slot-choice popup (7): both slots are full and the second is open,
// so the player chooses which card the new one replaces. Opened with the
// card index to equip; a change button equips it there (saved and sent),
// and the popup closes. A refused equip (the same card or kind in the
// other slot) leaves it open for another choice. One choice per popup:
// later presses, or a press after closing, do nothing.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popups/card_equip/card_band_popup.h"
#include "ui/popups/card_select_to_equip/card_slot.h"

namespace ui::popups::card_select_to_equip {

class card_select_to_equip : public card_equip::card_band_popup {
public:
    static constexpr double SLOT_SCALE = 0.8;

    card_select_to_equip();
    ~card_select_to_equip() override;

    // The argument: the card index to equip (a number).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    std::int32_t card_index() const { return card_index_; }
    bool is_chosen() const { return did_click_; }
    const std::shared_ptr<card_slot>& slot(std::uint32_t in_slot) const { return slots_[in_slot]; }

protected:
    // The rented card's chooser: opaque overlay, no title and no close.
    explicit card_select_to_equip(bool in_is_temp);
    void init_contents() override;
    // Puts the card into the slot with the popup's options; false when refused.
    virtual bool equip(std::uint32_t in_slot);

    std::int32_t card_index_ = -1;

private:
    void on_equip(std::int32_t in_slot);
    void refresh();

    bool is_temp_ = false;
    std::array<std::shared_ptr<card_slot>, 2> slots_;
    std::shared_ptr<rt::text_field> txt_desc_;
    rt::subscription refresh_sub_;
};

}  // namespace ui::popups::card_select_to_equip
