#include "logic/help/help_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"

namespace logic::help {

void help_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_store(game::saved_store::help, [] { return save_data::getInstance().load(); });
    manager.set_reset(game::feature_reset::help, [] { help_manager::getInstance().reset(); });
}

}  // namespace logic::help
