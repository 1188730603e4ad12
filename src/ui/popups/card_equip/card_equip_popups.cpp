/*
 * Registers the card popup classes with the popup factory, each under its own enum value. The
 * concrete class is named only as a template argument, so code that asks for a popup by its kind
 * needs none of these headers.
 */
#include "ui/popups/card_equip/card_equip_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/card_equip/card_equip.h"
#include "ui/popups/card_preview/card_preview.h"
#include "ui/popups/card_suggest/card_suggest.h"
#include "ui/popups/card_suggest/card_suggest_mission.h"
#include "ui/popups/card_select_to_equip/card_select_to_equip.h"
#include "ui/popups/card_select_to_equip/card_select_to_equip_temp.h"
#include "ui/popups/card_single_list/card_single_list.h"

namespace ui::popups::card_equip {

// The kinds become known to the factory here, so this has to run before one of them is requested.
// Another popup of this family needs its own enum value and a line below.
void card_equip_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind<card_equip>(popup_enums::POPUP_CARD_EQUIP);
    factory.add_kind<card_select_to_equip::card_select_to_equip>(popup_enums::POPUP_CARD_SELECT_TO_EQUIP);
    factory.add_kind<card_select_to_equip::card_select_to_equip_temp>(popup_enums::POPUP_CARD_SELECT_TO_EQUIP_TEMP);
    factory.add_kind<card_single_list::card_single_list>(popup_enums::POPUP_CARD_SINGLE_LIST);
    factory.add_kind<card_preview::card_preview>(popup_enums::POPUP_CARD_PREVIEW);
    factory.add_kind<card_suggest::card_suggest>(popup_enums::POPUP_CARD_SUGGEST);
    factory.add_kind<card_suggest::card_suggest_mission>(popup_enums::POPUP_CARD_SUGGEST_MISSION);
}

}  // namespace ui::popups::card_equip
