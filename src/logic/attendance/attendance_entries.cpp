/*
 * Registers the attendance loader with the game manager under its attendance place, creating the
 * loader on first use.
 */
#include "logic/attendance/attendance_entries.h"

#include "logic/attendance/local_data.h"
#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"

namespace logic::attendance {

void attendance_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::attendance, &local_data::getInstance());
}

}  // namespace logic::attendance
