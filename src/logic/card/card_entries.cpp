#include "logic/card/card_entries.h"

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/compose/local_data.h"
#include "logic/card/local_data.h"
#include "logic/card/reinforce/local_data.h"
#include "logic/card/save_data.h"
#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"

namespace logic::card {

void card_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::card, &local_data::getInstance());
    manager.set_table(game::static_table::card_compose, &compose::local_data::getInstance());
    manager.set_table(game::static_table::card_reinforce, &reinforce::local_data::getInstance());
    // The leaving player's cards are saved empty for the next one.
    manager.set_store(
        game::saved_store::card, [] { return save_data::getInstance().load(); },
        [] {
            card_info_manager::getInstance().reset();
            card_manager::getInstance().reset();
        });
}

}  // namespace logic::card
