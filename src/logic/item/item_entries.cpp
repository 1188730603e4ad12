#include "logic/item/item_entries.h"

#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/item/item_connect_manager.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/save_data.h"

namespace logic::item {

void item_entries::install() {
    logic::game::game_manager& manager = logic::game::game_manager::getInstance();
    manager.set_store(
        logic::game::saved_store::item, [] { return save_data::getInstance().load(); },
        [] { item_info_manager::getInstance().reset(); });
    // The item requests' places in the batches that follow a login.
    using logic::game::batch_family;
    logic::game::game_connect_manager::set_batch_sender(
        batch_family::basic_item, [] { item_connect_manager::getInstance().send_get_item_req(); });
    // The owned counts as an offline change names them: the server adds the
    // device's change to its count.
    using logic::game::offline_changes;
    offline_changes::set_family(
        logic::game::record_family::item,
        offline_changes::table_family(
            {logic::game::record_merge::rule::count}, [] { return item_connect_manager::owned_counts(); },
            [](offline_changes::done_fn in_done) { item_connect_manager::getInstance().send_get_item_req(std::move(in_done)); }));
}

}  // namespace logic::item
