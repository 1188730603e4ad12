/*
 * Puts the notice request into the arrival chain and keeps the returned handle with the
 * application owner.
 */
#include "stages/world/notice_link.h"

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/notice/connect_manager.h"
#include "stages/world/arrival_links.h"

namespace stages::world {

void notice_link::install() {
    common_lib::owner::value_in<rt::hook_handle, notice_link>(common_lib::owner::application()) =
        arrival_links::getInstance().set_link(arrival_links::link::notice, [] {
            // True ends the current walk, so the attendance and login offers wait.
            return logic::notice::connect_manager::getInstance().get_notice(logic::enums::is_ios());
        });
}

}  // namespace stages::world
