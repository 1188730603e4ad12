/*
 * Paints the flat interface pieces: a cushioned panel that may carry a word, a frame meant for
 * nine-slice stretching, and a plain rectangle. Each function reads its settings from in_params,
 * falls back on sizes derived from the texture, and reports trouble through in_params.fail instead
 * of a return value.
 */
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace assetc::style {

void draw_panel(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    double side = std::min(in_w, in_h);
    colour fill = in_params.get_colour("color", "cream");
    soft_look look;
    // The default border is 5% of the shorter side: 60 px gives 3, while 20 px is raised to 1.5
    // and 200 px held at 5.
    look.outline_width = in_params.get_number("border", std::clamp(side * 0.05, 1.5, 5.0));
    // The flag records whether the entry names a colour; the "brown" fallback is stored with the
    // flag still false.
    look.has_outline_colour = in_params.has("outline_color");
    look.outline_colour = in_params.get_colour("outline_color", "brown");
    look.gloss_alpha = 0.25;
    look.gloss_height = std::min(in_h * 0.3, 24.0);
    double radius = in_params.get_number("radius", std::clamp(side * 0.16, 3.0, 22.0));
    double inset = look.outline_width / 2;

    paint_soft_shape(
        in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, inset, inset, in_w - 2 * inset, in_h - 2 * inset, radius); },
        fill, look);

    // A faint inner line gives the panel a stitched, cushioned edge.
    double inner = look.outline_width * 2.2;
    // Small panels skip the inner line: a border of 5 puts it 11 px in, so both sides must exceed
    // 44 px.
    if (in_w > 4 * inner && in_h > 4 * inner) {
        // The radius shrinks by the distance between the two paths, which keeps the corners
        // concentric: 22 - 11 + 2.5 gives 13.5.
        rounded_rect_path(in_cr, inner, inner, in_w - 2 * inner, in_h - 2 * inner,
                          std::max(0.0, radius - inner + inset));
        set_source(in_cr, fill.lighter(0.6).with_alpha(0.8));
        cairo_set_line_width(in_cr, std::max(1.0, look.outline_width * 0.5));
        cairo_stroke(in_cr);
    }

    // A sign board carries its word painted on.
    const std::string word = in_params.get_text("text");
    if (word.empty()) return;
    text_look lettering;
    lettering.fill = in_params.get_colour("text_color", "cream");
    lettering.outline = fill.darker(0.45);
    lettering.outline_width = std::clamp(in_h * 0.05, 1.5, 4.0);
    // Three borders clear the inner line, which lies 2.2 borders in.
    const double margin = look.outline_width * 3;
    if (!draw_outlined_text(in_cr, word, margin, margin, in_w - 2 * margin, in_h - 2 * margin,
                            in_params.get_number("text_size", in_h * 0.6), lettering))
        in_params.fail("the font drew nothing for \"" + word + "\"");
}

// Checks the whole grid before painting, so a rejected one leaves the texture untouched.
void draw_nine_slice(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const auto& entry = in_params.entry();
    const auto& grid = entry.contains("grid") ? entry["grid"] : nlohmann::ordered_json();
    // A missing "grid" becomes a null value and fails the first test; the elements are examined
    // only once there are four.
    if (!grid.is_array() || grid.size() != 4 ||
        !std::all_of(grid.begin(), grid.end(), [](const auto& v) { return v.is_number(); })) {
        in_params.fail("\"grid\" must be [x, y, width, height] of the stretch rectangle");
        return;
    }
    // The fixed edges come from the texture's own size, so the frame looks the
    // same whatever size it is drawn at.
    double size_w = in_w, size_h = in_h;
    if (entry.contains("size") && entry["size"].is_array() && entry["size"].size() == 2 &&
        entry["size"][0].is_number() && entry["size"][1].is_number()) {
        size_w = entry["size"][0].get<double>();
        size_h = entry["size"][1].get<double>();
    }
    double gx = grid[0].get<double>(), gy = grid[1].get<double>();
    double gw = grid[2].get<double>(), gh = grid[3].get<double>();
    // With a size of 100 x 80, the grid [20, 20, 60, 40] leaves 20 px on every side.
    double left = gx, top = gy, right = size_w - gx - gw, bottom = size_h - gy - gh;
    double margin = std::min({left, top, right, bottom});
    // The sign test is needed because a negative width would enlarge the right edge and slip past
    // the margin test.
    if (gw < 0 || gh < 0 || margin < 2) {
        in_params.fail("\"grid\" leaves no fixed edge of 2 px or more on every side");
        return;
    }
    // Can fail only when "size" differs from the drawn size: edges of 20 and 20 do not fit a 30 px
    // texture.
    if (left + right > in_w || top + bottom > in_h) {
        in_params.fail("the texture is smaller than the fixed edges of its \"grid\"");
        return;
    }

    colour fill = in_params.get_colour("color", "cream");
    soft_look look;
    look.outline_width = std::clamp(std::round(margin * 0.25), 1.0, 4.0);
    look.has_outline_colour = in_params.has("outline_color");
    look.outline_colour = in_params.get_colour("outline_color", "brown");
    look.gradient = false;
    look.gloss_alpha = 0.3;
    look.gloss_height = std::max(0.0, top * 0.8 - look.outline_width * 1.5);
    // With a margin of 20 the outline is 4, the inset 2 and the radius 16, so the corner ends 18
    // px in, inside the fixed edge.
    double inset = look.outline_width / 2;
    // Radius and outline both end inside the smallest fixed edge; a frame
    // with wide edges may ask for rounder corners of its own.
    double radius = std::max(0.0, std::min(in_params.get_number("radius", margin), margin) - look.outline_width);

    paint_soft_shape(
        in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, inset, inset, in_w - 2 * inset, in_h - 2 * inset, radius); },
        fill, look);
}

void draw_rect(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    set_source(in_cr, in_params.get_colour("color", "white"));
    cairo_rectangle(in_cr, 0, 0, in_w, in_h);
    cairo_fill(in_cr);
}

}
