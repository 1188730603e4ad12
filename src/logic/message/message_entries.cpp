/*
 * Registers the message box with the game: how its store is loaded and reset, and how an offline
 * change records, compares and fetches it. The registered functions look their managers up when
 * they run.
 */
#include "logic/message/message_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/message/box_change.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/message/save_data.h"

namespace logic::message {

void message_entries::install() {
    // The leaving player's box is saved empty.
    game::game_manager::getInstance().set_store(
        game::saved_store::message, [] { return save_data::getInstance().load(); },
        [] {
            // Empties and saves the box; the link's reset then clears the fetched flag, so the
            // empty box doesn't pass for a fetched one.
            message_manager::getInstance().reset_data();
            connect_manager::getInstance().reset();
        });
    // The box as an offline change names it (box_change).
    using game::offline_changes;
    offline_changes::family box;
    box.record = [] { return message_manager::getInstance().box_record(); };
    box.diff = box_change::diff;
    box.read = [](offline_changes::done_fn in_done) {
        // in_done is run on both paths: at once when not logged in, otherwise after the answer,
        // even a refused one.
        connect_manager::getInstance().send_get_message_req(std::move(in_done));
    };
    offline_changes::set_family(game::record_family::message, std::move(box));
}

}  // namespace logic::message
