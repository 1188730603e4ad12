#pragma once
// Installs the card shop (popup 4), the pick question (44) and the card
// pick popup (21) and the workshop's reinforce (69), compose (68) and
// compose overview (70) popups with the popup factory.
namespace ui::card_shop {

struct card_shop_popups {
    static void install();
};

}  // namespace ui::card_shop
