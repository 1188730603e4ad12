#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "style_helpers.h"

namespace assetc::style {

// A cushion plate, the creature sitting at its left end, the word beside it
// and a few sparkles: a studio's mark in the game's own soft style.
void draw_logo(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const std::string text = in_params.get_text("text");
    if (text.empty()) {
        in_params.fail("a logo needs its \"text\"");
        return;
    }
    const colour plate = in_params.get_colour("plate_color", "cream");
    const colour ink = in_params.get_colour("color", "orange");
    const colour outline = in_params.get_colour("outline_color", "dark_brown");
    if (!in_params.ok()) return;

    const double inset = 4;
    const double plate_h = in_h * 0.72;
    const double plate_y = in_h - plate_h - inset;
    soft_look look;
    look.outline_width = 4;
    look.has_outline_colour = true;
    look.outline_colour = outline;
    paint_soft_shape(
        in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, inset, plate_y, in_w - 2 * inset, plate_h, plate_h / 2); },
        plate, look);

    // The creature stands on the plate's left end and peeks over its top.
    const double side = in_h * 0.95;
    cairo_save(in_cr);
    cairo_translate(in_cr, inset * 2, in_h - side - inset * 2);
    // The creature recipe checks the kind.
    nlohmann::ordered_json figure = {{"recipe", "creature"}, {"kind", in_params.entry().value("creature", 1)}, {"mood", "happy"}};
    if (in_params.has("creature_color")) figure["color"] = in_params.entry()["creature_color"];
    recipe_params figure_params(figure);
    draw_creature(in_cr, figure_params, side, side);
    cairo_restore(in_cr);
    if (!figure_params.ok()) {
        in_params.fail(figure_params.error());
        return;
    }

    text_look word;
    word.fill = ink;
    word.outline = outline;
    word.outline_width = std::clamp(plate_h * 0.07, 1.5, 5.0);
    word.gradient = true;
    const double word_x = side + inset * 2;
    if (!draw_outlined_text(in_cr, text, word_x, plate_y + plate_h * 0.1, in_w - word_x - inset * 4, plate_h * 0.8,
                            in_params.get_number("text_size", plate_h * 0.8), word))
        in_params.fail("the font drew nothing for \"" + text + "\"");

    // Sparkles above the word.
    const colour spark = palette("butter");
    for (const auto& [fx, fy, r] : {std::array<double, 3>{0.55, 0.12, 9}, {0.78, 0.08, 6}, {0.93, 0.18, 8}}) {
        star_path(in_cr, in_w * fx, in_h * fy + r, r, r * 0.45);
        set_source(in_cr, spark);
        cairo_fill_preserve(in_cr);
        set_source(in_cr, outline.with_alpha(0.6));
        cairo_set_line_width(in_cr, 1.5);
        cairo_stroke(in_cr);
    }
}

}  // namespace assetc::style
