#pragma once
// The one boss there is: a big robot, one cell wide and two high.
#include "obj/boss/boss.h"

namespace obj::boss {

class boss1 : public boss {
public:
    static constexpr const char* FILE = "skeleton_anim/monster/robot.pack";
    static constexpr const char* ARMATURE_NAME = "robert";

    explicit boss1(std::uint32_t in_col);
};

}  // namespace obj::boss
