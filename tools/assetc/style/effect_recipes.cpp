#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace assetc::style {

// A particle's picture is tinted by its emitter, so it is drawn pale: a soft
// round glow that fades to nothing at the edge, with the four-pointed glint
// the board's sparkles have at its heart.
void draw_spark(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const colour body = in_params.get_colour("color", "cream");
    const double cx = in_w / 2, cy = in_h / 2;
    const double radius = std::min(in_w, in_h) / 2;

    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, body.r, body.g, body.b, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, body.r, body.g, body.b, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, body.r, body.g, body.b, 0);
    cairo_set_source(in_cr, glow);
    cairo_arc(in_cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(in_cr);
    cairo_pattern_destroy(glow);

    const double arm = radius * 0.9, pinch = radius * 0.12;
    cairo_move_to(in_cr, cx, cy - arm);
    cairo_curve_to(in_cr, cx + pinch, cy - pinch, cx + pinch, cy - pinch, cx + arm, cy);
    cairo_curve_to(in_cr, cx + pinch, cy + pinch, cx + pinch, cy + pinch, cx, cy + arm);
    cairo_curve_to(in_cr, cx - pinch, cy + pinch, cx - pinch, cy + pinch, cx - arm, cy);
    cairo_curve_to(in_cr, cx - pinch, cy - pinch, cx - pinch, cy - pinch, cx, cy - arm);
    cairo_close_path(in_cr);
    set_source(in_cr, body.lighter(0.6));
    cairo_fill(in_cr);
}

}
