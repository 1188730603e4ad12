#include "logic/world/world_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/save_data.h"
#include "logic/world/world_connect_manager.h"
#include "logic/world/world_manager.h"

namespace logic::world {

void world_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::world, &local_data::getInstance());
    // The stage store is read before this one, so the worlds' stars can be
    // checked against the stage results.
    manager.set_store(game::saved_store::world, [] {
        const bool loaded = save_data::getInstance().load();
        info::world_info_manager::getInstance().repair_stars_from_stages();
        return loaded;
    });
    manager.set_reset(game::feature_reset::world_info, [] { info::world_info_manager::getInstance().reset(true); });
    // The connect manager is made here, so it has its place in the login batches.
    manager.set_reset(game::feature_reset::world_connect,
                      [&requests = world_connect_manager::getInstance()] { requests.reset(); });
    manager.set_reset(game::feature_reset::world, [] { world_manager::getInstance().reset(); });
}

}  // namespace logic::world
