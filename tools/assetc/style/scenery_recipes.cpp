/*
 * Draws one piece of scenery into a box of in_w × in_h with its top left corner at the origin.
 * draw_scenery() reads the kind, finds it in PARTS and hands the matching painter a resolved
 * colour, so the painters never touch the parameters. Grass, sky and road fill the whole box
 * directly with cairo; tree, hill and cloud go through paint_soft_shape() with a look from
 * scenery_look().
 */
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace assetc::style {
namespace {

// The outline grows with the given side but stays between 1.5 and 4 pixels: a side of 100 gives 3,
// one of 40 gives 1.5 and one of 200 gives 4.
soft_look scenery_look(double in_side) {
    soft_look look;
    look.outline_width = std::clamp(in_side * 0.03, 1.5, 4.0);
    return look;
}

// Tiles fill their whole cell and keep their marks off the edges, so they
// repeat without seams.
void draw_grass(cairo_t* in_cr, const colour& in_colour, double in_w, double in_h) {
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, in_h);
    colour top = in_colour.lighter(0.1), bottom = in_colour.darker(0.1);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(in_cr, fill);
    cairo_rectangle(in_cr, 0, 0, in_w, in_h);
    cairo_fill(in_cr);
    // The context holds its own reference to the pattern, so this one has to be released here.
    cairo_pattern_destroy(fill);

    // A 64 × 64 cell gives a step of 16, hence four columns and four rows of tufts; the lower
    // limit of 8 thins them out in tiny cells.
    double step = std::max(8.0, std::min(in_w, in_h) / 4);
    set_source(in_cr, in_colour.darker(0.3));
    cairo_set_line_width(in_cr, std::max(1.0, step * 0.1));
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    int columns = std::max(1, static_cast<int>(in_w / step)), rows = std::max(1, static_cast<int>(in_h / step));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Odd rows shift by a quarter column to break up the grid. In a 64 pixel cell the last
            // tuft then sits at x = 60 and its blade ends near 63, still inside.
            double x = (column + 0.5 + (row % 2) * 0.25) * in_w / columns;
            double y = (row + 0.7) * in_h / rows;
            cairo_move_to(in_cr, x - step * 0.18, y - step * 0.3);
            cairo_line_to(in_cr, x, y);
            cairo_line_to(in_cr, x + step * 0.18, y - step * 0.3);
        }
    }
    // The tufts gathered in the path are stroked together in one call.
    cairo_stroke(in_cr);
}

void draw_tree(cairo_t* in_cr, const colour& in_colour, double in_w, double in_h) {
    soft_look look = scenery_look(std::min(in_w, in_h));
    double cx = in_w / 2, lw = look.outline_width;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            // The trunk stops one outline width above the bottom, leaving room for its edge. It is
            // painted before the crown, which covers its top.
            rounded_rect_path(cr, cx - in_w * 0.09, in_h * 0.55, in_w * 0.18, in_h * 0.45 - lw, in_w * 0.05);
        },
        palette("wood"), look);
    soft_look crown = look;
    // The crown is made of overlapping circles; an outline laid over the fill would show their
    // arcs inside it.
    crown.outline_under = true;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            // The smaller of the two limits keeps the circles in the box. At 100 × 100 the outline
            // is 3 and r is 18.5, so the lowest circle ends at y = 73, well below the trunk's top
            // at 55.
            double r = std::min(in_w * 0.27, in_h * 0.2) - lw / 2;
            cairo_arc(cr, cx, in_h * 0.12 + r, r, 0, 2 * M_PI);
            // Without a new sub-path cairo would join the previous circle to the next arc with a
            // straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx - r * 0.95, in_h * 0.3 + r, r, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.95, in_h * 0.3 + r, r, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, in_h * 0.36 + r, r, 0, 2 * M_PI);
        },
        in_colour, crown);
}

void draw_hill(cairo_t* in_cr, const colour& in_colour, double in_w, double in_h) {
    soft_look look = scenery_look(std::min(in_w, in_h));
    double lw = look.outline_width;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            cairo_move_to(cr, lw / 2, in_h);
            // The control points lie at a tenth of the height, but the curve only approaches them:
            // its top is at 0.325 of in_h.
            cairo_curve_to(cr, in_w * 0.15, in_h * 0.1, in_w * 0.85, in_h * 0.1, in_w - lw / 2, in_h);
            cairo_close_path(cr);
        },
        in_colour, look);
}

void draw_cloud(cairo_t* in_cr, const colour& in_colour, double in_w, double in_h) {
    soft_look look = scenery_look(std::min(in_w, in_h));
    // A white cloud gets its edge from the sky colour, whatever colour the recipe gives the cloud
    // itself.
    look.has_outline_colour = true;
    look.outline_colour = palette("sky").darker(0.3);
    look.gloss_alpha = 0;
    look.outline_under = true;
    double lw = look.outline_width;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            double base = in_h * 0.78;
            // The height works out so that the bottom edge lies at 0.98 of in_h less the outline
            // width: y = 95 in a 100 pixel box.
            rounded_rect_path(cr, in_w * 0.08, in_h * 0.45, in_w * 0.84, base - in_h * 0.45 + in_h * 0.2 - lw,
                              in_h * 0.2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, in_w * 0.32, in_h * 0.55, std::min(in_w * 0.2, in_h * 0.3), 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, in_w * 0.58, in_h * 0.42, std::min(in_w * 0.25, in_h * 0.38), 0, 2 * M_PI);
        },
        in_colour, look);
}

void draw_sky(cairo_t* in_cr, const colour& in_colour, double in_w, double in_h) {
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, in_h);
    colour top = in_colour.darker(0.08), bottom = in_colour.lighter(0.7);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(in_cr, fill);
    cairo_rectangle(in_cr, 0, 0, in_w, in_h);
    cairo_fill(in_cr);
    cairo_pattern_destroy(fill);
}

void draw_road(cairo_t* in_cr, const colour& in_colour, double in_w, double in_h) {
    set_source(in_cr, in_colour);
    cairo_rectangle(in_cr, 0, 0, in_w, in_h);
    cairo_fill(in_cr);
    // Kerbs along the long edges; the tile repeats left to right.
    double kerb = std::max(2.0, in_h * 0.1);
    set_source(in_cr, in_colour.darker(0.35));
    cairo_rectangle(in_cr, 0, 0, in_w, kerb);
    cairo_rectangle(in_cr, 0, in_h - kerb, in_w, kerb);
    cairo_fill(in_cr);
    set_source(in_cr, in_colour.lighter(0.4));
    // A light line under the upper kerb only; with in_h = 100 the kerb is 10 thick and the line
    // covers y = 10 to 13.
    cairo_rectangle(in_cr, 0, kerb, in_w, std::max(1.0, kerb * 0.3));
    cairo_fill(in_cr);
    set_source(in_cr, in_colour.darker(0.15));
    int stones = std::max(1, static_cast<int>(in_w / std::max(8.0, in_h * 0.5)));
    for (int i = 0; i < stones; ++i) {
        // Stones sit at the middle of equal slots, so the spacing carries on across the left and
        // right seam: a 128 × 64 tile has four, at x = 16, 48, 80 and 112.
        double x = (i + 0.5) * in_w / stones;
        double y = in_h * (i % 2 == 0 ? 0.4 : 0.65);
        cairo_save(in_cr);
        cairo_translate(in_cr, x, y);
        cairo_scale(in_cr, 1.5, 1);
        cairo_arc(in_cr, 0, 0, std::max(1.0, in_h * 0.06), 0, 2 * M_PI);
        // The path keeps the stretched shape after the restore, so the fill still gives an
        // ellipse, and the next stone starts from an unscaled matrix.
        cairo_restore(in_cr);
        cairo_fill(in_cr);
    }
}

struct scenery_part {
    const char* name;
    const char* default_colour;
    void (*draw)(cairo_t*, const colour&, double, double);
};

// The names must match the choices in draw_scenery(): one missing here draws nothing, and one
// missing there is refused as an error.
constexpr scenery_part PARTS[] = {
    {"grass", "grass", draw_grass}, {"tree", "green", draw_tree}, {"hill", "grass", draw_hill},
    {"cloud", "white", draw_cloud}, {"sky", "sky", draw_sky},     {"road", "road", draw_road},
};

}

void draw_scenery(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    std::string kind = in_params.get_choice("kind", {"grass", "tree", "hill", "cloud", "sky", "road"});
    // An error recorded earlier also stops here, before anything is drawn.
    if (!in_params.ok()) return;
    for (const auto& part : PARTS) {
        // A bad "color" does not stop the drawing: get_colour() records the error and the part is
        // painted in its default colour, so the caller has to check ok() afterwards.
        if (kind == part.name) part.draw(in_cr, in_params.get_colour("color", part.default_colour), in_w, in_h);
    }
}

}
