#pragma once
// Installs the card popups that stand over the card shop and beside it
// with the popup factory: the equip popup (22), the slot choosers (7, 76),
// the card single list (23), the card preview (24) and the card
// suggestions (62, 74).
namespace ui::popups::card_equip {

struct card_equip_popups {
    static void install();
};

}  // namespace ui::popups::card_equip
