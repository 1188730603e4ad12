/*
 * Paints the background of one story page with cairo, from back to front: sky, clouds, far land,
 * any trees, near land with tufts and flowers, any road, then fireflies on starry pages.
 * draw_story_page reads the parameters, turns the sky choice into one sky_light and passes that
 * light, or its shade, down to the steps. Later layers cover the lower parts of earlier ones, so
 * the order of calls is part of the picture. Many sizes are written for a page 384 units wide and
 * scaled from there. Positions come from scatter, which keeps no state between calls.
 */
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace assetc::style {
namespace {

// The light of each time of day: the sky's top and horizon colours, how
// much the land darkens, and what hangs in the sky.
struct sky_light {
    // Also a key: draw_sky and draw_clouds compare this text to choose the sun's height and the
    // cloud tint, so renaming "day", "dusk", "night" or "dream" in light_of changes the picture.
    const char* name;
    colour top;
    colour horizon;
    // An amount for colour::darker: 0 leaves a colour as it is, and 0.5 at night moves it halfway
    // to the warm dark.
    double land_shade;
    bool sun;
    bool moon;
    bool stars;
};

// Splits 0xRRGGBB into channels from 0 to 1, always opaque. 0xF08A5D gives 240, 138 and 93 over
// 255, about 0.94, 0.54 and 0.36.
colour hex(unsigned in_rgb) {
    return {((in_rgb >> 16) & 0xFF) / 255.0, ((in_rgb >> 8) & 0xFF) / 255.0, (in_rgb & 0xFF) / 255.0, 1};
}

// Text that matches none of the four names, the empty string included, falls through to day.
sky_light light_of(const std::string& in_sky) {
    if (in_sky == "dusk") return {"dusk", hex(0xF08A5D), hex(0xFFD59E), 0.18, true, false, false};
    if (in_sky == "night") return {"night", hex(0x232A5C), hex(0x5D4F9C), 0.5, false, true, true};
    if (in_sky == "dawn") return {"dawn", hex(0x9CC2F0), hex(0xFFCFB0), 0.08, true, false, false};
    if (in_sky == "dream") return {"dream", hex(0x4B3587), hex(0xE99AD0), 0.32, false, true, true};
    return {"day", hex(0x6FC0F2), hex(0xD4F1FF), 0, true, false, false};
}

// Fills the path the caller has already built and uses it up. Above in_y0 and below in_y1 the end
// colours simply continue, as cairo pads gradients, and the alpha of both colours is ignored.
void vertical_gradient(cairo_t* in_cr, double in_y0, double in_y1, const colour& in_top, const colour& in_bottom) {
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, in_y0, 0, in_y1);
    cairo_pattern_add_color_stop_rgb(fill, 0, in_top.r, in_top.g, in_top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, in_bottom.r, in_bottom.g, in_bottom.b);
    cairo_set_source(in_cr, fill);
    cairo_fill(in_cr);
    cairo_pattern_destroy(fill);
}

// A small, stable scatter so the same page always draws the same way.
double scatter(int in_index, int in_salt) {
    // Keeps the fraction of a large sine, a value from 0 to 1. The salt picks a separate series:
    // stars use 1 to 4, clouds 7 to 9, fireflies 51 to 53. Two properties of one object that
    // shared a salt would move together, such as x and y falling on a diagonal.
    const double v = std::sin(in_index * 12.9898 + in_salt * 78.233) * 43758.5453;
    return v - std::floor(v);
}

void draw_sky(cairo_t* in_cr, const sky_light& in_light, double in_w, double in_horizon) {
    // Reaches 2 units below the horizon so that no gap opens where the land's edge meets the sky.
    cairo_rectangle(in_cr, 0, 0, in_w, in_horizon + 2);
    vertical_gradient(in_cr, 0, in_horizon, in_light.top, in_light.horizon);

    const double unit = in_w / 384;
    if (in_light.stars) {
        for (int i = 0; i < 34; ++i) {
            const double x = scatter(i, 1) * in_w;
            // Stars keep to the upper 80% of the sky, clear of the bright band at the horizon.
            const double y = scatter(i, 2) * in_horizon * 0.8;
            const double r = (0.8 + scatter(i, 3) * 1.6) * unit;
            set_source(in_cr, palette("cream").with_alpha(0.55 + scatter(i, 4) * 0.45));
            // Indices 0, 5, 10 and so on to 30 become pointed stars, 7 of the 34; the rest are
            // dots.
            if (i % 5 == 0) {
                star_path(in_cr, x, y, r * 2.6, r * 1.1);
            } else {
                cairo_arc(in_cr, x, y, r, 0, 2 * M_PI);
            }
            cairo_fill(in_cr);
        }
    }
    if (in_light.sun) {
        // Every sunny sky but day gets a low sun: larger, further left and 78% of the way down to
        // the horizon instead of 22%.
        const bool low = std::string(in_light.name) != "day";
        const double cx = low ? in_w * 0.7 : in_w * 0.8;
        const double cy = low ? in_horizon * 0.78 : in_horizon * 0.22;
        const double r = (low ? 34 : 26) * unit;
        const colour core = std::string(in_light.name) == "dusk" ? hex(0xFF8A4C) : palette("butter");
        // The glow starts inside the disc, at 0.8 of its radius, so the disc painted afterwards
        // hides the inner edge and the halo seems to come from behind it.
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 2.4);
        cairo_pattern_add_color_stop_rgba(glow, 0, core.r, core.g, core.b, 0.5);
        cairo_pattern_add_color_stop_rgba(glow, 1, core.r, core.g, core.b, 0);
        cairo_set_source(in_cr, glow);
        cairo_arc(in_cr, cx, cy, r * 2.4, 0, 2 * M_PI);
        cairo_fill(in_cr);
        cairo_pattern_destroy(glow);
        soft_look look;
        look.outline_width = 0;
        look.gloss_alpha = 0.25;
        paint_soft_shape(in_cr, [&](cairo_t* cr) { cairo_arc(cr, cx, cy, r, 0, 2 * M_PI); }, core, look);
    }
    if (in_light.moon) {
        const double cx = in_w * 0.78, cy = in_horizon * 0.2, r = 22 * unit;
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r, cx, cy, r * 2.5);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.96, 0.8, 0.35);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.96, 0.8, 0);
        cairo_set_source(in_cr, glow);
        cairo_arc(in_cr, cx, cy, r * 2.5, 0, 2 * M_PI);
        cairo_fill(in_cr);
        cairo_pattern_destroy(glow);
        // A crescent: the full disc less a disc shifted towards the sky.
        cairo_push_group(in_cr);
        set_source(in_cr, palette("cream"));
        cairo_arc(in_cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill(in_cr);
        // CLEAR erases whatever is in the current target. Inside the group that is just the cream
        // disc; without the group it would cut a hole in the sky and the glow. Popping the group
        // also restores the former operator.
        cairo_set_operator(in_cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(in_cr, cx + r * 0.55, cy - r * 0.3, r * 0.85, 0, 2 * M_PI);
        cairo_fill(in_cr);
        cairo_pop_group_to_source(in_cr);
        cairo_paint(in_cr);
    }
}

void draw_cloud(cairo_t* in_cr, double in_cx, double in_cy, double in_r, const colour& in_colour) {
    soft_look look;
    // The outline goes under the fill, so where the puffs overlap their inner edges are covered
    // and the cloud reads as one shape.
    look.outline_under = true;
    look.outline_width = std::max(1.5, in_r * 0.08);
    look.gloss_alpha = 0.2;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            cairo_arc(cr, in_cx - in_r * 0.9, in_cy + in_r * 0.2, in_r * 0.6, 0, 2 * M_PI);
            // Without a new sub-path cairo would draw a line from the end of one arc to the start
            // of the next.
            cairo_new_sub_path(cr);
            cairo_arc(cr, in_cx, in_cy - in_r * 0.1, in_r * 0.85, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, in_cx + in_r * 0.95, in_cy + in_r * 0.25, in_r * 0.55, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            rounded_rect_path(cr, in_cx - in_r * 1.4, in_cy, in_r * 2.8, in_r * 0.8, in_r * 0.4);
        },
        in_colour, look);
}

void draw_clouds(cairo_t* in_cr, const sky_light& in_light, int in_count, double in_w, double in_horizon) {
    const colour tint = std::string(in_light.name) == "night" || std::string(in_light.name) == "dream"
                            ? hex(0x8C7BC4)
                            : std::string(in_light.name) == "dusk" ? hex(0xFFE2C8) : palette("white");
    for (int i = 0; i < in_count; ++i) {
        // Each cloud gets an equal slot of the width and drifts over the first half of it. With
        // two clouds, the first centre lies between 0.12 and 0.32 of the width and the second
        // between 0.52 and 0.72.
        const double cx = (0.12 + (i + scatter(i, 7) * 0.5) / std::max(1, in_count) * 0.8) * in_w;
        const double cy = (0.16 + scatter(i, 8) * 0.38) * in_horizon;
        const double r = (18 + scatter(i, 9) * 14) * in_w / 384;
        draw_cloud(in_cr, cx, cy, r, tint);
    }
}

// Rolling land between in_y and the bottom of the page, its top edge a
// gentle wave.
void land_band(cairo_t* in_cr, double in_w, double in_h, double in_y, double in_wave, double in_phase,
               const colour& in_colour) {
    soft_look look;
    look.outline_width = std::max(1.5, in_w / 200);
    look.gloss_alpha = 0.12;
    // Set from the wave so that the shine stays a thin strip along the crest. A negative height
    // would make paint_soft_shape use 42% of the whole band.
    look.gloss_height = in_wave * 1.5;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            // Starts 4 units outside the left and bottom edges, which keeps the outline there off
            // the page; at a width of 384 the outline is 1.92.
            cairo_move_to(cr, -4, in_h + 4);
            cairo_line_to(cr, -4, in_y);
            const int steps = 48;
            for (int i = 0; i <= steps; ++i) {
                const double x = in_w * i / steps;
                // The angle depends on the step and not on x, so every page width shows the same
                // 2.5 or so waves (48 * 0.33 = 15.84 radians).
                cairo_line_to(cr, x, in_y + std::sin(i * 0.33 + in_phase) * in_wave);
            }
            cairo_line_to(cr, in_w + 4, in_h + 4);
            cairo_close_path(cr);
        },
        in_colour, look);
}

void draw_trees(cairo_t* in_cr, double in_w, double in_base, double in_size, const colour& in_crown, int in_salt) {
    soft_look trunk;
    trunk.outline_width = std::max(1.5, in_size * 0.05);
    soft_look crown = trunk;
    crown.outline_under = true;
    // Slots are about 0.9 of a tree wide, so neighbours often touch. A width of 384 and a size of
    // 100 give 384 / 90, cut down to 4 trees; very large trees still come in threes.
    const int count = std::max(3, static_cast<int>(in_w / (in_size * 0.9)));
    for (int i = 0; i < count; ++i) {
        // The offset of 0.3 to 0.7 keeps each trunk near the middle of its own slot.
        const double x = (i + 0.3 + scatter(i, in_salt) * 0.4) * in_w / count;
        const double s = in_size * (0.75 + scatter(i, in_salt + 1) * 0.5);
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, x - s * 0.08, in_base - s * 0.45, s * 0.16, s * 0.5, s * 0.04); },
            palette("wood").darker(0.15), trunk);
        paint_soft_shape(
            in_cr,
            [&](cairo_t* cr) {
                // The two lower puffs end 0.31 s above the base while the trunk reaches up to 0.45
                // s, so the crown, painted second, hides the top of the trunk.
                cairo_arc(cr, x, in_base - s * 0.78, s * 0.3, 0, 2 * M_PI);
                cairo_new_sub_path(cr);
                cairo_arc(cr, x - s * 0.22, in_base - s * 0.55, s * 0.24, 0, 2 * M_PI);
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + s * 0.22, in_base - s * 0.55, s * 0.24, 0, 2 * M_PI);
            },
            in_crown, crown);
    }
}

// in_grass arrives already darkened for the time of day. The petal and centre colours come
// straight from the palette, so in_shade is applied to them here.
void draw_tufts_and_flowers(cairo_t* in_cr, double in_w, double in_h, double in_top, const colour& in_grass,
                            double in_shade, int in_salt) {
    const double unit = in_w / 384;
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(in_cr, 1.8 * unit);
    for (int i = 0; i < 40; ++i) {
        const double x = scatter(i, in_salt) * in_w;
        const double y = in_top + 12 * unit + scatter(i, in_salt + 1) * (in_h - in_top - 16 * unit);
        // Size grows with depth, from 4 units at the top of the land towards 10 at the bottom,
        // which makes the lower tufts look nearer.
        const double s = (4 + (y - in_top) / (in_h - in_top) * 6) * unit;
        set_source(in_cr, in_grass.darker(0.28));
        cairo_move_to(in_cr, x - s * 0.6, y - s);
        cairo_line_to(in_cr, x, y);
        cairo_line_to(in_cr, x + s * 0.6, y - s);
        cairo_stroke(in_cr);
        if (i % 4 == 0) {
            static const char* FLOWERS[] = {"coral", "butter", "pink", "white"};
            set_source(in_cr, palette(FLOWERS[(i / 4) % 4]).darker(in_shade));
            for (int petal = 0; petal < 5; ++petal) {
                const double a = petal * 2 * M_PI / 5;
                cairo_arc(in_cr, x + std::cos(a) * s * 0.45, y - s * 1.3 + std::sin(a) * s * 0.45, s * 0.32, 0,
                          2 * M_PI);
                cairo_fill(in_cr);
            }
            set_source(in_cr, palette("gold").darker(in_shade));
            cairo_arc(in_cr, x, y - s * 1.3, s * 0.25, 0, 2 * M_PI);
            cairo_fill(in_cr);
        }
    }
}

// in_horizon is the top edge of the near land in the call from draw_story_page, not the horizon of
// the sky. The road narrows from 0.86 of the width at the bottom to 0.05 there.
void draw_road(cairo_t* in_cr, double in_w, double in_h, double in_horizon, double in_shade) {
    const colour road = palette("road").darker(in_shade);
    soft_look look;
    look.outline_width = std::max(1.5, in_w / 220);
    look.gloss_alpha = 0.1;
    // It winds from the bottom edge to a point near the horizon.
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            cairo_move_to(cr, in_w * 0.08, in_h + 4);
            cairo_curve_to(cr, in_w * 0.3, in_h * 0.86, in_w * 0.62, in_horizon + (in_h - in_horizon) * 0.45,
                           in_w * 0.53, in_horizon + 6);
            cairo_line_to(cr, in_w * 0.58, in_horizon + 6);
            cairo_curve_to(cr, in_w * 0.78, in_horizon + (in_h - in_horizon) * 0.45, in_w * 0.98, in_h * 0.86,
                           in_w * 0.94, in_h + 4);
            cairo_close_path(cr);
        },
        road, look);
    // Stones along it, larger near the viewer.
    for (int i = 0; i < 9; ++i) {
        const double t = (i + 0.5) / 9;
        // Squaring t crowds the far stones together: the first sits 0.3% of the way down and the
        // last 89%. The sideways scatter in x grows with t as well, so far stones stay within the
        // narrow end.
        const double y = in_horizon + 14 + t * t * (in_h - in_horizon - 20);
        const double x = in_w * (0.55 - 0.05 * std::sin(t * 3)) + (scatter(i, 31) - 0.5) * in_w * 0.3 * t;
        const double r = (1.5 + t * 4) * in_w / 384;
        set_source(in_cr, road.darker(0.22));
        cairo_save(in_cr);
        cairo_translate(in_cr, x, y);
        cairo_scale(in_cr, 1.6, 1);
        cairo_arc(in_cr, 0, 0, r, 0, 2 * M_PI);
        // The path outlives the restore, so the flattened circle stays while the scale is dropped
        // before the next stone.
        cairo_restore(in_cr);
        cairo_fill(in_cr);
    }
}

}  // namespace

void draw_story_page(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const sky_light light = light_of(in_params.get_choice("sky", {"day", "dusk", "night", "dawn", "dream"}));
    const std::string ground = in_params.get_choice("ground", {"meadow", "road", "forest", "hills"});
    // The clamp leaves room for both sky and land, whatever number the page asks for.
    const double horizon = in_h * std::clamp(in_params.get_number("horizon", 0.55), 0.2, 0.85);
    const int clouds = in_params.get_int("clouds", 2, 0, 6);
    const colour grass = in_params.get_colour("color", "grass").darker(light.land_shade);

    draw_sky(in_cr, light, in_w, horizon);
    draw_clouds(in_cr, light, clouds, in_w, horizon);

    // The far land is paler than the near land to suggest distance. It starts from grass that
    // already carries the full shade and adds half of it again, so the lightening does not make it
    // shine at night.
    const colour far_land = grass.lighter(0.25).darker(light.land_shade * 0.5);
    const double wave = in_h * 0.012;
    if (ground == "hills") {
        // The two ridges never cross. The lowest dip of this one and the highest crest of the next
        // both lie 0.025 of the page height above the horizon.
        land_band(in_cr, in_w, in_h, horizon - in_h * 0.06, in_h * 0.035, 0.5, far_land.darker(0.08));
        land_band(in_cr, in_w, in_h, horizon, in_h * 0.025, 2.1, far_land);
    } else {
        // Raised by one wave so that even the troughs come no lower than the horizon, where the
        // sky ends.
        land_band(in_cr, in_w, in_h, horizon - wave, wave, 1.2, far_land);
    }
    if (ground == "forest") draw_trees(in_cr, in_w, horizon + in_h * 0.02, in_h * 0.2, palette("leaf").darker(light.land_shade), 41);

    const double near_top = horizon + (in_h - horizon) * 0.12;
    land_band(in_cr, in_w, in_h, near_top, wave * 1.4, 0.2, grass);
    // Starts below the deepest trough, which is 1.4 waves under near_top, so the band's outline
    // and shine along the crest stay visible above the gradient.
    cairo_rectangle(in_cr, 0, near_top + wave * 2, in_w, in_h - near_top);
    vertical_gradient(in_cr, near_top, in_h, grass, grass.darker(0.12));
    draw_tufts_and_flowers(in_cr, in_w, in_h, near_top, grass, light.land_shade, 13);
    if (ground == "road") draw_road(in_cr, in_w, in_h, near_top, light.land_shade);

    // Night and dream pages get a soft glow of fireflies over the land.
    if (light.stars) {
        for (int i = 0; i < 14; ++i) {
            const double x = scatter(i, 51) * in_w;
            const double y = near_top + scatter(i, 52) * (in_h - near_top) * 0.8;
            const double r = (2 + scatter(i, 53) * 2) * in_w / 384;
            // The colour is the same at both stops and just the alpha falls to 0, so each glow
            // fades out with no visible rim.
            cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r * 3);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.55, 0.9);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.55, 0);
            cairo_set_source(in_cr, glow);
            cairo_arc(in_cr, x, y, r * 3, 0, 2 * M_PI);
            cairo_fill(in_cr);
            cairo_pattern_destroy(glow);
        }
    }
}

}  // namespace assetc::style
