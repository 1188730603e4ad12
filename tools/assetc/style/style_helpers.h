// The shared look of every drawn texture: one warm palette, rounded shapes
// with a soft darker outline and a gloss, and bold outlined text. Every recipe
// draws through these so the whole game keeps one consistent style.
#pragma once
#include <cairo.h>
#include <functional>
#include <string>
#include <string_view>

namespace assetc::style {

struct colour {
    double r = 0, g = 0, b = 0, a = 1;

    // Mixes towards the palette's warm dark brown, so outlines and shades
    // stay warm instead of going grey.
    colour darker(double in_amount) const;
    colour lighter(double in_amount) const;
    colour with_alpha(double in_alpha) const;
};

// A palette name ("cream", "coral", ...) or a hex form "#rgb", "#rrggbb",
// "#rrggbbaa". False when the text is neither.
bool parse_colour(std::string_view in_text, colour& out_colour);
// The palette's colour of that name; the name must exist (used for defaults).
colour palette(std::string_view in_name);

void set_source(cairo_t* in_cr, const colour& in_colour);

void rounded_rect_path(cairo_t* in_cr, double in_x, double in_y, double in_w, double in_h, double in_radius);
// Only the top corners rounded: tabs sit on the panel below them.
void top_rounded_rect_path(cairo_t* in_cr, double in_x, double in_y, double in_w, double in_h, double in_radius);
// An ellipse centred on (in_cx, in_cy) with radii in_rx and in_ry.
void ellipse_path(cairo_t* in_cr, double in_cx, double in_cy, double in_rx, double in_ry);
// A five-pointed star centred on (in_cx, in_cy), softened by round joins.
void star_path(cairo_t* in_cr, double in_cx, double in_cy, double in_outer, double in_inner);

using path_builder = std::function<void(cairo_t*)>;

struct soft_look {
    double outline_width = 2;
    // A vertical gradient over the shape's own height; off where the picture
    // must not depend on its size (nine-slice frames).
    bool gradient = true;
    // Height of the glossy band at the top; < 0 means a share of the shape.
    double gloss_height = -1;
    double gloss_alpha = 0.35;
    // For shapes built from overlapping parts (a tree's crown, a cloud): the
    // outline goes under the fill, twice as wide, so only the outer edge
    // shows. It then reaches a full outline width outside the path.
    bool outline_under = false;
    // Outline colour; when unset it is the fill's warm darker shade.
    bool has_outline_colour = false;
    colour outline_colour;
};

// Fills the path built by in_path with in_fill, adds the gloss, and strokes a
// soft outline of the fill's darker shade. The stroke is centred on the path,
// so callers inset their path by half the outline width.
void paint_soft_shape(cairo_t* in_cr, const path_builder& in_path, const colour& in_fill, const soft_look& in_look);

struct text_look {
    colour fill;
    colour outline;
    double outline_width = 2;
    // A lighter top for picture words; plain fill otherwise.
    bool gradient = false;
};

// Draws one line of bold text centred in the box, scaled down (never up past
// in_pixel_size) to fit the box with its outline. The face is NanumGothic so
// Korean and the other CJK wordings render. A non-empty in_reference gives
// the size and baseline instead of the text's own ink, so the glyphs of a
// bitmap font line up. False when nothing visible was drawn.
bool draw_outlined_text(cairo_t* in_cr, const std::string& in_text, double in_x, double in_y, double in_w, double in_h,
                        double in_pixel_size, const text_look& in_look, std::string_view in_reference = {});

// Glyphs of in_text that no installed face could draw; 0 means it renders.
int count_unknown_glyphs(const std::string& in_text, double in_pixel_size);

// Lays out a first text on the calling thread, which makes fontconfig read
// its configuration and font list. The build calls it before its workers
// draw, so they share that one load instead of racing to make it.
void load_fonts();

}
