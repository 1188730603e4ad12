#include "logic/message/message_entries.h"

#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/message/save_data.h"

namespace logic::message {

void message_entries::install() {
    // The leaving player's box is saved empty.
    game::game_manager::getInstance().set_store(
        game::saved_store::message, [] { return save_data::getInstance().load(); },
        [] {
            message_manager::getInstance().reset_data();
            connect_manager::getInstance().reset();
        });
    game::game_connect_manager::set_batch_sender(game::batch_family::sync_message,
                                                 [] { connect_manager::getInstance().send_sync_req(); });
}

}  // namespace logic::message
