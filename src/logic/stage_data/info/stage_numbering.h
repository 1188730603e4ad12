#pragma once
// Gives every stage on the world map its global stage level, the number
// the server, the rewards and the friends' progress name it by. The worlds
// are taken depth-first from the root world; within a world the stages
// depth-first from its root stage, and a stage gets the next level after
// its first predecessor's, or the next free one of the world when that
// predecessor has none; a stage whose level is already taken in its world
// (a side branch) gets none. Levels run on from world to world. A world
// without a row or without map positions numbers nothing.
//
// The same numbers the map's buttons show, worked out as soon as the
// tables are in, so that stored results, server copies and uploads never
// meet an unnumbered stage. Walks keep visited sets: a circle in the data
// cannot make them run for ever.
#include <cstdint>
#include <vector>

namespace logic::all_world {
class all_world_data;
}
namespace logic::world {
class local_data;
}
namespace logic::world::data {
class world_data;
}
namespace logic::worldmap {
class local_data;
}

namespace logic::stage_data::info {

class stage_numbering {
public:
    struct stage_level {
        std::int32_t world_index;
        std::int32_t stage_index;
        std::int32_t level;
    };

    // The numbered stages in the order their levels were given.
    static std::vector<stage_level> compute(const all_world::all_world_data& in_worlds,
                                            const world::local_data& in_world_table,
                                            const worldmap::local_data& in_positions);
    // One world's stages numbered from in_levels_before + 1 on, in the
    // order their levels are given (the world map's buttons follow it).
    static std::vector<stage_level> number_world(const world::data::world_data& in_world,
                                                 std::int32_t in_levels_before);
    // Numbers the stages of the loaded tables into the progress records
    // (depth 0) and raises the highest level given.
    static void apply();
};

}  // namespace logic::stage_data::info
