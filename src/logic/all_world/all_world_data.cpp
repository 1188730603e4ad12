/*
 * Keeps the facts drawn from the world graph in step with its links: load adds the links, finds
 * the root again and then numbers the main path, in that order because the numbering starts from
 * the root. root_world_ points at a node of the graph, so reset drops both together.
 */
#include "logic/all_world/all_world_data.h"

#include "logic/table/row_reader.h"
#include "logic/world/info/world_info_manager.h"

namespace logic::all_world {

std::string all_world_data::load(const rt::json_value& in_object) {
    if (in_object.is_null()) return "";
    const std::string broken = graph_.load(table::row_reader::find(in_object, KEY_CONNECT_DATA));
    if (!broken.empty()) return "world graph, " + broken;
    if (!calc_root_world()) return "the world graph runs in a circle back to its first world";
    if (!set_world_level()) return "the world graph's main path runs in a circle";
    return "";
}

bool all_world_data::add_connect_data(std::int32_t in_world_index, const std::vector<std::uint32_t>& in_next,
                                      bool in_recalc) {
    graph_.add(in_world_index, in_next);
    return !in_recalc || calc_root_world();
}

void all_world_data::reset() {
    graph_.reset();
    root_world_ = nullptr;
}

// An empty optional is the failure; a null node inside one would pass as success, and both leave
// root_world_ null.
bool all_world_data::calc_root_world() {
    const auto root = graph_.calc_first();
    root_world_ = root.value_or(nullptr);
    return root.has_value();
}

// World levels follow the main path from the root world; a world reached
// only through a later next link gets none.
bool all_world_data::set_world_level() {
    if (!root_world_) return true;
    const auto path = world::connection_graph::main_path(root_world_);
    if (!path) return false;
    // A node with a negative index gets no level written but still uses one up: indexes 4, -1, 6
    // give world 4 level 1 and world 6 level 3.
    std::int32_t level = 1;
    for (world::connection_data* node : *path)
        if (0 <= node->index())
            world::info::world_info_manager::getInstance().get_data(static_cast<std::uint32_t>(node->index()))->set_level(level++);
        else
            ++level;
    return true;
}

}  // namespace logic::all_world
