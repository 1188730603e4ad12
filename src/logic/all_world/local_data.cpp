#include "logic/all_world/local_data.h"

namespace logic::all_world {

local_data::local_data(guard) : local_data_base(FILENAME, TAG) {}

local_data& local_data::getInstance() {
    static local_data instance{guard{}};
    return instance;
}

}  // namespace logic::all_world
