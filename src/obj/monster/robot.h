#pragma once
// The robot: a walking enemy that comes down its column from above the
// screen, at its own speed from the start.
#include "obj/monster/monster.h"

namespace obj::monster {

class robot : public monster {
public:
    static constexpr const char* ARMATURE_NAME_ROBOT = "robot";
    static constexpr const char* FILE = "skeleton_anim/monster/robot.pack";
    static constexpr double CLIP_X = 69;
    static constexpr double CLIP_Y = 76;

    robot(std::uint32_t in_type, const monster_data& in_data, std::uint32_t in_tile_x);

protected:
    void init() override;
    double place_clip(rt::display_object& in_clip) override;
};

}  // namespace obj::monster
