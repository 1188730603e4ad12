/*
 * Registers the survival opening notice as a link of the arrival chain, and keeps the hook handle
 * in the application owner so that it outlives this call.
 */
#include "stages/world/survival_first_open_link.h"

#include "common_lib/owner/owners.h"
#include "logic/survival/survival_manager.h"
#include "stages/world/arrival_links.h"

namespace stages::world {

void survival_first_open_link::install() {
    common_lib::owner::value_in<rt::hook_handle, survival_first_open_link>(common_lib::owner::application()) =
        arrival_links::getInstance().set_link(arrival_links::link::survival_first_open, [] {
            // The manager decides whether to show the notice, and its answer goes back to the
            // chain unchanged.
            return logic::survival::survival_manager::getInstance().check_show_first_open();
        });
}

}  // namespace stages::world
