#include "logic/world/world_entries.h"

#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/save_data.h"
#include "logic/world/world_connect_manager.h"

namespace logic::world {

void world_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::world, &local_data::getInstance());
    manager.set_store(
        game::saved_store::world, [] { return save_data::getInstance().load(); },
        [] { info::world_info_manager::getInstance().reset(true); });
    // The world requests' places in the batches that follow a login.
    using game::batch_family;
    game::game_connect_manager::set_batch_sender(
        batch_family::basic_world, [] { world_connect_manager::getInstance().send_get_world_info_req(); });
    game::game_connect_manager::set_batch_sender(batch_family::sync_world,
                                                 [] { world_connect_manager::getInstance().send_sync_req(); });
}

}  // namespace logic::world
