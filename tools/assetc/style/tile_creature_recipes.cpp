/*
 * Draws one board creature from an entry's kind, mood and frame. The kind picks a table row with
 * the default colour and the height of the face, and the frame picks a pose that is applied to the
 * grid before any drawing. The body functions then work in fixed coordinates, with x = 0 as the
 * middle and y growing downwards to GROUND, and paint back to front, so later shapes hide the
 * joints of earlier ones. The shared face goes on last and so takes the same squash and lift as
 * the body.
 */
#include "creature_parts.h"
#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace assetc::style {
namespace {

// The board's seven creatures. Each is its own thing (a cake, a mummy, a
// bear, a candle, a zombie, a loaf, a cotton puff) with its own outline and
// its own colour, so three in a row are seen at a glance, even at the
// board's pace and by a colour-blind player.
enum class tile_kind { cake, mummy, bear, candle, zombie, bread, cotton };

// colour is 0xRRGGBB and gives way to an entry's own "color". face_y is in grid units and grows
// downwards: the cake's 20 puts the face on the cup, below the cream, and the mummy's 6 puts it
// between the bandages.
struct kind_entry {
    std::string_view name;
    tile_kind kind;
    unsigned colour;
    double face_y;
};

constexpr std::array<kind_entry, 7> KINDS{{
    {"cake", tile_kind::cake, 0xFFE15A, 20},
    {"mummy", tile_kind::mummy, 0x49E0B4, 6},
    {"bear", tile_kind::bear, 0xF58FD8, 12},
    {"candle", tile_kind::candle, 0xEB4C5F, 14},
    {"zombie", tile_kind::zombie, 0x9A7FE0, 10},
    {"bread", tile_kind::bread, 0xF49B41, 14},
    {"cotton", tile_kind::cotton, 0xB8E05A, 12},
}};

constexpr double GROUND = CREATURE_GROUND;

// Each byte becomes a share of 255 and the result is opaque: 0xF58FD8 gives 245, 143 and 216, so
// about 0.96, 0.56 and 0.85.
colour rgb(unsigned in_hex) {
    return {((in_hex >> 16) & 0xFF) / 255.0, ((in_hex >> 8) & 0xFF) / 255.0, (in_hex & 0xFF) / 255.0, 1};
}

// Eight frames loop at the board's 12 frames a second: a soft bob, a rest,
// then a blink, so a full board breathes without flickering.
struct pose {
    // The squashes are scale factors, with 1 as the resting shape. eye_open runs from 1 (open) to
    // 0 (shut). sway runs from -1 to 1, and each body function that takes it decides how far its
    // loose parts move.
    double squash_x, squash_y, lift, eye_open, sway;
};

// Width and height change against each other, so the body seems to keep its volume: 1.05 * 0.95 is
// 0.9975. The last frame has half-open eyes and the first is at rest, so the loop closes without a
// jump.
constexpr std::array<pose, 8> IDLE{{
    {1, 1, 0, 1, 0},
    {1.05, 0.95, 0, 1, 1},
    {0.97, 1.04, 3, 1, 0},
    {1.01, 0.99, 1, 1, -1},
    {1, 1, 0, 1, 0},
    {1, 1, 0, 0.45, 1},
    {1, 1, 0, 0, 0},
    {1, 1, 0, 0.45, -1},
}};

void soft(cairo_t* in_cr, const path_builder& in_path, const colour& in_fill) {
    paint_soft_shape(in_cr, in_path, in_fill, creature_look());
}

// Strokes the path the caller has already built and consumes it, so several separate lines can
// share one call. The round caps reach half of in_width past each end.
void ink_line(cairo_t* in_cr, const colour& in_colour, double in_width) {
    set_source(in_cr, in_colour);
    cairo_set_line_width(in_cr, in_width);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(in_cr);
}

void draw_cake(cairo_t* in_cr, const colour& in_body, double in_sway) {
    // A cupcake: a fluted cup, lemon cream on top and a cherry.
    const colour cream = in_body.lighter(0.35);
    soft(in_cr, [](cairo_t* cr) { rounded_polygon(cr, {{-38, 4}, {38, 4}, {24, GROUND}, {-24, GROUND}}, 8); },
         in_body);
    set_source(in_cr, in_body.darker(0.25).with_alpha(0.6));
    // The flutes lean with the cup's taper: a line that ends at x = 20 starts at 23 on top.
    for (double x : {-20.0, -7.0, 7.0, 20.0}) {
        cairo_move_to(in_cr, x * 1.15, 12);
        cairo_line_to(in_cr, x, GROUND - 6);
    }
    cairo_set_line_width(in_cr, 3);
    cairo_stroke(in_cr);
    soft(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, -44, 8);
            cairo_curve_to(cr, -48, -26, -20, -36, 0, -36);
            cairo_curve_to(cr, 20, -36, 48, -26, 44, 8);
            // Scalloped drips along the cup's rim.
            for (int i = 0; i < 4; ++i) {
                // Four scallops of 22 units run from x = 44 back to -44, where the outline began.
                // The control points at y = 16 pull each curve down to 14 at its middle, so the
                // drips hang over the cup's top edge at 4.
                double x0 = 44 - i * 22;
                cairo_curve_to(cr, x0 - 4, 16, x0 - 18, 16, x0 - 22, 8);
            }
            cairo_close_path(cr);
        },
        cream);
    soft(
        in_cr, [in_sway](cairo_t* cr) { cairo_arc(cr, 2 + in_sway, -42, 10, 0, 2 * M_PI); }, palette("red"));
    set_source(in_cr, palette("leaf").darker(0.2));
    // The stem starts inside the cherry and sways with it, while its tip stays put, so it bends
    // instead of sliding.
    cairo_move_to(in_cr, 4 + in_sway, -50);
    cairo_curve_to(in_cr, 6, -58, 12, -60, 16, -60);
    ink_line(in_cr, palette("leaf").darker(0.3), 3);
}

void draw_mummy(cairo_t* in_cr, const colour& in_body, double in_sway) {
    // A capsule wrapped in bandages, one loose end fluttering.
    const auto body = [](cairo_t* cr) { rounded_rect_path(cr, -34, -40, 68, 88, 32); };
    // The loose end is painted first. It starts at x = 30 and the body reaches 34, so the body
    // hides its root; only the outer points use in_sway, and the tip moves by 3 units.
    soft(
        in_cr,
        [in_sway](cairo_t* cr) {
            cairo_move_to(cr, 30, -8);
            cairo_curve_to(cr, 44, -12, 50 + in_sway * 3, -2, 52 + in_sway * 3, 8);
            cairo_curve_to(cr, 46, 4, 40, 4, 30, 6);
            cairo_close_path(cr);
        },
        in_body.lighter(0.35));
    soft(in_cr, body, in_body);
    // The bands run from -40 to 40, past the body's sides at 34, and the clip trims them to its
    // rounded edge. A cairo clip can only shrink, so without the save and restore the face would
    // be cut as well.
    cairo_save(in_cr);
    body(in_cr);
    cairo_clip(in_cr);
    // Each bandage: a pale band, then its shaded lower edge.
    struct stroke {
        double rise, width;
        colour ink;
    };
    for (const stroke& s : {stroke{6, 7, in_body.lighter(0.6).with_alpha(0.9)},
                            stroke{10, 1.5, in_body.darker(0.3).with_alpha(0.5)}}) {
        set_source(in_cr, s.ink);
        for (double y : {-30.0, 24.0, 38.0}) {
            cairo_move_to(in_cr, -40, y + s.rise);
            // Each band climbs 12 units to the right: the one at -30 runs from -24 to -36. The
            // thin shade lies 4 units lower, just past half the band's width of 7.
            cairo_line_to(in_cr, 40, y + s.rise - 12);
        }
        cairo_set_line_width(in_cr, s.width);
        cairo_stroke(in_cr);
    }
    cairo_restore(in_cr);
}

void draw_bear(cairo_t* in_cr, const colour& in_body) {
    // A round head with round ears and a pale muzzle.
    for (double side : {-1.0, 1.0}) {
        // The ears go before the head, which covers their lower inner parts. No part of the bear
        // uses the sway, so only the pose and the eyes move it.
        soft(
            in_cr, [side](cairo_t* cr) { cairo_arc(cr, side * 30, -26, 15, 0, 2 * M_PI); }, in_body);
        set_source(in_cr, in_body.lighter(0.5));
        cairo_arc(in_cr, side * 30, -26, 7, 0, 2 * M_PI);
        cairo_fill(in_cr);
    }
    soft(
        in_cr,
        [](cairo_t* cr) {
            ellipse_path(cr, 0, 10, 41, 38);
        },
        in_body);
    set_source(in_cr, in_body.lighter(0.6));
    ellipse_path(in_cr, 0, 28, 15.4, 11);
    cairo_fill(in_cr);
    set_source(in_cr, palette("black"));
    ellipse_path(in_cr, 0, 24, 4.5, 3.5);
    cairo_fill(in_cr);
}

void draw_candle(cairo_t* in_cr, const colour& in_body, double in_sway) {
    // A tall candle with wax drips and a flame that flickers.
    soft(
        in_cr,
        [in_sway](cairo_t* cr) {
            // The tip moves by twice the sway, the sides by less and the base not at all, so the
            // flame leans but stays on its wick: at sway 1 the tip is at x = 2.
            cairo_move_to(cr, 0 + in_sway * 2, -62);
            cairo_curve_to(cr, 8 + in_sway, -50, 12, -42, 0, -32);
            cairo_curve_to(cr, -12, -42, -8 + in_sway, -50, 0 + in_sway * 2, -62);
            cairo_close_path(cr);
        },
        palette("orange"));
    set_source(in_cr, palette("butter"));
    ellipse_path(in_cr, in_sway * 0.5, -40, 3.6, 6);
    cairo_fill(in_cr);
    // The wick's lower end meets the candle's top at -26, and the wax painted next covers its
    // round cap.
    cairo_move_to(in_cr, 0, -34);
    cairo_line_to(in_cr, 0, -26);
    ink_line(in_cr, palette("dark_brown"), 3);
    soft(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, -26, -14);
            cairo_curve_to(cr, -26, -24, -20, -26, -12, -26);
            cairo_line_to(cr, 12, -26);
            cairo_curve_to(cr, 20, -26, 26, -24, 26, -14);
            cairo_line_to(cr, 26, GROUND - 8);
            cairo_curve_to(cr, 26, GROUND - 2, 22, GROUND, 16, GROUND);
            cairo_line_to(cr, -16, GROUND);
            cairo_curve_to(cr, -22, GROUND, -26, GROUND - 2, -26, GROUND - 8);
            cairo_close_path(cr);
        },
        in_body);
    // Drips over the rim.
    set_source(in_cr, in_body.lighter(0.35));
    cairo_move_to(in_cr, -20, -22);
    cairo_line_to(in_cr, 20, -22);
    cairo_line_to(in_cr, 20, -14);
    // Four drips of 8, 10, 10 and 12 units fill the 40-unit rim from right to left. Their
    // different control heights give uneven lengths: the second hangs to -5, the third to -9.5.
    cairo_curve_to(in_cr, 20, -6, 12, -6, 12, -14);
    cairo_curve_to(in_cr, 12, -2, 2, -2, 2, -14);
    cairo_curve_to(in_cr, 2, -8, -8, -8, -8, -14);
    cairo_curve_to(in_cr, -8, 0, -20, 0, -20, -14);
    cairo_close_path(in_cr);
    cairo_fill(in_cr);
}

void draw_zombie(cairo_t* in_cr, const colour& in_body) {
    // A flat-topped block head with a tuft, a stitched scar and a bolt.
    soft(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, -6, -40);
            cairo_curve_to(cr, -10, -54, 0, -62, 10, -58);
            cairo_curve_to(cr, 4, -54, 4, -48, 8, -40);
            cairo_close_path(cr);
        },
        in_body.darker(0.35));
    for (double side : {-1.0, 1.0}) {
        // A rectangle is placed by its left edge, so the mirror of 36 to 46 starts at -46, not
        // -36.
        soft(
            in_cr, [side](cairo_t* cr) { rounded_rect_path(cr, side > 0 ? 36 : -46, 2, 10, 14, 3); },
            palette("grey"));
    }
    soft(
        in_cr, [](cairo_t* cr) { rounded_polygon(cr, {{-32, -40}, {32, -40}, {40, GROUND}, {-40, GROUND}}, 12); },
        in_body);
    cairo_move_to(in_cr, -30, -18);
    cairo_line_to(in_cr, -12, -26);
    for (double t : {0.25, 0.5, 0.75}) {
        // Walks along the scar, which spans 18 across and 8 up. At t = 0.5 the point is (-21,
        // -22), and the stitch runs from (-23, -27) to (-19, -17), nearly square to the scar.
        double x = -30 + 18 * t, y = -18 - 8 * t;
        cairo_move_to(in_cr, x - 2, y - 5);
        cairo_line_to(in_cr, x + 2, y + 5);
    }
    ink_line(in_cr, in_body.darker(0.55), 2.5);
}

void draw_bread(cairo_t* in_cr, const colour& in_body) {
    // A slice of loaf: a domed crust over straight sides, a pale crumb.
    const auto slice = [](cairo_t* cr, double in_inset) {
        // The inset pulls the sides, base and dome inwards, so one outline serves both crust and
        // crumb. With 8, the base runs from -22 to 22 and ends 8 units above the ground.
        double i = in_inset;
        cairo_move_to(cr, -30 + i, GROUND - i);
        cairo_line_to(cr, -32 + i, -6);
        cairo_curve_to(cr, -52 + i, -10 + i, -48 + i, -42 + i, -24, -40 + i);
        cairo_curve_to(cr, -14, -50 + i, 14, -50 + i, 24, -40 + i);
        cairo_curve_to(cr, 48 - i, -42 + i, 52 - i, -10 + i, 32 - i, -6);
        cairo_line_to(cr, 30 - i, GROUND - i);
        cairo_close_path(cr);
    };
    soft(
        in_cr, [&](cairo_t* cr) { slice(cr, 0); }, in_body.darker(0.1));
    set_source(in_cr, in_body.lighter(0.3));
    slice(in_cr, 8);
    cairo_fill(in_cr);
    set_source(in_cr, in_body.with_alpha(0.25));
    for (auto [x, y] : std::array<point, 4>{{{-18, 30}, {16, 34}, {22, 0}, {-24, -4}}}) {
        // Each hole is filled before the next arc begins; in one path, cairo would join the arcs
        // with straight lines.
        cairo_arc(in_cr, x, y, 2.5, 0, 2 * M_PI);
        cairo_fill(in_cr);
    }
}

void draw_cotton(cairo_t* in_cr, const colour& in_body, double in_sway) {
    // A fluffy puff of seven round tufts.
    static constexpr std::array<point, 7> TUFTS{{{0, -24}, {-26, -12}, {26, -12}, {-32, 16}, {32, 16}, {-14, 32}, {14, 32}}};
    soft_look look = creature_look();
    // The circles overlap, and an outline stroked on top would show each one's edge inside the
    // puff.
    look.outline_under = true;
    paint_soft_shape(
        in_cr,
        [in_sway](cairo_t* cr) {
            for (const point& p : TUFTS) {
                cairo_new_sub_path(cr);
                // Just the three tufts above y = 0 sway, so the puff's lower part stays planted.
                cairo_arc(cr, p.x + (p.y < 0 ? in_sway : 0), p.y, 20, 0, 2 * M_PI);
            }
            // This middle circle fills the gap the tufts leave: the nearest tuft centre is about
            // 28 units from (0, 8), but the tufts have a radius of 20.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 8, 30, 0, 2 * M_PI);
        },
        in_body, look);
    // The highlights do not sway. They are placed far enough inside the upper tufts to stay on
    // them at either end of the sway.
    set_source(in_cr, in_body.lighter(0.6).with_alpha(0.7));
    for (const point& p : {point{-12, -28}, point{-30, -16}}) {
        cairo_arc(in_cr, p.x, p.y, 5, 0, 2 * M_PI);
        cairo_fill(in_cr);
    }
}

}  // namespace

void draw_tile_creature(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const std::string name =
        in_params.get_choice("kind", {"cake", "mummy", "bear", "candle", "zombie", "bread", "cotton"});
    const std::string mood = in_params.get_choice("mood", {"normal", "happy", "sad", "angry", "surprised", "sleep"});
    const int frame = in_params.get_int("frame", 0, 0, static_cast<int>(IDLE.size()) - 1);
    // Leaves before frame is used as an index and before the drawing state is touched.
    if (!in_params.ok()) return;
    const kind_entry* kind = &KINDS[0];
    // The names in the choice list above must match KINDS; one missing from the table would be
    // drawn as the cake.
    for (const kind_entry& entry : KINDS)
        if (entry.name == name) kind = &entry;
    const colour body = in_params.has("color") ? in_params.get_colour("color", "white") : rgb(kind->colour);
    const pose& p = IDLE[static_cast<size_t>(frame)];

    enter_creature_grid(in_cr, in_w, in_h);
    stand_on_ground(in_cr, p.squash_x, p.squash_y, p.lift);

    switch (kind->kind) {
        case tile_kind::cake: draw_cake(in_cr, body, p.sway); break;
        case tile_kind::mummy: draw_mummy(in_cr, body, p.sway); break;
        case tile_kind::bear: draw_bear(in_cr, body); break;
        case tile_kind::candle: draw_candle(in_cr, body, p.sway); break;
        case tile_kind::zombie: draw_zombie(in_cr, body); break;
        case tile_kind::bread: draw_bread(in_cr, body); break;
        case tile_kind::cotton: draw_cotton(in_cr, body, p.sway); break;
    }
    // Narrow bodies get a narrower face, so the cheeks stay on them.
    cairo_save(in_cr);
    // Scales x about the middle and leaves the height alone: a point at 30 moves to 21.6, inside
    // the candle's half width of 26.
    if (kind->kind == tile_kind::candle) cairo_scale(in_cr, 0.72, 1);
    draw_face(in_cr, mood, kind->face_y, p.eye_open);
    cairo_restore(in_cr);
    cairo_restore(in_cr);
}

}  // namespace assetc::style
