#include "logic/user/user_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"

namespace logic::user {

namespace {
// The usage the world map reads the record with, too.
constexpr const char* MY_INFO_USAGE = "undefined";
}  // namespace

void user_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_store(
        game::saved_store::user, [] { return save_data::getInstance().load(); },
        [] { user_data::getInstance().reset(); });
    // The money and the worn set as an offline change names them, read back
    // with the player's record.
    using game::offline_changes;
    offline_changes::set_family(
        game::record_family::user,
        offline_changes::table_family(
            user_connect_manager::money_and_worn_set_rules(), [] { return user_connect_manager::money_and_worn_set(); },
            [](offline_changes::done_fn in_done) {
                user_connect_manager::getInstance().send_my_info_req(MY_INFO_USAGE, std::move(in_done));
            }));
}

}  // namespace logic::user
