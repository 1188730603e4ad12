/*
 * Ties the shop's popup kind to the class that implements it, then has each of the five popups
 * that go with the shop register through its own install().
 */
#include "ui/card_shop/card_shop_popups.h"

#include "ui/card_shop/card_shop.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/card_pick/card_pick.h"
#include "ui/popups/card_pick_confirm/card_pick_confirm.h"
#include "ui/popups/card_compose/card_compose.h"
#include "ui/popups/card_compose_overview/card_compose_overview.h"
#include "ui/popups/card_reinforce/card_reinforce.h"

namespace ui::card_shop {

void card_shop_popups::install() {
    // Has to run before the factory is asked for POPUP_CARD_SHOP, the key the class is registered
    // under.
    ui::popup::gpu::popup_factory::getInstance().add_kind<card_shop>(ui::popup::gpu::popup_enums::POPUP_CARD_SHOP);
    ui::popups::card_pick_confirm::card_pick_confirm::install();
    ui::popups::card_pick::card_pick::install();
    ui::popups::card_reinforce::card_reinforce::install();
    ui::popups::card_compose::card_compose::install();
    ui::popups::card_compose_overview::card_compose_overview::install();
}

}  // namespace ui::card_shop
