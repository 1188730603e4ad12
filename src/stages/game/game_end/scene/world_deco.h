#pragma once
// Which decorations stand beside the road of the end scene in each world,
// and where.
#include <cstdint>
#include <vector>

namespace stages::game::game_end::scene {

class world_deco {
public:
    struct placed {
        const char* file;
        const char* armature;
        double x;
        double y;
        double scale;
        // A bone and the part it shows instead of its own; "" for none.
        const char* bone;
        const char* texture;
    };

    // Worlds without a set of their own get the soul lights of world 2.
    static std::vector<placed> of_world(std::uint32_t in_world_level);
};

}  // namespace stages::game::game_end::scene
