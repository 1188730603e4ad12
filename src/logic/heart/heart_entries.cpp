/*
 * Registers callbacks through which the game manager, the login batches and the offline changes
 * reach the heart classes. The callbacks look their instances up when they run, so installing
 * creates no heart store, manager or connector; only heart_rules is called at once, and it needs
 * no instance.
 */
#include "logic/heart/heart_entries.h"

#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/save_data.h"

namespace logic::heart {

void heart_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_store(
        game::saved_store::heart, [] { return save_data::getInstance().load(); },
        [] { save_data::getInstance().reset(); });
    // The heart requests' places in the batches that follow a login.
    using game::batch_family;
    // No callback is passed, as send_update takes and returns the batch ticket itself.
    game::game_connect_manager::set_batch_sender(
        batch_family::basic_heart, [] { heart_connector_manager::getInstance().send_update_heart_req(); });
    // The hearts as an offline change names them (heart_rules).
    using game::offline_changes;
    offline_changes::set_family(
        game::record_family::heart,
        offline_changes::table_family(
            heart_connector_manager::heart_rules(), [] { return heart_connector_manager::hearts_held(); },
            [](offline_changes::done_fn in_done) {
                // in_done runs after the answer was handled, after the local update when offline,
                // or at once when a stale record is not asked for again.
                heart_connector_manager::getInstance().send_update_heart_req(std::move(in_done));
            }));
}

}  // namespace logic::heart
