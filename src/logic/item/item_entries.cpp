#include "logic/item/item_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/item/item_connect_manager.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/save_data.h"

namespace logic::item {

void item_entries::install() {
    logic::game::game_manager& manager = logic::game::game_manager::getInstance();
    manager.set_store(logic::game::saved_store::item, [] { return save_data::getInstance().load(); });
    manager.set_reset(logic::game::feature_reset::item_info, [] { item_info_manager::getInstance().reset(); });
    // Made now, so the item requests have their places in the login batches.
    item_connect_manager::getInstance();
}

}  // namespace logic::item
