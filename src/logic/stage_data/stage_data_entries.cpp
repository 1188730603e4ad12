#include "logic/stage_data/stage_data_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/save_data.h"
#include "logic/stage_data/stage_data_manager.h"

namespace logic::stage_data {

void stage_data_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::stage, &local_data::getInstance());
    manager.set_store(game::saved_store::stage, [] { return save_data::getInstance().load(); });
    manager.set_reset(game::feature_reset::stage_info, [] { info::stage_info_manager::getInstance().reset(true); });
    // The connect manager is made here, so it has its place in the login batches.
    manager.set_reset(game::feature_reset::stage_connect,
                      [&requests = connect_manager::getInstance()] { requests.reset(); });
    manager.set_reset(game::feature_reset::stage_data, [] { stage_data_manager::getInstance().reset(); });
}

}  // namespace logic::stage_data
