/*
 * Loads the robot's clip and places it within the enemy.
 */
#include "obj/monster/robot.h"

#include "logic/enums.h"
#include "ui/util/gpu/util.h"

namespace obj::monster {

robot::robot(std::uint32_t in_type, const monster_data& in_data, std::uint32_t in_tile_x)
    : monster(in_type, in_data, in_tile_x) {}

void robot::init() { load(FILE, ARMATURE_NAME_ROBOT); }

double robot::place_clip(rt::display_object& in_clip) {
    ui::util::gpu::util::set_origin_scale(&in_clip, logic::enums::RESOLUTION_RATIO_NORMAL);
    in_clip.set_position(CLIP_X, CLIP_Y);
    if (auto clip = in_clip.self<rt::display_object>()) add_child(clip);
    // The height is read after scaling, so the scaled size counts: a clip 100 high gives -(76 +
    // 100) = -176, above the screen's top.
    return -(CLIP_Y + in_clip.height());
}

}  // namespace obj::monster
