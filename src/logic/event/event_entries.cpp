/*
 * Registers one sender for each of two batch places. The lambdas look connect_manager up when they
 * run, so installing them creates no manager; whether a request was queued is not passed on.
 */
#include "logic/event/event_entries.h"

#include "logic/event/connect_manager.h"
#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"

namespace logic::event {

void event_entries::install() {
    using game::batch_family;
    game::game_connect_manager::set_batch_sender(batch_family::overall_event,
                                                 [] { connect_manager::getInstance().get_event(); });
    game::game_connect_manager::set_batch_sender(batch_family::basic_share_img,
                                                 [] { connect_manager::getInstance().share_img_path_get(); });
}

}  // namespace logic::event
