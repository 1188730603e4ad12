#include "logic/heart/heart_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"

namespace logic::heart {

void heart_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_store(game::saved_store::heart, [] { return save_data::getInstance().load(); });
    manager.set_reset(game::feature_reset::heart, [] { heart_manager::getInstance().reset(); });
    manager.set_reset(game::feature_reset::heart_store, [] { save_data::getInstance().reset(); });
    // Made now, so the heart requests have their places in the login batches.
    heart_connector_manager::getInstance();
}

}  // namespace logic::heart
