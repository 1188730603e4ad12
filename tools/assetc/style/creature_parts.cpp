/*
 * Supplies the shared pieces from which creatures are built: the scaled grid, the ground shadow
 * with its pose transform, corner rounding and the face. Entering the grid saves the context and
 * standing on the ground then changes the transform without a save of its own, so they belong in
 * that order, with one restore by the caller after the last part is drawn. The face is placed in
 * grid units and is meant to be drawn over a finished body, since it paints straight onto what is
 * there.
 */
#include "creature_parts.h"

#include <algorithm>
#include <cmath>

namespace assetc::style {
namespace {

// The ellipse is a unit circle under a temporary scale; cairo's path survives the restore, so the
// fill comes afterwards. Eyes less than 3 units high in radius get no shine, as it would crowd a
// nearly shut eye.
void dot_eye(cairo_t* in_cr, double in_x, double in_y, double in_rx, double in_ry) {
    cairo_save(in_cr);
    cairo_translate(in_cr, in_x, in_y);
    cairo_scale(in_cr, in_rx, in_ry);
    cairo_arc(in_cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(in_cr);
    set_source(in_cr, palette("black"));
    cairo_fill(in_cr);
    if (in_ry < 3) return;
    // The shine is what makes the eyes look alive at small sizes.
    set_source(in_cr, palette("white"));
    cairo_arc(in_cr, in_x + in_rx * 0.3, in_y - in_ry * 0.35, std::min(in_rx, in_ry) * 0.38, 0, 2 * M_PI);
    cairo_fill(in_cr);
}

// Strokes and consumes the current path, so a shape that also needs a filling must use
// cairo_fill_preserve before calling this.
void line_stroke(cairo_t* in_cr, double in_width) {
    set_source(in_cr, palette("black"));
    cairo_set_line_width(in_cr, in_width);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(in_cr);
}

}  // namespace

// Each corner becomes an arc centred on the corner's bisector, and cairo_arc itself draws the
// straight edge from the previous arc. Neighbouring points must differ and no corner may be
// perfectly straight, or a division by zero follows. The edges must also be long enough for the
// roundings at both ends.
void rounded_polygon(cairo_t* in_cr, const std::vector<point>& in_points, double in_radius) {
    const size_t n = in_points.size();
    cairo_new_sub_path(in_cr);
    for (size_t i = 0; i < n; ++i) {
        point p = in_points[i], a = in_points[(i + n - 1) % n], b = in_points[(i + 1) % n];
        double ux = a.x - p.x, uy = a.y - p.y, vx = b.x - p.x, vy = b.y - p.y;
        double ul = std::hypot(ux, uy), vl = std::hypot(vx, vy);
        ux /= ul, uy /= ul, vx /= vl, vy /= vl;
        double half = std::acos(std::clamp(ux * vx + uy * vy, -1.0, 1.0)) / 2;
        // Distance from corner to arc centre; t below is the distance along each edge to where the
        // arc touches. A right angle with radius 10 gives a reach of about 14.1 and a t of 10.
        double reach = in_radius / std::sin(half);
        double bx = ux + vx, by = uy + vy, bl = std::hypot(bx, by);
        double cx = p.x + bx / bl * reach, cy = p.y + by / bl * reach;
        double t = in_radius / std::tan(half);
        double a1 = std::atan2(p.y + uy * t - cy, p.x + ux * t - cx);
        double a2 = std::atan2(p.y + vy * t - cy, p.x + vx * t - cx);
        // The arc must run with growing angles, but atan2 jumps at half a turn: from 170° to -100°
        // becomes 170° to 260°, a sweep of 90°.
        if (a2 < a1) a2 += 2 * M_PI;
        cairo_arc(in_cr, cx, cy, in_radius, a1, a2);
    }
    cairo_close_path(in_cr);
}

void enter_creature_grid(cairo_t* in_cr, double in_w, double in_h) {
    // The shorter side sets one scale for both axes, so a creature is never stretched: a 54 × 80
    // cell gives 0.45, and a 5-unit line comes out 2.25 wide.
    const double side = std::min(in_w, in_h);
    cairo_save(in_cr);
    cairo_translate(in_cr, in_w / 2, in_h / 2);
    cairo_scale(in_cr, side / CREATURE_GRID, side / CREATURE_GRID);
}

void stand_on_ground(cairo_t* in_cr, double in_squash_x, double in_squash_y, double in_lift) {
    set_source(in_cr, palette("shadow").with_alpha(0.18));
    cairo_save(in_cr);
    cairo_translate(in_cr, 0, CREATURE_GROUND + 3);
    // The shadow narrows as the body rises: a lift of 5 takes an eighth off its width. The lift
    // must stay below 40, where the width would reach zero.
    cairo_scale(in_cr, in_squash_x * (1 - in_lift / 40), 0.22);
    cairo_arc(in_cr, 0, 0, 36, 0, 2 * M_PI);
    cairo_restore(in_cr);
    cairo_fill(in_cr);

    // Scales about the feet: a point at CREATURE_GROUND lands at CREATURE_GROUND - in_lift
    // whatever the squash. The transform stays in force for the drawing that follows.
    cairo_translate(in_cr, 0, CREATURE_GROUND - in_lift);
    cairo_scale(in_cr, in_squash_x, in_squash_y);
    cairo_translate(in_cr, 0, -CREATURE_GROUND);
}

soft_look creature_look() {
    soft_look look;
    look.outline_width = CREATURE_LINE;
    return look;
}

void draw_face(cairo_t* in_cr, const std::string& in_mood, double in_face_y, double in_open) {
    const double ex = 14, ey = in_face_y - 4;
    set_source(in_cr, palette("pink").with_alpha(0.55));
    for (double side : {-1.0, 1.0}) {
        cairo_save(in_cr);
        cairo_translate(in_cr, side * 25, in_face_y + 8);
        cairo_scale(in_cr, 1.4, 0.9);
        cairo_arc(in_cr, 0, 0, 6, 0, 2 * M_PI);
        cairo_restore(in_cr);
        cairo_fill(in_cr);
    }

    // These moods draw the eyes as fixed arcs and ignore in_open, so a blink doesn't change them.
    bool closed = in_mood == "happy" || in_mood == "sleep";
    for (double side : {-1.0, 1.0}) {
        double x = side * ex;
        if (closed) {
            // Happy eyes arch up (^ ^), sleeping eyes hang down (u u).
            if (in_mood == "happy")
                cairo_arc(in_cr, x, ey + 3, 6.5, M_PI + 0.3, 2 * M_PI - 0.3);
            else
                cairo_arc(in_cr, x, ey - 2, 6.5, 0.3, M_PI - 0.3);
            // Stroked once per eye, because a second cairo_arc on the same path would be joined to
            // the first by a line.
            line_stroke(in_cr, 4);
        } else if (in_mood == "surprised") {
            set_source(in_cr, palette("white"));
            cairo_arc(in_cr, x, ey, 9, 0, 2 * M_PI);
            cairo_fill_preserve(in_cr);
            line_stroke(in_cr, 2.5);
            dot_eye(in_cr, x, ey, 5, 5 * in_open);
        } else {
            // The floor leaves a shut eye as a sliver with a radius of 0.96; a zero scale would
            // put the cairo context into an error state.
            dot_eye(in_cr, x, ey, 6, 8 * std::max(0.12, in_open));
        }
    }

    if (in_mood == "sad" || in_mood == "angry") {
        // Brows carry the mood: outer ends low for sad, inner ends low for angry.
        double inner = in_mood == "angry" ? 6 : -4;
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(in_cr, side * (ex - 8), ey - 12 + inner);
            cairo_line_to(in_cr, side * (ex + 8), ey - 12 - inner);
        }
        line_stroke(in_cr, 3.5);
    }

    double my = in_face_y + 10;
    if (in_mood == "happy") {
        cairo_move_to(in_cr, -10, my - 2);
        cairo_curve_to(in_cr, -8, my + 12, 8, my + 12, 10, my - 2);
        cairo_close_path(in_cr);
        set_source(in_cr, palette("red").darker(0.3));
        cairo_fill_preserve(in_cr);
        line_stroke(in_cr, 3);
    } else if (in_mood == "surprised") {
        cairo_save(in_cr);
        cairo_translate(in_cr, 0, my + 2);
        cairo_scale(in_cr, 0.8, 1);
        cairo_arc(in_cr, 0, 0, 6, 0, 2 * M_PI);
        cairo_restore(in_cr);
        set_source(in_cr, palette("red").darker(0.4));
        cairo_fill_preserve(in_cr);
        line_stroke(in_cr, 3);
    } else if (in_mood == "sad") {
        cairo_arc(in_cr, 0, my + 8, 7, M_PI + 0.5, 2 * M_PI - 0.5);
        line_stroke(in_cr, 3.5);
    } else if (in_mood == "angry") {
        cairo_move_to(in_cr, -8, my + 3);
        cairo_line_to(in_cr, -3, my);
        cairo_line_to(in_cr, 3, my + 3);
        cairo_line_to(in_cr, 8, my);
        line_stroke(in_cr, 3.5);
    } else if (in_mood == "sleep") {
        cairo_arc(in_cr, 0, my + 1, 3, 0, 2 * M_PI);
        line_stroke(in_cr, 3);
    } else {
        cairo_arc(in_cr, 0, my - 4, 7, 0.5, M_PI - 0.5);
        line_stroke(in_cr, 3.5);
    }
}

}  // namespace assetc::style
