#include "logic/notice/notice_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/notice/notice_manager.h"
#include "logic/notice/save_data.h"

namespace logic::notice {

void notice_entries::install() {
    // The slots outlast the player: a logout drops only the notices held.
    game::game_manager::getInstance().set_store(
        game::saved_store::notice, [] { return save_data::getInstance().load(); },
        [] { notice_manager::getInstance().reset(); });
}

}  // namespace logic::notice
