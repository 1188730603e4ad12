#include "recipes.h"

#include <cmath>

namespace assetc::style {
namespace {

colour hex(unsigned in_rgb) {
    return {((in_rgb >> 16) & 0xFF) / 255.0, ((in_rgb >> 8) & 0xFF) / 255.0, (in_rgb & 0xFF) / 255.0, 1};
}

}  // namespace

// The chaser of the story pictures seen on the board: the big purple beast
// with stubby horns and a toothy grin, hunched and looking up to the right
// where the heroine runs. It has no eyes of its own: the game lays its
// glowing eye pairs over the dark hollows left for them.
void draw_chaser_body(cairo_t* in_cr, recipe_params& /*in_params*/, double in_w, double in_h) {
    const colour fur = hex(0x8E5FD6);
    const colour belly = hex(0xC9B6F0);
    const colour shade = hex(0x2B1B3A);
    soft_look look;
    look.outline_width = 2.4;
    cairo_save(in_cr);
    cairo_scale(in_cr, in_w / 160, in_h / 160);
    // Horns first, so the head covers their roots.
    const double horns[][2] = {{92, 18}, {132, 10}};
    for (const auto& horn : horns)
        paint_soft_shape(
            in_cr,
            [&](cairo_t* cr) {
                cairo_move_to(cr, horn[0] - 8, horn[1] + 14);
                cairo_curve_to(cr, horn[0] - 4, horn[1] - 2, horn[0] + 4, horn[1] - 8, horn[0] + 10, horn[1] - 6);
                cairo_curve_to(cr, horn[0] + 8, horn[1] + 2, horn[0] + 6, horn[1] + 8, horn[0] + 6, horn[1] + 16);
                cairo_close_path(cr);
            },
            palette("butter"), look);
    // The hunched body rising to the head at the top right, ending below
    // in a ghostly hem of three round lobes: a whole figure wherever it
    // shows (behind the opening's mission card it rises wholly into view),
    // never a body cut off or fading out into a pale slab.
    paint_soft_shape(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, 10, 136);
            cairo_curve_to(cr, 4, 100, 40, 50, 84, 26);
            cairo_curve_to(cr, 110, 8, 150, 10, 156, 40);
            cairo_curve_to(cr, 160, 70, 152, 104, 150, 136);
            cairo_curve_to(cr, 150, 150, 128, 155, 118, 146);
            cairo_curve_to(cr, 108, 156, 88, 156, 80, 146);
            cairo_curve_to(cr, 72, 156, 50, 156, 42, 146);
            cairo_curve_to(cr, 30, 155, 10, 150, 10, 136);
            cairo_close_path(cr);
        },
        fur, look);
    // Tufts on the crown and the pale belly.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(in_cr, 104 + i * 14, 20 - i * 2, 7, 0, 2 * M_PI);
        set_source(in_cr, fur.lighter(0.12));
        cairo_fill(in_cr);
    }
    paint_soft_shape(
        in_cr,
        [](cairo_t* cr) {
            cairo_save(cr);
            cairo_translate(cr, 86, 110);
            cairo_scale(cr, 40, 28);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
        },
        belly, look);
    // Dark hollows where the glowing eyes sit.
    const double hollows[][2] = {{99.5, 39.5}, {132, 32}};
    for (const auto& hollow : hollows) {
        cairo_arc(in_cr, hollow[0], hollow[1], 14, 0, 2 * M_PI);
        set_source(in_cr, shade.with_alpha(0.85));
        cairo_fill(in_cr);
    }
    // The grin with two fangs.
    cairo_move_to(in_cr, 100, 62);
    cairo_curve_to(in_cr, 112, 74, 134, 72, 146, 58);
    set_source(in_cr, shade);
    cairo_set_line_width(in_cr, 3.2);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(in_cr);
    for (const double fang : {110.0, 134.0}) {
        cairo_move_to(in_cr, fang - 4, 66);
        cairo_line_to(in_cr, fang + 4, 66);
        cairo_line_to(in_cr, fang, 75);
        cairo_close_path(in_cr);
        set_source(in_cr, palette("white"));
        cairo_fill(in_cr);
    }
    // Two stubby claws reaching up.
    for (const double claw : {30.0, 52.0}) {
        paint_soft_shape(
            in_cr,
            [&](cairo_t* cr) {
                cairo_save(cr);
                cairo_translate(cr, claw, 100 - (claw - 30));
                cairo_scale(cr, 12, 16);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
            },
            fur.darker(0.12), look);
    }
    cairo_restore(in_cr);
}

}  // namespace assetc::style
