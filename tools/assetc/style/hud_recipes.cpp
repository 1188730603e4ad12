/*
 * Draws the score star and the two layers of a progress gauge, each from a choice parameter and an
 * optional colour. Both functions derive the outline width from the picture size within fixed
 * limits, and both finish one special look early with a return before the common path.
 */
#include "recipes.h"

#include <algorithm>

namespace assetc::style {

void draw_star(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const std::string state = in_params.get_choice("state", {"filled", "empty", "glow"});
    bool filled = state == "filled";
    // Read in each state, though just the filled star uses it: empty replaces it and glow has its
    // own light.
    colour body = in_params.get_colour("color", "gold");
    double side = std::min(in_w, in_h);
    if (state == "glow") {
        // The light a landed star sends out: pale and soft-edged, with no
        // outline, so that it brightens whatever lies beneath as it fades.
        const colour light = palette("cream").lighter(0.4);
        const double outer = side / 2 * 0.96;
        const double cy = in_h / 2 + side * 0.04;
        constexpr int RINGS = 8;
        for (int i = 0; i < RINGS; ++i) {
            // The radii shrink from the full size to 0.65 of it. Eight layers of alpha 0.16 add up
            // where they overlap, from 0.16 at the rim to about 0.75 in the middle, which makes
            // the soft edge.
            const double r = outer * (1 - 0.05 * i);
            star_path(in_cr, in_w / 2, cy, r, r * 0.5);
            set_source(in_cr, light.with_alpha(0.16));
            cairo_fill(in_cr);
        }
        star_path(in_cr, in_w / 2, cy, outer * 0.55, outer * 0.28);
        set_source(in_cr, colour{1, 1, 1, 0.5});
        cairo_fill(in_cr);
        return;
    }
    soft_look look;
    // A side of 40 gives 2.8; sides below about 21 get 1.5 and sides above about 57 get 4.
    look.outline_width = std::clamp(side * 0.07, 1.5, 4.0);
    double outer = side / 2 - look.outline_width;
    double cy = in_h / 2 + side * 0.04;
    if (!filled) {
        // An empty star is a dimmed socket, so a row of stars reads as a score.
        body = palette("paper").darker(0.18);
        look.gloss_alpha = 0.12;
        look.has_outline_colour = true;
        look.outline_colour = palette("grey").darker(0.3);
    }
    paint_soft_shape(
        in_cr, [&](cairo_t* cr) { star_path(cr, in_w / 2, cy, outer, outer * 0.5); }, body, look);
}

void draw_gauge(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    bool frame = in_params.get_choice("part", {"fill", "frame"}) == "frame";
    double outline = std::clamp(in_h * 0.12, 1.5, 4.0);
    // Frame and fill use the same outline and inset, so their pills coincide when both pictures
    // have the same size. At a height of 20 the outline is 2.4, the inset 1.2 and the end radius
    // 8.8.
    double inset = outline / 2;
    soft_look look;
    look.outline_width = outline;
    if (frame) {
        // The trough: a dark recessed pill with a light rim the fill sits in.
        colour trough = in_params.get_colour("color", "brown");
        look.gradient = false;
        look.gloss_alpha = 0;
        look.has_outline_colour = true;
        look.outline_colour = palette("cream");
        paint_soft_shape(
            in_cr,
            [&](cairo_t* cr) {
                rounded_rect_path(cr, inset, inset, in_w - 2 * inset, in_h - 2 * inset, (in_h - 2 * inset) / 2);
            },
            trough.darker(0.35), look);
        cairo_set_line_width(in_cr, outline * 0.6);
        set_source(in_cr, palette("brown").darker(0.5));
        rounded_rect_path(in_cr, outline * 1.2, outline * 1.2, in_w - 2.4 * outline, in_h - 2.4 * outline,
                          (in_h - 2.4 * outline) / 2);
        cairo_stroke(in_cr);
        return;
    }
    // Both parts read the same key but with different defaults, hence one read in each branch.
    colour fill = in_params.get_colour("color", "orange");
    look.gloss_alpha = 0.5;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            rounded_rect_path(cr, inset, inset, in_w - 2 * inset, in_h - 2 * inset, (in_h - 2 * inset) / 2);
        },
        fill, look);
}

}
