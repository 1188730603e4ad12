#include "logic/world/world_entries.h"

#include "logic/all_world/local_data.h"
#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/stage_data/info/stage_numbering.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/save_data.h"
#include "logic/world/world_connect_manager.h"

namespace logic::world {

void world_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::world, &local_data::getInstance());
    // The stage store is read before this one, so the worlds' stars can be
    // checked against the stage results.
    manager.set_store(
        game::saved_store::world,
        [] {
            const bool loaded = save_data::getInstance().load();
            info::world_info_manager::getInstance().repair_stars_from_stages();
            return loaded;
        },
        [] { info::world_info_manager::getInstance().reset(true); });
    // The tables number the first account's worlds and stages as they load;
    // every later account's records are numbered again, or the server's
    // copies, read by level, would find none of them.
    manager.set_account_start([] {
        all_world::local_data::getInstance().data().set_world_level();
        stage_data::info::stage_numbering::apply();
    });
    // The world requests' places in the batches that follow a login.
    using game::batch_family;
    game::game_connect_manager::set_batch_sender(
        batch_family::basic_world, [] { world_connect_manager::getInstance().send_get_world_info_req(); });
    // The worlds as an offline change names them: the server keeps the
    // higher stars, and unlocked on either side.
    using game::offline_changes;
    offline_changes::set_family(
        game::record_family::world,
        offline_changes::table_family(
            {game::record_merge::rule::best, game::record_merge::rule::best},
            [] { return world_connect_manager::worlds_reached(); },
            [](offline_changes::done_fn in_done) {
                world_connect_manager::getInstance().send_get_world_info_req(std::move(in_done));
            }));
}

}  // namespace logic::world
