/*
 * Reaches the mission feature's event source through the application owner, passing a factory that
 * can name the private guard type.
 */
#include "logic/mission/mission_connect_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::mission {

mission_connect_manager& mission_connect_manager::getInstance() {
    return common_lib::owner::application().get<mission_connect_manager>(
        [] { return std::unique_ptr<mission_connect_manager>(new mission_connect_manager(guard{})); });
}

}  // namespace logic::mission
