/*
 * Runs the slot choice for a card worn for one run, reusing the base popup's slots and press
 * handling. It replaces the equip call, hides the stat popup once shown, and announces on the game
 * bus when it has gone.
 */
#include "ui/popups/card_select_to_equip/card_select_to_equip_temp.h"

#include "logic/card/card_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace ui::popups::card_select_to_equip {

card_select_to_equip_temp::card_select_to_equip_temp() : card_select_to_equip(true) {}

card_select_to_equip_temp::~card_select_to_equip_temp() = default;

bool card_select_to_equip_temp::show(const rt::payload& in_obj) {
    // When the base show fails, the stat popup stays up.
    if (!card_select_to_equip::show(in_obj)) return false;
    // Only a choice closes it.
    remove_click_event();
    ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_STAT);
    return true;
}

bool card_select_to_equip_temp::equip(std::uint32_t in_slot) {
    // Differs from the base call in the first and third flags; card_index_ is the index the base
    // show stored.
    return logic::card::card_manager::getInstance().set_equip_index(in_slot, card_index_, false, true, false, false);
}

void card_select_to_equip_temp::onHide() {
    // The base finishes its own hiding first, so listeners to the event run after it.
    card_select_to_equip::onHide();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_HIDE_CARD_SUGGEST_MISSION);
}

}  // namespace ui::popups::card_select_to_equip
