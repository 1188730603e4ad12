/*
 * Hands the robot's file, armature and box to the base constructor.
 */
#include "obj/boss/boss1.h"

#include "obj/boss/boss_enum.h"

namespace obj::boss {

boss1::boss1(std::uint32_t in_col) : boss(boss_enum::TYPE_1, in_col, FILE, ARMATURE_NAME, 1, 2) {}

}  // namespace obj::boss
