#include "logic/mission/mission_connect_manager.h"

namespace logic::mission {

mission_connect_manager& mission_connect_manager::getInstance() {
    static mission_connect_manager instance{guard{}};
    return instance;
}

}  // namespace logic::mission
