/*
 * Paints the enemies and their warning signs, one kind per call. draw_monster reads the kind and
 * frame and passes them to one painter. Ball, robot and sickle work in the creature grid, centred
 * on the origin; enter_creature_grid opens it, and the cairo_restore at the end of each painter
 * has to match the state saved there. The warning band and the danger mark work straight in
 * texture pixels, with sizes taken as fractions of the width and height.
 */
#include "creature_parts.h"
#include "recipes.h"

#include <cmath>

namespace assetc::style {
namespace {

// The enemies share the creatures' soft outline and face, in cold steel and
// angry red so that they never read as a tile the player should match.
void paint_ball(cairo_t* in_cr, double in_w, double in_h, double in_spin) {
    const colour shell = palette("dark_grey");
    const colour spikes = palette("red");
    soft_look look = creature_look();
    enter_creature_grid(in_cr, in_w, in_h);
    cairo_rotate(in_cr, in_spin);
    // Eight stubby spikes round the shell, under it.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        paint_soft_shape(
            in_cr,
            [a](cairo_t* cr) {
                // The spike's foot at radius 40 lies under the shell of radius 44, painted later,
                // so no gap shows. The tip at 56 stands out by 12.
                cairo_move_to(cr, std::cos(a - 0.22) * 40, std::sin(a - 0.22) * 40);
                cairo_line_to(cr, std::cos(a) * 56, std::sin(a) * 56);
                cairo_line_to(cr, std::cos(a + 0.22) * 40, std::sin(a + 0.22) * 40);
                cairo_close_path(cr);
            },
            spikes, look);
    }
    // Undoes the spin before the shell and face are drawn, so the spikes turn while the face stays
    // upright.
    cairo_rotate(in_cr, -in_spin);
    paint_soft_shape(in_cr, [](cairo_t* cr) { ellipse_path(cr, 0, 0, 44, 44); }, shell, look);
    draw_face(in_cr, "angry", -2, 1);
    cairo_restore(in_cr);
}

void paint_robot(cairo_t* in_cr, double in_w, double in_h, int in_frame) {
    const colour tin = palette("blue");
    const colour steel = palette("grey");
    const colour lamp = palette("red");
    soft_look look = creature_look();
    enter_creature_grid(in_cr, in_w, in_h);
    // Even frames give 6 and odd ones -6, so the walk has two poses and frame 2 looks like frame
    // 0.
    const double swing = (in_frame % 2 == 0 ? 1 : -1) * 6;
    // Legs, arms, then the body and head over them.
    for (const double side : {-1.0, 1.0}) {
        // Arms and legs move against each other: in frame 0 the right leg drops by 1.8 while the
        // right arm rises by 6, and the left side does the opposite.
        paint_soft_shape(in_cr, [side, swing](cairo_t* cr) {
            rounded_rect_path(cr, side * 18 - 8, 26 + side * swing * 0.3, 16, 28, 5);
        }, steel, look);
        paint_soft_shape(in_cr, [side, swing](cairo_t* cr) {
            rounded_rect_path(cr, side * 44 - 7, -6 - side * swing, 14, 34, 6);
        }, steel, look);
    }
    paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, -36, -18, 72, 50, 12); }, tin, look);
    // The head ends at y -16 and the body starts at -18, so they overlap by 2 and stay joined.
    paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, -30, -56, 60, 40, 12); }, tin.lighter(0.1), look);
    // The antenna with its warning lamp.
    cairo_move_to(in_cr, 0, -56);
    cairo_line_to(in_cr, 0, -66);
    set_source(in_cr, palette("black"));
    cairo_set_line_width(in_cr, 4);
    cairo_stroke(in_cr);
    // The lamp reaches down to y -61 and is painted last, covering the antenna's tip at -66.
    paint_soft_shape(in_cr, [](cairo_t* cr) { ellipse_path(cr, 0, -68, 7, 7); }, lamp, look);
    // A grille on the chest.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(in_cr, -16, -4 + i * 10);
        cairo_line_to(in_cr, 16, -4 + i * 10);
    }
    set_source(in_cr, tin.darker(0.35));
    cairo_set_line_width(in_cr, 3);
    cairo_stroke(in_cr);
    // -36 is the middle of the head, which spans y -56 to -16.
    draw_face(in_cr, "angry", -36, 1);
    cairo_restore(in_cr);
}

void paint_sickle(cairo_t* in_cr, double in_w, double in_h) {
    const colour blade = palette("grey").lighter(0.35);
    const colour handle = palette("brown");
    soft_look look = creature_look();
    enter_creature_grid(in_cr, in_w, in_h);
    // The handle rising from the bottom left, the blade curling over the top.
    paint_soft_shape(in_cr, [](cairo_t* cr) {
        cairo_move_to(cr, -44, 50);
        cairo_line_to(cr, -32, 56);
        cairo_line_to(cr, 6, -14);
        cairo_line_to(cr, -6, -20);
        cairo_close_path(cr);
    }, handle, look);
    paint_soft_shape(in_cr, [](cairo_t* cr) {
        // The blade's foot, from (-8, -22) to (6, -12), spans the handle's upper end and hides it,
        // so the handle must be painted first.
        cairo_move_to(cr, -8, -22);
        cairo_curve_to(cr, 0, -62, 52, -60, 54, -10);
        cairo_curve_to(cr, 42, -38, 14, -40, 6, -12);
        cairo_close_path(cr);
    }, blade, look);
    // A mean glint on the blade.
    cairo_move_to(in_cr, 14, -42);
    cairo_curve_to(in_cr, 26, -48, 40, -42, 46, -26);
    set_source(in_cr, palette("white"));
    cairo_set_line_width(in_cr, 3);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(in_cr);
    cairo_restore(in_cr);
}

// The warning band over a column: a soft red stripe fading towards its
// foot, with warning chevrons.
void paint_region(cairo_t* in_cr, double in_w, double in_h, const colour& in_colour) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, in_h);
    cairo_pattern_add_color_stop_rgba(fade, 0, in_colour.r, in_colour.g, in_colour.b, 0.75);
    cairo_pattern_add_color_stop_rgba(fade, 1, in_colour.r, in_colour.g, in_colour.b, 0.15);
    rounded_rect_path(in_cr, 3, 0, in_w - 6, in_h - 3, in_w * 0.18);
    cairo_set_source(in_cr, fade);
    // Keeps the path so that the outline below follows the very same shape.
    cairo_fill_preserve(in_cr);
    cairo_pattern_destroy(fade);
    set_source(in_cr, in_colour.darker(0.2));
    cairo_set_line_width(in_cr, 3);
    cairo_stroke(in_cr);
    for (int i = 0; i < 3; ++i) {
        // On a 200 px high band the chevrons start at 136, 152 and 168, and each dips 9 px to its
        // point.
        const double y = in_h * (0.68 + i * 0.08);
        cairo_move_to(in_cr, in_w * 0.25, y);
        cairo_line_to(in_cr, in_w * 0.5, y + in_h * 0.045);
        cairo_line_to(in_cr, in_w * 0.75, y);
    }
    // All three chevrons share one stroke, so the see-through white is laid down once even where
    // thick lines overlap.
    set_source(in_cr, palette("white").with_alpha(0.8));
    cairo_set_line_width(in_cr, in_w * 0.07);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(in_cr);
}

// The sickle's danger mark: a warning triangle with an exclamation mark.
void paint_danger_mark(cairo_t* in_cr, double in_w, double in_h) {
    soft_look look;
    // A mark 60 px wide gets an outline of 3; at 30 px the share would be 1.5, so the floor of 2
    // applies.
    look.outline_width = std::max(2.0, in_w * 0.05);
    paint_soft_shape(in_cr, [in_w, in_h](cairo_t* cr) {
        cairo_move_to(cr, in_w / 2, in_h * 0.06);
        cairo_line_to(cr, in_w * 0.95, in_h * 0.9);
        cairo_line_to(cr, in_w * 0.05, in_h * 0.9);
        cairo_close_path(cr);
    }, palette("gold"), look);
    set_source(in_cr, palette("black"));
    cairo_set_line_width(in_cr, in_w * 0.11);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(in_cr, in_w / 2, in_h * 0.34);
    cairo_line_to(in_cr, in_w / 2, in_h * 0.6);
    cairo_stroke(in_cr);
    // At 100 x 100 the bar's round end stops at y 65.5 and the dot starts at 70, leaving a gap.
    // cairo_stroke has emptied the path, so no line joins the two.
    cairo_arc(in_cr, in_w / 2, in_h * 0.76, in_w * 0.06, 0, 2 * M_PI);
    cairo_fill(in_cr);
}

}  // namespace

void draw_monster(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const std::string kind = in_params.get_choice("kind", {"ball", "robot", "sickle", "region", "danger"});
    const int frame = in_params.get_int("frame", 0, 0, 3);
    // Each frame turns the ball by pi / 16. Four frames make pi / 4, the distance between two
    // spikes, so the step from frame 3 back to 0 looks like any other.
    if ("ball" == kind) paint_ball(in_cr, in_w, in_h, frame * M_PI / 16);
    else if ("robot" == kind) paint_robot(in_cr, in_w, in_h, frame);
    else if ("sickle" == kind) paint_sickle(in_cr, in_w, in_h);
    else if ("region" == kind) paint_region(in_cr, in_w, in_h, in_params.get_colour("color", "red"));
    else if ("danger" == kind) paint_danger_mark(in_cr, in_w, in_h);
}

}  // namespace assetc::style
