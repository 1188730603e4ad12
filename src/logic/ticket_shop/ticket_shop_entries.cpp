#include "logic/ticket_shop/ticket_shop_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/ticket_shop/local_data.h"

namespace logic::ticket_shop {

void ticket_shop_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::ticket_shop, &local_data::getInstance());
}

}  // namespace logic::ticket_shop
