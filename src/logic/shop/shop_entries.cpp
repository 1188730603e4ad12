/*
 * Registers the sender for the overall goods slot of the batch; the shop's connect manager is
 * looked up only when that sender runs.
 */
#include "logic/shop/shop_entries.h"

#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/shop/shop_connect_manager.h"

namespace logic::shop {

void shop_entries::install() {
    game::game_connect_manager::set_batch_sender(game::batch_family::overall_goods,
                                                 [] { shop_connect_manager::getInstance().get_overall_info(); });
}

}  // namespace logic::shop
