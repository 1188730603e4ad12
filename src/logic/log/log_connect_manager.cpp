#include "logic/log/log_connect_manager.h"

namespace logic::log {

log_connect_manager& log_connect_manager::getInstance() {
    static log_connect_manager instance;
    return instance;
}

}  // namespace logic::log
