/*
 * Fills the achievement slots of the game managers. The table is handed over as a pointer straight
 * away; the rest goes in as lambdas, which look up their singletons when they run and not at
 * installation.
 */
#include "logic/achievement/achievement_entries.h"

#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/connect_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/achievement/save_data.h"
#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"

namespace logic::achievement {

void achievement_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::achievement, &local_data::getInstance());
    // The leaving player's progress is saved empty.
    manager.set_store(
        game::saved_store::achievement, [] { return save_data::getInstance().load(); },
        [] { achievement_info_manager::getInstance().reset(); });
    using game::batch_family;
    game::game_connect_manager::set_batch_sender(batch_family::basic_achievement,
                                                 [] { connect_manager::getInstance().send_get_req(); });
    // The progress as an offline change names it: the server keeps the
    // further level and adds the device's gain to its total.
    using game::offline_changes;
    // The family is built from the two merge rules, a source for the current progress and a
    // refetch that passes in_done on to the get request.
    offline_changes::family progress = offline_changes::table_family(
        {game::record_merge::rule::best, game::record_merge::rule::count}, [] { return connect_manager::progress(); },
        [](offline_changes::done_fn in_done) { connect_manager::getInstance().send_get_req(std::move(in_done)); });
    // The diff that table_family made is moved into the wrapper before the wrapper takes its
    // place, so by_rank still runs first and by_level reworks its result.
    progress.diff = [by_rank = std::move(progress.diff)](const offline_changes::json& in_now,
                                                         const offline_changes::json& in_baseline) {
        return connect_manager::by_level(by_rank(in_now, in_baseline));
    };
    offline_changes::set_family(game::record_family::achievement, std::move(progress));
}

}  // namespace logic::achievement
