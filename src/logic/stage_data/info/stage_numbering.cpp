/*
 * Turns the graphs of worlds and stages into one run of levels and writes them into the progress
 * records. compute walks the worlds and hands each usable one to number_world with the count of
 * levels given so far; apply stores the outcome. The tables must be filled before apply, which
 * reads them as they stand.
 */
#include "logic/stage_data/info/stage_numbering.h"

#include <algorithm>
#include <map>
#include <set>

#include "logic/all_world/local_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/worldmap/local_data.h"

namespace logic::stage_data::info {

namespace {

using world::connection_data;

// Nodes depth-first in pre-order from in_root, each once.
std::vector<connection_data*> pre_order(connection_data* in_root) {
    std::vector<connection_data*> order;
    if (!in_root) return order;
    std::set<const connection_data*> visited;
    std::vector<connection_data*> stack{in_root};
    while (!stack.empty()) {
        connection_data* node = stack.back();
        stack.pop_back();
        // A node reachable by several paths can be on the stack more than once, so the check
        // belongs here and not at the push.
        if (!visited.insert(node).second) continue;
        order.push_back(node);
        const auto& next = node->next_vec();
        // Pushed in reverse so that the first successor is popped first: for successors A, B, all
        // that is newly reached through A comes before B.
        for (auto it = next.rbegin(); next.rend() != it; ++it) stack.push_back(*it);
    }
    return order;
}

}  // namespace

std::vector<stage_numbering::stage_level> stage_numbering::number_world(const world::data::world_data& in_world,
                                                                        std::int32_t in_levels_before) {
    std::vector<stage_level> out_levels;
    std::map<const connection_data*, std::int32_t> level_of;
    std::set<std::int32_t> taken;
    for (connection_data* node : pre_order(in_world.root_stage())) {
        const connection_data* first_prev = node->first_prev();
        auto prev_level = first_prev ? level_of.find(first_prev) : level_of.end();
        // With 10 levels before, the root gets 11 and its first successor 12. A stage whose first
        // predecessor has no level gets 10 + 2 + 1 = 13 if two are numbered by then.
        const std::int32_t level = level_of.end() != prev_level
                                       ? prev_level->second + 1
                                       : in_levels_before + static_cast<std::int32_t>(level_of.size()) + 1;
        // A second successor of that root would also get 12 and is dropped here, before it enters
        // level_of, so its own successors take the next free level.
        if (!taken.insert(level).second) continue;
        level_of[node] = level;
        out_levels.push_back({in_world.index(), node->index(), level});
    }
    return out_levels;
}

std::vector<stage_numbering::stage_level> stage_numbering::compute(const all_world::all_world_data& in_worlds,
                                                                   const world::local_data& in_world_table,
                                                                   const worldmap::local_data& in_positions) {
    std::vector<stage_level> levels;
    std::int32_t levels_before = 0;
    for (connection_data* world_node : pre_order(in_worlds.root_world())) {
        if (0 > world_node->index()) continue;
        const world::data::world_data* world =
            in_world_table.get_data_using_index(static_cast<std::uint32_t>(world_node->index()));
        if (!world || !in_positions.get_data_using_index(world_node->index())) continue;
        const std::vector<stage_level> numbered = number_world(*world, levels_before);
        levels.insert(levels.end(), numbered.begin(), numbered.end());
        // The count is also the highest level given, because a world's levels have no gaps: each
        // new one is at most one above those already taken.
        levels_before += static_cast<std::int32_t>(numbered.size());
    }
    return levels;
}

void stage_numbering::apply() {
    const auto levels = compute(all_world::local_data::getInstance().data(), world::local_data::getInstance(),
                                worldmap::local_data::getInstance());
    stage_info_manager& records = stage_info_manager::getInstance();
    for (const stage_level& entry : levels) {
        // Checked before the cast, since get_data would make a record for whatever index it is
        // handed.
        if (0 > entry.stage_index) continue;
        records.get_data(static_cast<std::uint32_t>(entry.stage_index))->set_level_info(entry.level, 0);
        records.set_last_level(static_cast<std::uint32_t>(entry.level));
    }
}

}  // namespace logic::stage_data::info
