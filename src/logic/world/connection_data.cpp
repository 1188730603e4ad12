#include "logic/world/connection_data.h"

#include <algorithm>

namespace logic::world {

namespace {

bool push_once(std::vector<connection_data*>& in_list, connection_data* in_node) {
    if (!in_node || in_list.end() != std::find(in_list.begin(), in_list.end(), in_node)) return false;
    in_list.push_back(in_node);
    return true;
}

}  // namespace

bool connection_data::push_prev(connection_data* in_node) { return push_once(prev_vec_, in_node); }

bool connection_data::push_next(connection_data* in_node) { return push_once(next_vec_, in_node); }

}  // namespace logic::world
