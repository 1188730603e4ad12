/*
 * Creates the one world graph loader on first use and leaves it with the application owner, not
 * the account one.
 */
#include "logic/all_world/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::all_world {

local_data::local_data(guard) : local_data_base(FILENAME, TAG) {}

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

}  // namespace logic::all_world
