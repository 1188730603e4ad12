#include "logic/random_box/random_box_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/random_box/local_data.h"
#include "logic/random_box/save_data.h"

namespace logic::random_box {

void random_box_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::random_box, &local_data::getInstance());
    // The box belongs to the device, not to the player: a logout keeps the
    // store as it is for the next one.
    manager.set_store(
        game::saved_store::random_box, [] { return save_data::getInstance().load(); }, [] {});
}

}  // namespace logic::random_box
