/*
 * Puts send_get_req of the attendance connect manager in the attendance place, so its result
 * becomes the link's answer, and leaves the handle with the application owner so the place stays
 * held after install returns.
 */
#include "stages/world/attendance_link.h"

#include "common_lib/owner/owners.h"
#include "logic/attendance/connect_manager.h"
#include "stages/world/arrival_links.h"

namespace stages::world {

void attendance_link::install() {
    common_lib::owner::value_in<rt::hook_handle, attendance_link>(common_lib::owner::application()) =
        arrival_links::getInstance().set_link(arrival_links::link::attendance,
                                              [] { return logic::attendance::connect_manager::getInstance().send_get_req(); });
}

}  // namespace stages::world
