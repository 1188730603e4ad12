/*
 * Registers the sender for the overall_invite family; the lambda reaches for connect_manager when
 * it runs, not while install() does.
 */
#include "logic/invite/invite_entries.h"

#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/invite/connect_manager.h"

namespace logic::invite {

void invite_entries::install() {
    game::game_connect_manager::set_batch_sender(game::batch_family::overall_invite,
                                                 [] { connect_manager::getInstance().send_get_overall_info_req(); });
}

}  // namespace logic::invite
