#include "logic/stage_data/stage_data_entries.h"

#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/save_data.h"

namespace logic::stage_data {

void stage_data_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::stage, &local_data::getInstance());
    manager.set_store(
        game::saved_store::stage, [] { return save_data::getInstance().load(); },
        [] { info::stage_info_manager::getInstance().reset(true); });
    // The stage requests' places in the batches that follow a login.
    using game::batch_family;
    game::game_connect_manager::set_batch_sender(
        batch_family::basic_stage, [] { connect_manager::getInstance().send_get_stage_brief_info_req(); });
    // The stages' results as an offline change names them, by stage level:
    // the server keeps the higher score and stars of either side.
    using game::offline_changes;
    offline_changes::family stages = offline_changes::table_family(
        {game::record_merge::rule::best, game::record_merge::rule::best},
        [] { return info::stage_info_manager::getInstance().results(); },
        [](offline_changes::done_fn in_done) {
            connect_manager::getInstance().send_get_stage_brief_info_req(std::move(in_done));
        });
    stages.diff = [by_index = std::move(stages.diff)](const offline_changes::json& in_now,
                                                      const offline_changes::json& in_baseline) {
        return info::stage_info_manager::getInstance().by_level(by_index(in_now, in_baseline));
    };
    offline_changes::set_family(game::record_family::stage, std::move(stages));
}

}  // namespace logic::stage_data
