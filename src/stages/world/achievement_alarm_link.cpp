/*
 * Fills the achievement_alarm place of arrival_links with check_show_alarm of the achievement
 * manager, and keeps the handle in a value of the application owner, because losing the handle
 * gives up the place.
 */
#include "stages/world/achievement_alarm_link.h"

#include "common_lib/owner/owners.h"
#include "logic/achievement/achievement_manager.h"
#include "stages/world/arrival_links.h"

namespace stages::world {

void achievement_alarm_link::install() {
    common_lib::owner::value_in<rt::hook_handle, achievement_alarm_link>(common_lib::owner::application()) =
        arrival_links::getInstance().set_link(arrival_links::link::achievement_alarm, [] {
            return logic::achievement::achievement_manager::getInstance().check_show_alarm();
        });
}

}  // namespace stages::world
