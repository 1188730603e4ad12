/*
 * Draws the help marks, the robot's pieces and the rabbit's pieces with cairo, one piece per
 * picture. The three functions at the end are the way in: they read choices from the recipe
 * parameters and hand the picture size, with the part's name where one helper serves several
 * parts, to helpers in the unnamed namespace. Sizes are largely fractions of the picture, with
 * small fixed margins that leave room for outlines. The closing else of a part chain has no test
 * of its own, so it depends on the caller's choice list naming just one part that the chain leaves
 * over.
 */
#include "creature_parts.h"
#include "recipes.h"

#include <cmath>

namespace assetc::style {
namespace {

// The help marks' warm gold, brighter than any tile so the eye finds it.
colour mark_gold() { return palette("gold"); }

// The path runs clockwise from the shaft's upper left corner. Here shaft is half the shaft's
// thickness, measured from the middle line, and head is the arrowhead's length. In a 100 by 100
// picture the shaft spans y 28 to 72, the head starts at x 55 and the tip lies at x 97.
void draw_guide_arrow(cairo_t* in_cr, double in_w, double in_h) {
    // Pointing right; the skeleton turns it for the other directions.
    soft_look look;
    look.outline_width = 3;
    look.has_outline_colour = true;
    look.outline_colour = palette("orange").darker(0.35);
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            const double m = 3;
            const double shaft = in_h * 0.22;
            const double head = in_w * 0.45;
            cairo_move_to(cr, m, in_h / 2 - shaft);
            cairo_line_to(cr, in_w - head, in_h / 2 - shaft);
            cairo_line_to(cr, in_w - head, m);
            cairo_line_to(cr, in_w - m, in_h / 2);
            cairo_line_to(cr, in_w - head, in_h - m);
            cairo_line_to(cr, in_w - head, in_h / 2 + shaft);
            cairo_line_to(cr, m, in_h / 2 + shaft);
            cairo_close_path(cr);
        },
        mark_gold(), look);
}

void draw_guide_ring(cairo_t* in_cr, double in_w, double in_h) {
    // A dashed rounded frame round the guided tile.
    const double line = 5;
    // A stroke is centred on its path, so a 5 wide line inset by 5 paints from 2.5 to 7.5 units
    // inside the edge and is not cut off.
    rounded_rect_path(in_cr, line, line, in_w - 2 * line, in_h - 2 * line, in_w * 0.2);
    const double dashes[] = {14, 8};
    cairo_set_dash(in_cr, dashes, 2, 0);
    cairo_set_line_width(in_cr, line);
    set_source(in_cr, mark_gold());
    cairo_stroke(in_cr);
    // The dash pattern stays on the context after the stroke, so without this later strokes would
    // come out dashed too.
    cairo_set_dash(in_cr, nullptr, 0, 0);
}

void draw_highlight_glow(cairo_t* in_cr, double in_w, double in_h) {
    // A soft square glow that is brightest at its rim, leaving the tile readable.
    for (int i = 0; i < 6; ++i) {
        const double inset = 2 + i * 3;
        rounded_rect_path(in_cr, inset, inset, in_w - 2 * inset, in_h - 2 * inset, in_w * 0.22);
        cairo_set_line_width(in_cr, 4);
        set_source(in_cr, palette("butter").with_alpha(0.75 - i * 0.12));
        cairo_stroke(in_cr);
    }
    // The inner wash starts just past the last ring's path and needs a picture more than 36 units
    // wide and high to have an area.
    rounded_rect_path(in_cr, 18, 18, in_w - 36, in_h - 36, in_w * 0.16);
    set_source(in_cr, palette("cream").with_alpha(0.18));
    cairo_fill(in_cr);
}

void draw_spark_star(cairo_t* in_cr, double in_w, double in_h) {
    // Both radii come from the width; the height serves just to centre the star.
    star_path(in_cr, in_w / 2, in_h / 2, in_w / 2 - 1, in_w / 5);
    set_source(in_cr, palette("white"));
    // Keeps the path, so the gold line below follows the same star.
    cairo_fill_preserve(in_cr);
    cairo_set_line_width(in_cr, 1.5);
    set_source(in_cr, palette("gold"));
    cairo_stroke(in_cr);
    (void)in_h;
}

// The boss robot: steel blue with a brass trim and a red alarm lamp; hit
// shows a dented, startled look.
void draw_robot_piece(cairo_t* in_cr, const std::string& in_part, const std::string& in_state, double in_w,
                      double in_h) {
    const colour steel = palette("blue").darker(0.1);
    const colour brass = palette("gold");
    soft_look look = creature_look();
    look.outline_width = 3;
    const bool hit = "hit" == in_state;
    // A hit recolours body, head and arm through this one value. The face and the lamp choose
    // their own hit look below, while the foot and the brass parts stay as they are.
    const colour body = hit ? palette("coral").lighter(0.2) : steel;
    if ("body" == in_part) {
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, 3, 3, in_w - 6, in_h - 6, 18); }, body, look);
        // A brass belly plate with three rivets.
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, in_w * 0.2, in_h * 0.3, in_w * 0.6, in_h * 0.45, 10); },
            brass, look);
        for (int i = 0; i < 3; ++i) {
            // The rivets sit at 0.32, 0.50 and 0.68 of the width, centred on a plate that spans
            // 0.2 to 0.8.
            cairo_arc(in_cr, in_w * (0.32 + i * 0.18), in_h * 0.52, 4, 0, 2 * M_PI);
            set_source(in_cr, palette("dark_brown"));
            cairo_fill(in_cr);
        }
    } else if ("head" == in_part) {
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, 3, 3, in_w - 6, in_h - 6, 22); }, body, look);
        // A glass visor with the face behind it.
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, in_w * 0.12, in_h * 0.22, in_w * 0.76, in_h * 0.56, 16); },
            palette("sky").lighter(0.3), look);
        cairo_save(in_cr);
        // Moving before scaling keeps the shift in picture units. The width sets the scale on both
        // axes, so the face is not stretched; at 150 wide the scale is 1.
        cairo_translate(in_cr, in_w / 2, in_h / 2);
        cairo_scale(in_cr, in_w / 150, in_w / 150);
        draw_face(in_cr, hit ? "surprised" : "angry", 4, 1);
        cairo_restore(in_cr);
    } else if ("arm" == in_part) {
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, 3, 3, in_w - 6, in_h * 0.72, in_w * 0.4); }, body, look);
        // The hand is painted after the arm to cover its end: in a picture 100 high the arm stops
        // at y 75 and the hand spans 63 to 97.
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { ellipse_path(cr, in_w / 2, in_h * 0.8, in_w / 2 - 3, in_h * 0.17); }, brass,
            look);
    } else if ("lamp" == in_part) {
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { ellipse_path(cr, in_w / 2, in_h * 0.45, in_w / 2 - 3, in_h * 0.42); },
            hit ? palette("butter") : palette("red"), look);
    } else {  // "foot"
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { top_rounded_rect_path(cr, 3, 3, in_w - 6, in_h - 6, in_h * 0.45); },
            steel.darker(0.2), look);
    }
}

// Zizi the rabbit: snow white with pink inner ears and a round tail.
void draw_rabbit_piece(cairo_t* in_cr, const std::string& in_part, const std::string& in_mood, double in_w,
                       double in_h) {
    const colour fur = palette("white");
    const colour inner = palette("pink");
    soft_look look = creature_look();
    look.outline_width = 3;
    if ("ear" == in_part) {
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { ellipse_path(cr, in_w / 2, in_h / 2, in_w / 2 - 3, in_h / 2 - 3); }, fur, look);
        ellipse_path(in_cr, in_w / 2, in_h * 0.55, in_w * 0.22, in_h * 0.34);
        set_source(in_cr, inner);
        cairo_fill(in_cr);
    } else if ("head_front" == in_part || "head_back" == in_part) {
        // Front and back share one silhouette, so changing between them does not alter the head's
        // outline.
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { ellipse_path(cr, in_w / 2, in_h / 2, in_w / 2 - 3, in_h / 2 - 3); }, fur, look);
        if ("head_front" == in_part) {
            cairo_save(in_cr);
            cairo_translate(in_cr, in_w / 2, in_h / 2);
            cairo_scale(in_cr, in_w / 110, in_w / 110);
            draw_face(in_cr, in_mood, 6, 1);
            cairo_restore(in_cr);
        } else {
            // The back of the head: only a tuft.
            ellipse_path(in_cr, in_w / 2, in_h * 0.22, in_w * 0.12, in_h * 0.08);
            set_source(in_cr, palette("cream"));
            cairo_fill(in_cr);
        }
    } else if ("body" == in_part) {
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { ellipse_path(cr, in_w / 2, in_h / 2, in_w / 2 - 3, in_h / 2 - 3); }, fur, look);
        ellipse_path(in_cr, in_w / 2, in_h * 0.58, in_w * 0.28, in_h * 0.3);
        set_source(in_cr, palette("cream"));
        cairo_fill(in_cr);
    } else if ("tail" == in_part) {
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { ellipse_path(cr, in_w / 2, in_h / 2, in_w / 2 - 3, in_h / 2 - 3); },
            palette("cream"), look);
    } else if ("tear" == in_part) {
        // Both curves run between the tip at the top and the middle of the bottom, the second
        // mirroring the first. The tear is a flat fill with no outline.
        cairo_move_to(in_cr, in_w / 2, 2);
        cairo_curve_to(in_cr, in_w, in_h * 0.6, in_w * 0.8, in_h - 2, in_w / 2, in_h - 2);
        cairo_curve_to(in_cr, in_w * 0.2, in_h - 2, 0, in_h * 0.6, in_w / 2, 2);
        set_source(in_cr, palette("sky"));
        cairo_fill(in_cr);
    } else {  // "foot"
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { ellipse_path(cr, in_w / 2, in_h / 2, in_w / 2 - 3, in_h / 2 - 3); }, fur, look);
    }
}

}  // namespace

void draw_help_mark(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const std::string part = in_params.get_choice("part", {"arrow", "ring", "glow", "spark"});
    if ("arrow" == part) draw_guide_arrow(in_cr, in_w, in_h);
    else if ("ring" == part) draw_guide_ring(in_cr, in_w, in_h);
    else if ("glow" == part) draw_highlight_glow(in_cr, in_w, in_h);
    else draw_spark_star(in_cr, in_w, in_h);
}

void draw_robot_part(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    // A part added here also needs its own branch in draw_robot_piece, or it would be drawn as a
    // foot.
    const std::string part = in_params.get_choice("part", {"body", "head", "arm", "lamp", "foot"});
    const std::string state = in_params.get_choice("state", {"normal", "hit"});
    draw_robot_piece(in_cr, part, state, in_w, in_h);
}

void draw_rabbit_part(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const std::string part = in_params.get_choice("part", {"head_front", "head_back", "ear", "body", "tail", "foot",
                                                           "tear"});
    // The mood is read for whichever part is asked for, but it changes the picture just for
    // head_front, where it is passed on as the face to draw.
    const std::string mood = in_params.get_choice("mood", {"happy", "normal", "sad", "surprised", "sleep"});
    draw_rabbit_piece(in_cr, part, mood, in_w, in_h);
}

}  // namespace assetc::style
