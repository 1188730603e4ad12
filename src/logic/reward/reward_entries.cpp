#include "logic/reward/reward_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/reward/local_data.h"

namespace logic::reward {

void reward_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::reward, &local_data::getInstance());
}

}  // namespace logic::reward
