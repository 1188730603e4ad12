/*
 * Hooks survival into the game manager by handing it the level table, the store's load and reset
 * functions, and the source and sender of level changes made offline.
 */
#include "logic/survival/survival_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/save_data.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"

namespace logic::survival {

void survival_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::survival, &local_data::getInstance());
    // The leaving player's levels go back to 1 and the best score to 0,
    // saved for the next one.
    manager.set_store(
        game::saved_store::survival, [] { return save_data::getInstance().load(); },
        [] {
            // This reset also drops a pending wait to enter, so a late end-time answer cannot
            // start the stage for the next player.
            survival_manager::getInstance().reset();
            survival_my_info::getInstance().reset();
            survival_ranking_manager::getInstance().reset();
            connect_manager::getInstance().reset();
        });
    // The levels as an offline change names them.
    using game::offline_changes;
    // Levels are handed over as a function, not a value, so they can be read when a change is
    // named rather than at install time. The done callback travels on with the level request.
    offline_changes::set_family(
        game::record_family::survival_lv,
        offline_changes::table_family(
            {game::record_merge::rule::best, game::record_merge::rule::choice}, [] { return connect_manager::levels(); },
            [](offline_changes::done_fn in_done) { connect_manager::getInstance().send_get_level_req(std::move(in_done)); }));
}

}  // namespace logic::survival
