#pragma once
// The rented card's slot chooser (76): as the slot-choice popup, over a
// fully dark screen, with no title and no way out but a choice. The card
// is worn for the coming run only (not saved, not sent); once the popup
// has gone, "event_hide_card_suggest_mission" lets the stage start.
#include "ui/popups/card_select_to_equip/card_select_to_equip.h"

namespace ui::popups::card_select_to_equip {

class card_select_to_equip_temp : public card_select_to_equip {
public:
    card_select_to_equip_temp();
    ~card_select_to_equip_temp() override;

    bool show(const rt::payload& in_obj = {}) override;

protected:
    bool equip(std::uint32_t in_slot) override;
    void onHide() override;
};

}  // namespace ui::popups::card_select_to_equip
