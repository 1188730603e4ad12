#include "logic/ticket_shop/ticket_shop_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/ticket_shop/connect_manager.h"
#include "logic/ticket_shop/local_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"

namespace logic::ticket_shop {

void ticket_shop_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::ticket_shop, &local_data::getInstance());
    // The tickets as the login's sync merges them: the device's change
    // added to the server's count.
    using game::offline_changes;
    offline_changes::set_family(
        game::record_family::ticket,
        offline_changes::table_family(
            {game::record_merge::rule::count},
            [] {
                return game::record_merge::table{
                    {0, {static_cast<double>(user::user_data::getInstance().ticket())}}};
            },
            [](offline_changes::done_fn in_done) { connect_manager::getInstance().send_ticket_get(std::move(in_done)); }));
}

}  // namespace logic::ticket_shop
