#pragma once
// The two equipped cards both start-mission layouts show under their lines:
// the player's own pair without the preview's shop button, locks checked.
// The panel takes no touches, so neither do the cards.
#include <memory>

#include "ui/dress_room/equip_card/card_group.h"

namespace stages::game::game_ui::start_mission {

// Built and placed centred across a layout of the given width, under
// everything else either layout shows.
std::shared_ptr<ui::dress_room::equip_card::card_group> panel_cards(double in_layout_width);
// Shows the player's cards of slots 1 and 2 once the card shop is open;
// hides the slots before.
void refresh_panel_cards(ui::dress_room::equip_card::card_group& in_group);

}  // namespace stages::game::game_ui::start_mission
