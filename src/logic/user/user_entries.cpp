#include "logic/user/user_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"

namespace logic::user {

void user_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_store(
        game::saved_store::user, [] { return save_data::getInstance().load(); },
        [] { user_data::getInstance().reset(); });
}

}  // namespace logic::user
