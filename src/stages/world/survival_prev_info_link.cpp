/*
 * Registers an arrival link that requests the previous season's result when the player is logged
 * in, with the hook handle kept in the application owner.
 */
#include "stages/world/survival_prev_info_link.h"

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/survival/connect_manager.h"
#include "stages/world/arrival_links.h"

namespace stages::world {

void survival_prev_info_link::install() {
    common_lib::owner::value_in<rt::hook_handle, survival_prev_info_link>(common_lib::owner::application()) =
        arrival_links::getInstance().set_link(arrival_links::link::survival_prev_info, [] {
            if (logic::Session::getInstance().did_login())
                logic::survival::connect_manager::getInstance().send_get_prev_info_req();
            // False whether or not a request went out, since no popup has opened at this point.
            return false;
        });
}

}  // namespace stages::world
