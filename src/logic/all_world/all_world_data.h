#pragma once
// The graph of the worlds: which world follows which, the first (root)
// world, and the main path from it, whose worlds are numbered with their
// world levels 1, 2, 3 ... as the graph loads.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/world/connection_graph.h"
#include "runtime/codec/json_codec.h"

namespace logic::all_world {

class all_world_data {
public:
    static constexpr const char* KEY_CONNECT_DATA = "data";

    // Links the worlds under "data" into the graph, finds the root world and
    // numbers the main path; "" when done (a null object loads nothing),
    // else why the table is broken (a "next" that is no text, a circle
    // along the first links).
    std::string load(const rt::json_value& in_object);
    // Links a world to its next worlds; with in_recalc the root world is
    // found again. False when it cannot be (a circle). Levels stay as the
    // last load gave them.
    bool add_connect_data(std::int32_t in_world_index, const std::vector<std::uint32_t>& in_next,
                          bool in_recalc = true);
    world::connection_data* get_connect_data_using_index(std::int32_t in_world_index) const {
        return graph_.find(in_world_index);
    }
    void reset();

    const world::connection_graph& connect_data() const { return graph_; }
    world::connection_data* root_world() const { return root_world_; }
    // Gives the worlds of the main path their levels in the account's
    // progress records (the load does it for the first account); false
    // when the path runs in a circle.
    bool set_world_level();

private:
    bool calc_root_world();

    world::connection_graph graph_;
    world::connection_data* root_world_ = nullptr;
};

}  // namespace logic::all_world
