/*
 * Connects the rewards to the game at start-up by registering the stage reward table and the
 * senders of the two table requests.
 */
#include "logic/reward/reward_entries.h"

#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/reward/connect_manager.h"
#include "logic/reward/local_data.h"

namespace logic::reward {

void reward_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::reward, &local_data::getInstance());
    // After login the server's action and stage rewards replace the built-in ones.
    using game::batch_family;
    // The manager is looked up when the batch runs, not at install, so the request goes through
    // the instance current at that moment.
    game::game_connect_manager::set_batch_sender(batch_family::overall_action_reward,
                                                 [] { connect_manager::getInstance().send_get_action_reward_info_req(); });
    game::game_connect_manager::set_batch_sender(batch_family::overall_stage_reward,
                                                 [] { connect_manager::getInstance().send_get_stage_reward_info_req(); });
}

}  // namespace logic::reward
