#pragma once
// Where on the world screen a figure a story brings may stand: between the
// HUD's side controls, so that no icon is drawn over it.
namespace rt {
class display_object;
}
namespace stages::world {
class stage_world;
}

namespace stages::world::state::tutorial {

// A stretch of the screen's width, in the world screen's space.
struct span {
    double left;
    double right;
};

// The width left between the side controls: the dress room, ranking and
// event buttons on the left, the survival and ticket icons on the right.
span clear_of_side_hud(const stages::world::stage_world& in_owner);

// The x, in its parent's space, at which in_mover holds in_body (itself or
// a part of it) inside in_free: in_x itself when the body fits there, else
// the nearest x that keeps it in, or the span's middle for a body wider
// than the span.
double x_inside(const rt::display_object& in_body, const rt::display_object& in_mover, double in_x, span in_free,
                const stages::world::stage_world& in_space);

}  // namespace stages::world::state::tutorial
