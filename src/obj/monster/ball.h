#pragma once
// The ball: a round enemy that rolls down its column from just above the
// screen, at its own speed from the start.
#include "obj/monster/monster.h"

namespace obj::monster {

class ball : public monster {
public:
    static constexpr const char* ARMATURE_NAME = "ball";
    static constexpr const char* FILE = "skeleton_anim/monster/ball.pack";

    ball(std::uint32_t in_type, const monster_data& in_data, std::uint32_t in_tile_x);

protected:
    void init() override;
    double place_clip(rt::display_object& in_clip) override;
};

}  // namespace obj::monster
