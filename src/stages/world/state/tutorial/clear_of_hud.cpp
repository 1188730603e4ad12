/*
 * Measures the room between the side controls and fits a figure into it. Both functions compare
 * bounds in the world screen's space, so controls and figures may have different parents. x_inside
 * takes the span from clear_of_side_hud and gives its answer back in the moving object's own
 * parent space.
 */
#include "stages/world/state/tutorial/clear_of_hud.h"

#include <algorithm>

#include "logic/enums.h"
#include "stages/world/hud/dress_room_btn.h"
#include "stages/world/hud/event_btn.h"
#include "stages/world/hud/icon_abstract.h"
#include "stages/world/hud/ranking_btn.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/stage_world.h"

namespace stages::world::state::tutorial {

span clear_of_side_hud(const stages::world::stage_world& in_owner) {
    span free{0, logic::enums::WIDTH};
    const rt::display_object* left_side[] = {in_owner.btn_dress_room(), in_owner.btn_ranking(), in_owner.btn_event()};
    const rt::display_object* right_side[] = {in_owner.icon_survival_mode(), in_owner.icon_ticket_shop()};
    // The control reaching furthest in decides: right edges at 90, 110 and 100 give a left limit
    // of 110. Missing controls are skipped, and with none the span is the full width.
    for (const auto* each : left_side)
        if (each) free.left = std::max(free.left, each->bounds_in(&in_owner).right());
    for (const auto* each : right_side)
        if (each) free.right = std::min(free.right, each->bounds_in(&in_owner).x);
    return free;
}

double x_inside(const rt::display_object& in_body, const rt::display_object& in_mover, double in_x, span in_free,
                const stages::world::stage_world& in_space) {
    const rt::display_object* parent = in_mover.parent();
    const double scale = parent ? parent->transformation_to(&in_space).a : 1;
    // A scale of 0 could not be divided by below, and a negative one would mirror the sides.
    if (scale <= 0) return in_x;
    const rt::rect body = in_body.bounds_in(&in_space);
    // Where the body's left edge would be with the mover at in_x.
    const double left = body.x + (in_x - in_mover.x()) * scale;
    // The width test also keeps std::clamp's bounds in order, as it needs low <= high.
    const double kept = body.width > in_free.right - in_free.left
                            ? (in_free.left + in_free.right - body.width) / 2
                            : std::clamp(left, in_free.left, in_free.right - body.width);
    // Turns the screen shift back into parent units. With scale 2, a body at 100 of width 80, the
    // mover at 40, in_x 60 and a span of 0 to 200, left is 140, kept is 120, and the result is 60
    // - 20 / 2 = 50.
    return in_x + (kept - left) / scale;
}

}  // namespace stages::world::state::tutorial
