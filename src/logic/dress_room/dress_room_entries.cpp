#include "logic/dress_room/dress_room_entries.h"

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/local_data.h"
#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"

namespace logic::dress_room {

void dress_room_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::dress_room, &local_data::getInstance());
    manager.set_table(game::static_table::full_set, &full_set::data::local_data::getInstance());
}

}  // namespace logic::dress_room
