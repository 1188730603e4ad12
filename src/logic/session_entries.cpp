/*
 * Registers a callback that looks the session up only when the reset runs, not at install.
 */
#include "logic/session_entries.h"

#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"

namespace logic {

void session_entries::install() {
    game::game_manager::getInstance().set_reset(game::feature_reset::session, [] { Session::getInstance().reset(); });
}

}  // namespace logic
