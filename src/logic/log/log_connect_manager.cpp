/*
 * Hands out the one reporter through the application owner; the private constructor keeps other
 * code from making a second.
 */
#include "logic/log/log_connect_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::log {

log_connect_manager& log_connect_manager::getInstance() {
    return common_lib::owner::application().get<log_connect_manager>(
        [] { return std::unique_ptr<log_connect_manager>(new log_connect_manager()); });
}

}  // namespace logic::log
