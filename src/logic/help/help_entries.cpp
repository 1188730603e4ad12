#include "logic/help/help_entries.h"

#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/help/help_connect_manager.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"

namespace logic::help {

void help_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_store(
        game::saved_store::help, [] { return save_data::getInstance().load(); },
        [] { help_manager::getInstance().reset(); });
    // The help requests' places in the batches that follow a login.
    using game::batch_family;
    game::game_connect_manager::set_batch_sender(batch_family::basic_help,
                                                 [] { help_connect_manager::getInstance().send_get_helps(); });
    // The seen types as an offline change names them: the server keeps
    // those seen on either side.
    using game::offline_changes;
    offline_changes::set_family(
        game::record_family::help,
        offline_changes::table_family(
            {game::record_merge::rule::best}, [] { return help_manager::getInstance().seen_types(); },
            [](offline_changes::done_fn in_done) { help_connect_manager::getInstance().send_get_helps(std::move(in_done)); }));
}

}  // namespace logic::help
