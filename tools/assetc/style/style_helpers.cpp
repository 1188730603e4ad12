/*
 * Gives the recipes their shared drawing tools: colours looked up by name or hex text, path
 * builders, a painter for soft outlined shapes, and fitted, outlined text. Colours are plain
 * values, blended towards a warm dark or a warm light by mix. The path builders add to the current
 * cairo path without painting, and paint_soft_shape takes such a builder as a callback to outline,
 * fill and gloss it. Text goes through make_layout both for drawing and for counting missing
 * glyphs, so the two use the same font settings.
 */
#include "style_helpers.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace assetc::style {
namespace {

// The name is a view, which works because the table below holds string literals that last as long
// as the program.
struct named_colour {
    std::string_view name;
    unsigned rgb;
};

// The game's palette: warm, soft and saturated enough to read on a phone.
// Every default colour of every recipe comes from here.
constexpr std::array<named_colour, 26> PALETTE{{
    {"white", 0xFFFFFF},      {"cream", 0xFFF4DC},  {"paper", 0xFFE8C2},     {"butter", 0xFFD66B}, {"gold", 0xFFC23C},
    {"orange", 0xFF9F43},     {"coral", 0xFF7060},  {"red", 0xE84A4A},       {"ruby", 0xE8436B},   {"pink", 0xFF9EBB},
    {"blush", 0xFFB3A7},      {"purple", 0xA07CDC}, {"blue", 0x5AA9E6},      {"sky", 0x9AD8F5},    {"teal", 0x4FC1B0},
    {"green", 0x78C25A},      {"grass", 0x95D46A},  {"leaf", 0x4E9F45},      {"wood", 0xC98B55},   {"brown", 0x8A5A36},
    {"dark_brown", 0x4A2C1A}, {"grey", 0xB8A99A},   {"dark_grey", 0x7D6E62}, {"road", 0xD9B98C},   {"black", 0x2B1B12},
    {"shadow", 0x4A2C1A},
}};

// The end point of colour::darker, a brown instead of black, so shaded colours stay warm.
constexpr colour WARM_DARK{0x4A / 255.0, 0x2C / 255.0, 0x1A / 255.0, 1};
constexpr colour WARM_LIGHT{1.0, 0.992, 0.96, 1};

// Moves from in_a to in_b by in_t, clamped to 0 to 1, and keeps the alpha of in_a. White mixed
// halfway with WARM_DARK has a red of (255 + 74) / 2, about 165.
colour mix(const colour& in_a, const colour& in_b, double in_t) {
    in_t = std::clamp(in_t, 0.0, 1.0);
    return {in_a.r + (in_b.r - in_a.r) * in_t, in_a.g + (in_b.g - in_a.g) * in_t, in_a.b + (in_b.b - in_a.b) * in_t,
            in_a.a};
}

colour from_rgb(unsigned in_rgb, double in_alpha = 1) {
    return {((in_rgb >> 16) & 0xFF) / 255.0, ((in_rgb >> 8) & 0xFF) / 255.0, (in_rgb & 0xFF) / 255.0, in_alpha};
}

// Returns -1 for a character that is no hex digit, which parse_hex takes as its sign to fail.
int hex_value(char in_c) {
    if (in_c >= '0' && in_c <= '9') return in_c - '0';
    if (in_c >= 'a' && in_c <= 'f') return in_c - 'a' + 10;
    if (in_c >= 'A' && in_c <= 'F') return in_c - 'A' + 10;
    return -1;
}

// Reads 3, 6 or 8 digits without the '#'. On failure out_colour keeps its former value, since it
// is written just before returning true.
bool parse_hex(std::string_view in_digits, colour& out_colour) {
    unsigned values[8];
    for (size_t i = 0; i < in_digits.size(); ++i) {
        int v = hex_value(in_digits[i]);
        if (v < 0) return false;
        values[i] = static_cast<unsigned>(v);
    }
    switch (in_digits.size()) {
        case 3:
            // One digit stands for a doubled pair: 17 * 10 turns A into 170, which is AA, and F
            // reaches the full 255.
            out_colour = {values[0] * 17 / 255.0, values[1] * 17 / 255.0, values[2] * 17 / 255.0, 1};
            return true;
        case 6:
        case 8: {
            // The fourth value starts at 255, so six digits give an opaque colour and eight
            // replace it with their own alpha.
            double c[4] = {0, 0, 0, 255};
            for (size_t i = 0; i < in_digits.size() / 2; ++i) c[i] = values[2 * i] * 16 + values[2 * i + 1];
            out_colour = {c[0] / 255, c[1] / 255, c[2] / 255, c[3] / 255};
            return true;
        }
        default:
            return false;
    }
}

using layout_ptr = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// Builds a layout for UTF-8 text with the one font used here. The caller owns the result, and
// layout_ptr releases it with g_object_unref.
layout_ptr make_layout(cairo_t* in_cr, const std::string& in_text, double in_pixel_size) {
    PangoContext* context = pango_cairo_create_context(in_cr);
    // Unhinted outlines keep glyph shapes identical at every position and size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);

    layout_ptr layout(pango_layout_new(context), &g_object_unref);
    // The layout holds its own reference to the context, so this one can be dropped at once.
    g_object_unref(context);
    PangoFontDescription* font = pango_font_description_from_string("NanumGothic Bold");
    // An absolute size is in device units and ignores the screen resolution. Pango counts in
    // 1/1024 units, so 16 pixels become 16384.
    pango_font_description_set_absolute_size(font, in_pixel_size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), in_text.data(), static_cast<int>(in_text.size()));
    return layout;
}

// Measures the marks actually drawn, not the line box, so text made of spaces comes out empty. x
// and y are offsets from the layout's origin and are often not zero.
PangoRectangle ink_extents(PangoLayout* in_layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(in_layout, &ink, nullptr);
    return ink;
}

}

colour colour::darker(double in_amount) const {
    return mix(*this, WARM_DARK, in_amount);
}
colour colour::lighter(double in_amount) const {
    return mix(*this, WARM_LIGHT, in_amount);
}
colour colour::with_alpha(double in_alpha) const {
    return {r, g, b, in_alpha};
}

// Text starting with '#' is read as hex and never looked up by name. Names must match exactly,
// including case, and false means out_colour was not changed.
bool parse_colour(std::string_view in_text, colour& out_colour) {
    if (!in_text.empty() && in_text.front() == '#') return parse_hex(in_text.substr(1), out_colour);
    for (const auto& entry : PALETTE) {
        if (entry.name == in_text) {
            out_colour = from_rgb(entry.rgb);
            return true;
        }
    }
    return false;
}

// Does not pass on whether the lookup worked, so callers must give a name from PALETTE or valid
// hex text.
colour palette(std::string_view in_name) {
    colour found;
    parse_colour(in_name, found);
    return found;
}

void set_source(cairo_t* in_cr, const colour& in_colour) {
    cairo_set_source_rgba(in_cr, in_colour.r, in_colour.g, in_colour.b, in_colour.a);
}

void rounded_rect_path(cairo_t* in_cr, double in_x, double in_y, double in_w, double in_h, double in_radius) {
    // Half the shorter side is the largest radius at which the corners do not overlap. draw_cloud
    // asks for exactly half the height and so gets a bar with round ends. Width and height must
    // not be negative, as std::clamp needs its limits in order.
    double r = std::clamp(in_radius, 0.0, std::min(in_w, in_h) / 2);
    cairo_new_sub_path(in_cr);
    // The straight sides need no calls of their own: cairo joins the end of each arc to the start
    // of the next with a line.
    cairo_arc(in_cr, in_x + in_w - r, in_y + r, r, -M_PI / 2, 0);
    cairo_arc(in_cr, in_x + in_w - r, in_y + in_h - r, r, 0, M_PI / 2);
    cairo_arc(in_cr, in_x + r, in_y + in_h - r, r, M_PI / 2, M_PI);
    cairo_arc(in_cr, in_x + r, in_y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(in_cr);
}

void top_rounded_rect_path(cairo_t* in_cr, double in_x, double in_y, double in_w, double in_h, double in_radius) {
    // With round corners at the top alone, the radius may take up the full height. A box of 40 by
    // 12 allows 12 here but 6 in rounded_rect_path.
    double r = std::clamp(in_radius, 0.0, std::min(in_w / 2, in_h));
    cairo_new_sub_path(in_cr);
    cairo_arc(in_cr, in_x + in_w - r, in_y + r, r, -M_PI / 2, 0);
    cairo_line_to(in_cr, in_x + in_w, in_y + in_h);
    cairo_line_to(in_cr, in_x, in_y + in_h);
    cairo_arc(in_cr, in_x + r, in_y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(in_cr);
}

void ellipse_path(cairo_t* in_cr, double in_cx, double in_cy, double in_rx, double in_ry) {
    cairo_save(in_cr);
    cairo_translate(in_cr, in_cx, in_cy);
    // Neither radius may be 0, because cairo puts the context into an error state when a scale
    // cannot be inverted.
    cairo_scale(in_cr, in_rx, in_ry);
    cairo_new_sub_path(in_cr);
    cairo_arc(in_cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the caller strokes keeps the line width even; under the scale it would be
    // thicker along one axis.
    cairo_restore(in_cr);
}

void star_path(cairo_t* in_cr, double in_cx, double in_cy, double in_outer, double in_inner) {
    cairo_new_sub_path(in_cr);
    for (int i = 0; i < 10; ++i) {
        double radius = (i % 2 == 0) ? in_outer : in_inner;
        // Ten corners, 36 degrees apart, alternate between the two radii. The first is at -90
        // degrees, which points up because y grows downwards.
        double angle = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(in_cr, in_cx + radius * std::cos(angle), in_cy + radius * std::sin(angle));
    }
    cairo_close_path(in_cr);
}

// in_path may run twice, so it must build the same path each time and change nothing else.
// Graphics state set here is undone at the end, and the context is left with an empty path.
void paint_soft_shape(cairo_t* in_cr, const path_builder& in_path, const colour& in_fill, const soft_look& in_look) {
    cairo_save(in_cr);
    cairo_new_path(in_cr);
    in_path(in_cr);
    double x1, y1, x2, y2;
    cairo_path_extents(in_cr, &x1, &y1, &x2, &y2);
    const colour outline = in_look.has_outline_colour ? in_look.outline_colour : in_fill.darker(0.55);
    cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    if (in_look.outline_under && in_look.outline_width > 0) {
        set_source(in_cr, outline);
        // The fill covers the inner half of this stroke, so doubling the width leaves
        // outline_width showing outside the shape.
        cairo_set_line_width(in_cr, in_look.outline_width * 2);
        cairo_stroke_preserve(in_cr);
    }

    if (in_look.gradient) {
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, y1, 0, y2);
        colour top = in_fill.lighter(0.22);
        colour bottom = in_fill.darker(0.06);
        cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, top.a);
        cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, bottom.a);
        cairo_set_source(in_cr, fill);
        cairo_fill_preserve(in_cr);
        cairo_pattern_destroy(fill);
    } else {
        set_source(in_cr, in_fill);
        cairo_fill_preserve(in_cr);
    }

    // A negative height means 42% of the shape, 42 units for one that is 100 tall; 0 turns the
    // gloss off.
    double gloss = in_look.gloss_height >= 0 ? in_look.gloss_height : (y2 - y1) * 0.42;
    if (gloss > 0 && in_look.gloss_alpha > 0) {
        cairo_save(in_cr);
        // The clip keeps the plain rectangle of shine inside the shape's curved edge.
        cairo_clip_preserve(in_cr);
        double inset = in_look.outline_width * 1.5;
        cairo_pattern_t* shine = cairo_pattern_create_linear(0, y1 + inset, 0, y1 + inset + gloss);
        cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, in_look.gloss_alpha);
        cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
        cairo_set_source(in_cr, shine);
        cairo_rectangle(in_cr, x1, y1 + inset, x2 - x1, gloss);
        cairo_fill(in_cr);
        cairo_pattern_destroy(shine);
        cairo_restore(in_cr);
        // Filling the shine used up the path, and cairo_restore does not bring a path back, so it
        // is built again for the outline.
        cairo_new_path(in_cr);
        in_path(in_cr);
    }

    if (!in_look.outline_under && in_look.outline_width > 0) {
        set_source(in_cr, outline);
        cairo_set_line_width(in_cr, in_look.outline_width);
        cairo_stroke(in_cr);
    }
    // With the outline underneath or no outline at all, the path is still there and would leak
    // into the caller's next drawing.
    cairo_new_path(in_cr);
    cairo_restore(in_cr);
}

// Centres the text in the box and shrinks it to fit, but never enlarges it. Returns false and
// draws nothing for empty text or text without ink, such as a space.
bool draw_outlined_text(cairo_t* in_cr, const std::string& in_text, double in_x, double in_y, double in_w, double in_h,
                        double in_pixel_size, const text_look& in_look, std::string_view in_reference) {
    if (in_text.empty()) return false;
    layout_ptr layout = make_layout(in_cr, in_text, in_pixel_size);
    PangoRectangle ink = ink_extents(layout.get());
    if (ink.width <= 0 || ink.height <= 0) return false;
    // The reference decides size and baseline, so every glyph of a bitmap
    // font shares them; a lone word fits its own ink.
    PangoRectangle frame = ink;
    if (!in_reference.empty()) {
        layout_ptr reference = make_layout(in_cr, std::string(in_reference), in_pixel_size);
        frame = ink_extents(reference.get());
        // Height and vertical position come from the reference, width and left edge from the text
        // itself, so each glyph is centred sideways while its baseline stays put.
        frame.x = ink.x;
        frame.width = ink.width;
    }

    // Leaves room for the outline on both sides plus one unit of margin each. A box 64 high with
    // an outline of 3 leaves 56.
    double room_w = std::max(1.0, in_w - 2 * in_look.outline_width - 2);
    double room_h = std::max(1.0, in_h - 2 * in_look.outline_width - 2);
    double scale_y = std::min({1.0, room_w / frame.width, room_h / frame.height});
    double scale_x = scale_y;
    if (!in_reference.empty()) {
        // Glyphs of one font keep one height; a wide one is only narrowed.
        scale_y = std::min(1.0, room_h / frame.height);
        // Ink 100 wide and a reference 40 high in a room of 50 by 56 give scale_y 1 and scale_x
        // 0.5. Without a reference both would be 0.5.
        scale_x = std::min(scale_y, room_w / frame.width);
    }

    cairo_save(in_cr);
    cairo_new_path(in_cr);
    cairo_translate(in_cr, in_x + in_w / 2, in_y + in_h / 2);
    cairo_scale(in_cr, scale_x, scale_y);
    // Cairo applies these steps to the text in reverse: the frame's centre moves to the origin, is
    // scaled there, and then moves to the middle of the box.
    cairo_translate(in_cr, -(frame.x + frame.width / 2.0), -(frame.y + frame.height / 2.0));
    pango_cairo_update_layout(in_cr, layout.get());
    pango_cairo_layout_path(in_cr, layout.get());
    double left = 0, top = frame.y, bottom = frame.y + frame.height;
    // The gradient is painted under the identity matrix, so its ends are converted to device units
    // while the text's transform is still in force.
    cairo_user_to_device(in_cr, &left, &top);
    cairo_user_to_device(in_cr, &left, &bottom);
    cairo_restore(in_cr);

    cairo_save(in_cr);
    // The glyph path keeps its place on the surface when the matrix changes. The identity gives an
    // outline of even width even where the text was narrowed.
    cairo_identity_matrix(in_cr);
    if (in_look.outline_width > 0) {
        set_source(in_cr, in_look.outline);
        cairo_set_line_width(in_cr, in_look.outline_width * 2);
        cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked first and at double width, so the fill hides the inner half and the letters keep
        // their full weight.
        cairo_stroke_preserve(in_cr);
    }
    if (in_look.gradient) {
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
        colour light = in_look.fill.lighter(0.55);
        cairo_pattern_add_color_stop_rgba(fill, 0, light.r, light.g, light.b, light.a);
        // The light tone fades out at 55% of the height, and the plain fill colour holds from
        // there to the bottom.
        cairo_pattern_add_color_stop_rgba(fill, 0.55, in_look.fill.r, in_look.fill.g, in_look.fill.b, in_look.fill.a);
        cairo_pattern_add_color_stop_rgba(fill, 1, in_look.fill.r, in_look.fill.g, in_look.fill.b, in_look.fill.a);
        cairo_set_source(in_cr, fill);
        cairo_fill(in_cr);
        cairo_pattern_destroy(fill);
    } else {
        set_source(in_cr, in_look.fill);
        cairo_fill(in_cr);
    }
    cairo_restore(in_cr);
    return true;
}

// Counts the characters the font has no glyph for. Nothing is painted: the 1 by 1 surface exists
// because a layout needs a cairo context.
int count_unknown_glyphs(const std::string& in_text, double in_pixel_size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    int unknown = pango_layout_get_unknown_glyphs_count(make_layout(cr, in_text, in_pixel_size).get());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return unknown;
}

// Lays out a single letter and drops the count, so that Pango's font lookup happens during this
// call.
void load_fonts() { count_unknown_glyphs("A", 16); }

}
