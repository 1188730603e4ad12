/*
 * Supplies the ball's figure and entry position to the loading sequence in monster.
 */
#include "obj/monster/ball.h"

#include "logic/enums.h"
#include "ui/util/gpu/util.h"

namespace obj::monster {

ball::ball(std::uint32_t in_type, const monster_data& in_data, std::uint32_t in_tile_x)
    : monster(in_type, in_data, in_tile_x) {}

void ball::init() { load(FILE, ARMATURE_NAME); }

double ball::place_clip(rt::display_object& in_clip) {
    ui::util::gpu::util::set_origin_scale(&in_clip, logic::enums::RESOLUTION_RATIO_NORMAL);
    in_clip.set_position(in_clip.width() / 2, in_clip.height() / 2);
    if (auto clip = in_clip.self<rt::display_object>()) add_child(clip);
    // For a clip 100 high, its origin sits at y 50 in the view and the view starts at -50, so that
    // origin enters at y 0.
    return -(in_clip.height() / 2);
}

}  // namespace obj::monster
