/*
 * Draws a named icon, with or without a round disc behind it. The recipe function at the end looks
 * the name up in a table that gives a default colour and a drawing function, then moves and scales
 * the context so that the function can work in grid units around the origin, with y growing
 * downwards. The drawing functions build their pictures from back to front, mainly out of filled
 * shapes and outlined strokes, so the order of calls within them decides what covers what. They
 * may leave line caps, joins and widths changed, because the recipe restores the context after the
 * call.
 */
#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace assetc::style {
namespace {

// Glyphs are drawn on a 100 × 100 grid centred on the origin; the recipe
// scales the grid to the texture, so every icon shares one line weight.
constexpr double LINE = 6;

soft_look glyph_look() {
    soft_look look;
    look.outline_width = LINE;
    return look;
}

// Gives a closed path the common fill and outline. The builder just lays down the path; painting
// is left to paint_soft_shape.
void shape(cairo_t* in_cr, const colour& in_fill, const path_builder& in_path) {
    paint_soft_shape(in_cr, in_path, in_fill, glyph_look());
}

// A thick line with the shared outline: a dark wide stroke under a light one.
void outlined_stroke(cairo_t* in_cr, const path_builder& in_path, const colour& in_colour, double in_width) {
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking clears the path, so the builder runs twice and has to lay down the same path both
    // times. A width of 9 gives a dark line of 21 under the light one, which leaves LINE showing
    // on either side.
    in_path(in_cr);
    set_source(in_cr, in_colour.darker(0.55));
    cairo_set_line_width(in_cr, in_width + 2 * LINE);
    cairo_stroke(in_cr);
    in_path(in_cr);
    set_source(in_cr, in_colour);
    cairo_set_line_width(in_cr, in_width);
    cairo_stroke(in_cr);
}

// Starts at the bottom point, goes up the left lobe to the notch at y -20 and comes back down the
// right lobe with mirrored numbers. Change both halves together to keep the heart even.
void heart_path(cairo_t* in_cr) {
    cairo_move_to(in_cr, 0, 40);
    cairo_curve_to(in_cr, -20, 26, -46, 8, -44, -14);
    cairo_curve_to(in_cr, -42, -38, -10, -44, 0, -20);
    cairo_curve_to(in_cr, 10, -44, 42, -38, 44, -14);
    cairo_curve_to(in_cr, 46, 8, 20, 26, 0, 40);
    cairo_close_path(in_cr);
}

void draw_heart(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, heart_path);
}

void draw_coin(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, [](cairo_t* cr) { cairo_arc(cr, 0, 0, 42, 0, 2 * M_PI); });
    // The inner ring covers radii 27 to 31, between the star's points at 18 and the coin's edge at
    // 42.
    cairo_arc(in_cr, 0, 0, 29, 0, 2 * M_PI);
    set_source(in_cr, in_colour.darker(0.3));
    cairo_set_line_width(in_cr, 4);
    cairo_stroke(in_cr);
    shape(in_cr, in_colour.lighter(0.2), [](cairo_t* cr) { star_path(cr, 0, 2, 18, 8); });
}

void draw_ruby(cairo_t* in_cr, const colour& in_colour) {
    auto gem = [](cairo_t* cr) {
        cairo_move_to(cr, -24, -34);
        cairo_line_to(cr, 24, -34);
        cairo_line_to(cr, 44, -10);
        cairo_line_to(cr, 0, 42);
        cairo_line_to(cr, -44, -10);
        cairo_close_path(cr);
    };
    shape(in_cr, in_colour, gem);
    // Facets: the table and the two crown lines catch the light.
    set_source(in_cr, in_colour.lighter(0.6).with_alpha(0.8));
    cairo_set_line_width(in_cr, 3);
    // The facet lines stop a little short of the gem's edge, at x 40 against 44 and y 36 against
    // 42, so they do not run across the outline.
    cairo_move_to(in_cr, -40, -10);
    cairo_line_to(in_cr, 40, -10);
    cairo_move_to(in_cr, -12, -32);
    cairo_line_to(in_cr, -18, -10);
    cairo_line_to(in_cr, 0, 36);
    cairo_line_to(in_cr, 18, -10);
    cairo_line_to(in_cr, 12, -32);
    cairo_stroke(in_cr);
}

void draw_ticket(cairo_t* in_cr, const colour& in_colour) {
    auto ticket = [](cairo_t* cr) {
        cairo_move_to(cr, -40, -26);
        cairo_line_to(cr, 40, -26);
        // Going the negative way round makes the arc bulge inwards, to x 34, and so cuts a notch
        // into the side. A plain cairo_arc would add a bump instead. The left side does the same
        // in mirror image.
        cairo_arc_negative(cr, 44, 0, 10, -M_PI / 2, M_PI / 2);
        cairo_line_to(cr, 40, 26);
        cairo_line_to(cr, -40, 26);
        cairo_arc_negative(cr, -44, 0, 10, M_PI / 2, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    cairo_save(in_cr);
    // A negative angle turns counterclockwise on screen, so the ticket's right end is lifted by
    // about 14 degrees.
    cairo_rotate(in_cr, -0.25);
    shape(in_cr, in_colour, ticket);
    double dashes[] = {5, 5};
    cairo_set_dash(in_cr, dashes, 2, 0);
    set_source(in_cr, in_colour.darker(0.45));
    cairo_set_line_width(in_cr, 3);
    cairo_move_to(in_cr, 14, -20);
    cairo_line_to(in_cr, 14, 20);
    cairo_stroke(in_cr);
    // Cleared before the star is painted, as the restore that would also undo the dashes comes
    // after it.
    cairo_set_dash(in_cr, nullptr, 0, 0);
    shape(in_cr, palette("white"), [](cairo_t* cr) { star_path(cr, -12, 1, 13, 6); });
    cairo_restore(in_cr);
}

void draw_star_glyph(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, [](cairo_t* cr) { star_path(cr, 0, 4, 46, 22); });
}

void draw_lock(cairo_t* in_cr, const colour& in_colour) {
    // The shackle goes first so that the body, whose top is at y -6, hides its feet at y 0.
    outlined_stroke(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, -20, 0);
            cairo_arc(cr, 0, -12, 20, M_PI, 2 * M_PI);
            cairo_line_to(cr, 20, 0);
        },
        palette("grey"), 9);
    shape(in_cr, in_colour, [](cairo_t* cr) { rounded_rect_path(cr, -34, -6, 68, 48, 10); });
    shape(in_cr, in_colour.darker(0.6), [](cairo_t* cr) {
        cairo_arc(cr, 0, 12, 7, 0, 2 * M_PI);
        // Without a new sub path cairo would draw a line from the end of the circle to the start
        // of the slot.
        cairo_new_sub_path(cr);
        rounded_rect_path(cr, -3, 12, 6, 16, 3);
    });
}

void draw_gear(cairo_t* in_cr, const colour& in_colour) {
    auto gear = [](cairo_t* cr) {
        const int teeth = 8;
        for (int i = 0; i < teeth * 4; ++i) {
            // Each tooth takes four steps of 11.25 degrees: two points at radius 44 and two at 33.
            // For i 0 and 1 that gives an outer edge from about -16.9 to -5.6 degrees, and for i 2
            // and 3 a gap from 5.6 to 16.9.
            double angle = (i - 1.5) * M_PI / (teeth * 2);
            double radius = (i % 4 < 2) ? 44 : 33;
            cairo_line_to(cr, radius * std::cos(angle), radius * std::sin(angle));
        }
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        // The hole runs against the direction of the teeth. Under cairo's default winding rule the
        // two cancel out and leave the middle open; the same direction would fill it.
        cairo_arc_negative(cr, 0, 0, 13, 2 * M_PI, 0);
    };
    shape(in_cr, in_colour, gear);
}

void draw_close(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, [](cairo_t* cr) { cairo_arc(cr, 0, 0, 42, 0, 2 * M_PI); });
    // Both bars share one path, so both dark strokes lie under both light ones. Drawn one after
    // the other, the second bar's dark edge would cut across the first.
    outlined_stroke(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, -16, -16);
            cairo_line_to(cr, 16, 16);
            cairo_move_to(cr, 16, -16);
            cairo_line_to(cr, -16, 16);
        },
        palette("white"), 10);
}

void arrow_path(cairo_t* in_cr) {
    cairo_move_to(in_cr, 42, 0);
    cairo_line_to(in_cr, 2, -38);
    cairo_line_to(in_cr, 2, -16);
    cairo_line_to(in_cr, -40, -16);
    cairo_line_to(in_cr, -40, 16);
    cairo_line_to(in_cr, 2, 16);
    cairo_line_to(in_cr, 2, 38);
    cairo_close_path(in_cr);
}

void draw_arrow_right(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, arrow_path);
}

void draw_arrow_left(cairo_t* in_cr, const colour& in_colour) {
    cairo_save(in_cr);
    // Mirrors the right arrow about the vertical axis, so the two stay exact opposites when
    // arrow_path changes.
    cairo_scale(in_cr, -1, 1);
    shape(in_cr, in_colour, arrow_path);
    cairo_restore(in_cr);
}

void draw_plus(cairo_t* in_cr, const colour& in_colour) {
    // One outline with twelve corners rather than two crossed bars, which keeps outline strokes
    // out of the middle.
    shape(in_cr, in_colour, [](cairo_t* cr) {
        cairo_move_to(cr, -12, -40);
        cairo_line_to(cr, 12, -40);
        cairo_line_to(cr, 12, -12);
        cairo_line_to(cr, 40, -12);
        cairo_line_to(cr, 40, 12);
        cairo_line_to(cr, 12, 12);
        cairo_line_to(cr, 12, 40);
        cairo_line_to(cr, -12, 40);
        cairo_line_to(cr, -12, 12);
        cairo_line_to(cr, -40, 12);
        cairo_line_to(cr, -40, -12);
        cairo_line_to(cr, -12, -12);
        cairo_close_path(cr);
    });
}

// The red slash shared by the "off" toggles.
void draw_off_slash(cairo_t* in_cr) {
    outlined_stroke(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, -34, -34);
            cairo_line_to(cr, 34, 34);
        },
        palette("red"), 9);
}

// The speaker ends at x -2, which leaves the right half of the grid free for the sound waves.
void speaker(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, [](cairo_t* cr) {
        cairo_move_to(cr, -40, -12);
        cairo_line_to(cr, -24, -12);
        cairo_line_to(cr, -2, -32);
        cairo_line_to(cr, -2, 32);
        cairo_line_to(cr, -24, 12);
        cairo_line_to(cr, -40, 12);
        cairo_close_path(cr);
    });
}

void draw_sound_on(cairo_t* in_cr, const colour& in_colour) {
    speaker(in_cr, in_colour);
    outlined_stroke(
        in_cr,
        [](cairo_t* cr) {
            // Starts each wave on its own, as an arc is otherwise joined by a line to the point
            // before it. The light bands cover radii 15 to 21 and 31 to 37 around x 4, and their
            // dark edges meet in between.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 4, 0, 18, -0.8, 0.8);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 4, 0, 34, -0.8, 0.8);
        },
        in_colour, 6);
}

void draw_sound_off(cairo_t* in_cr, const colour& in_colour) {
    // The same two tone steps as in draw_music_off, so both toggles change colour alike when off.
    // The slash comes last to lie on top.
    speaker(in_cr, in_colour.lighter(0.2).darker(0.15));
    draw_off_slash(in_cr);
}

void notes(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, [](cairo_t* cr) {
        // Two beamed notes: heads, stems and the beam in one outline.
        cairo_save(cr);
        cairo_translate(cr, -22, 26);
        // The scale turns the circle into an oval head. It is undone before painting, and as path
        // points are fixed when they are added, the oval stays while the outline keeps an even
        // width.
        cairo_scale(cr, 1.3, 1);
        cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 22, 18);
        cairo_scale(cr, 1.3, 1);
        cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_new_sub_path(cr);
        // The stems and beam run clockwise, as the heads do, so the places where they overlap stay
        // filled under the winding rule. The reverse direction would knock holes there.
        cairo_move_to(cr, -14, 26);
        cairo_line_to(cr, -14, -30);
        cairo_line_to(cr, 36, -40);
        cairo_line_to(cr, 36, 18);
        cairo_line_to(cr, 28, 18);
        cairo_line_to(cr, 28, -22);
        cairo_line_to(cr, -6, -15);
        cairo_line_to(cr, -6, 26);
        cairo_close_path(cr);
    });
}

void draw_music_on(cairo_t* in_cr, const colour& in_colour) {
    notes(in_cr, in_colour);
}

void draw_music_off(cairo_t* in_cr, const colour& in_colour) {
    notes(in_cr, in_colour.lighter(0.2).darker(0.15));
    draw_off_slash(in_cr);
}

void draw_friend(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, [](cairo_t* cr) {
        cairo_move_to(cr, -38, 42);
        cairo_curve_to(cr, -38, 6, -20, 2, 0, 2);
        cairo_curve_to(cr, 20, 2, 38, 6, 38, 42);
        cairo_close_path(cr);
    });
    // The head is painted over the body; its lower edge reaches y 2, where the shoulders have
    // their top.
    shape(in_cr, palette("blush").lighter(0.3), [](cairo_t* cr) { cairo_arc(cr, 0, -18, 20, 0, 2 * M_PI); });
    // Two dot eyes and a smile keep the icon in the creatures' family.
    set_source(in_cr, palette("dark_brown"));
    cairo_arc(in_cr, -7, -20, 3, 0, 2 * M_PI);
    cairo_fill(in_cr);
    cairo_arc(in_cr, 7, -20, 3, 0, 2 * M_PI);
    cairo_fill(in_cr);
    cairo_set_line_width(in_cr, 3);
    // With y growing downwards, an arc from 0.3 to just under half a turn passes through the
    // lowest point, which makes a smile and not a frown.
    cairo_arc(in_cr, 0, -14, 7, 0.3, M_PI - 0.3);
    cairo_stroke(in_cr);
}

// Shrinks the points of heart_path and moves them down by 10, so the heart reaches from the notch
// at y 3.6 to the tip at 22.8. The scale is undone before the caller paints, so it does not thin
// the outline.
void heart_path_small(cairo_t* in_cr) {
    cairo_save(in_cr);
    cairo_translate(in_cr, 0, 10);
    cairo_scale(in_cr, 0.32, 0.32);
    heart_path(in_cr);
    cairo_restore(in_cr);
}

void draw_mail(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, [](cairo_t* cr) { rounded_rect_path(cr, -42, -28, 84, 58, 8); });
    set_source(in_cr, in_colour.darker(0.55));
    cairo_set_line_width(in_cr, 4);
    cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(in_cr, -38, -24);
    cairo_line_to(in_cr, 0, 6);
    cairo_line_to(in_cr, 38, -24);
    cairo_stroke(in_cr);
    // Painted last, so the seal covers the tip of the flap at y 6.
    shape(in_cr, palette("red"), heart_path_small);
}

void draw_trophy(cairo_t* in_cr, const colour& in_colour) {
    // The handles are half circles that bulge outwards. They go first so that the cup covers their
    // inner ends.
    outlined_stroke(
        in_cr,
        [](cairo_t* cr) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, -28, -18, 12, M_PI / 2, 3 * M_PI / 2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 28, -18, 12, -M_PI / 2, M_PI / 2);
        },
        in_colour, 6);
    shape(in_cr, in_colour, [](cairo_t* cr) {
        cairo_move_to(cr, -30, -38);
        cairo_line_to(cr, 30, -38);
        cairo_curve_to(cr, 30, -4, 16, 10, 6, 12);
        cairo_line_to(cr, 6, 24);
        cairo_line_to(cr, 22, 36);
        cairo_line_to(cr, 22, 42);
        cairo_line_to(cr, -22, 42);
        cairo_line_to(cr, -22, 36);
        cairo_line_to(cr, -6, 24);
        cairo_line_to(cr, -6, 12);
        cairo_curve_to(cr, -16, 10, -30, -4, -30, -38);
        cairo_close_path(cr);
    });
    shape(in_cr, palette("white"), [](cairo_t* cr) { star_path(cr, 0, -16, 12, 5.5); });
}

// Three rounded points over a band, a jewel on each point and one in the band.
void draw_crown(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, [](cairo_t* cr) {
        cairo_move_to(cr, -40, 30);
        cairo_line_to(cr, -44, -22);
        cairo_line_to(cr, -20, 0);
        cairo_line_to(cr, 0, -34);
        cairo_line_to(cr, 20, 0);
        cairo_line_to(cr, 44, -22);
        cairo_line_to(cr, 40, 30);
        cairo_close_path(cr);
    });
    shape(in_cr, palette("orange"), [](cairo_t* cr) { cairo_rectangle(cr, -40, 18, 80, 12); });
    for (const double x : {-44.0, 0.0, 44.0}) {
        // Puts each jewel two units above its point: the middle point is at y -34 and the outer
        // ones at -22. The x values are exact literals, so comparing with 0 is reliable here.
        const double y = 0 == x ? -36 : -24;
        shape(in_cr, palette("white"), [x, y](cairo_t* cr) { cairo_arc(cr, x, y, 6, 0, 2 * M_PI); });
    }
    shape(in_cr, palette("red"), [](cairo_t* cr) { cairo_arc(cr, 0, 10, 7, 0, 2 * M_PI); });
}

void draw_gift(cairo_t* in_cr, const colour& in_colour) {
    colour ribbon = palette("red");
    shape(in_cr, ribbon, [](cairo_t* cr) {
        cairo_save(cr);
        // Cairo applies these to the points in reverse: stretch, tilt, then move. Scaling after
        // the tilt would skew the loop. The left loop's outer end points up, and the right loop
        // mirrors it.
        cairo_translate(cr, -14, -30);
        cairo_rotate(cr, 0.5);
        cairo_scale(cr, 1.5, 1);
        cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 14, -30);
        cairo_rotate(cr, -0.5);
        cairo_scale(cr, 1.5, 1);
        cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
        cairo_restore(cr);
    });
    shape(in_cr, in_colour, [](cairo_t* cr) { rounded_rect_path(cr, -36, -4, 72, 46, 6); });
    // The lid is 6 units wider than the box on either side and overlaps its top by 2, which hides
    // the joint.
    shape(in_cr, in_colour.lighter(0.15), [](cairo_t* cr) { rounded_rect_path(cr, -42, -22, 84, 20, 6); });
    set_source(in_cr, ribbon);
    // The ribbon is a flat fill without an outline, so it runs unbroken over the seam between lid
    // and box. It stops 2 units short of the lid's top and the box's bottom.
    cairo_rectangle(in_cr, -7, -20, 14, 60);
    cairo_fill(in_cr);
}

void draw_shop(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, palette("cream"), [](cairo_t* cr) { rounded_rect_path(cr, -36, -6, 72, 46, 5); });
    shape(in_cr, palette("wood"), [](cairo_t* cr) { rounded_rect_path(cr, -12, 12, 24, 28, 4); });
    // A striped awning with a scalloped edge: the universal "shop".
    auto awning = [](cairo_t* cr) {
        cairo_move_to(cr, -36, -40);
        cairo_line_to(cr, 36, -40);
        cairo_line_to(cr, 44, -14);
        // Five half circles of radius 8.8 span the 88 units from x 44 to -44. The loop counts down
        // because the path arrives at the right corner and an arc from 0 to half a turn ends on
        // its left: the first ends at 26.4, where the next begins.
        for (int i = 4; i >= 0; --i) cairo_arc(cr, -35.2 + i * 17.6, -14, 8.8, 0, M_PI);
        cairo_close_path(cr);
    };
    shape(in_cr, in_colour, awning);
    cairo_save(in_cr);
    awning(in_cr);
    // The stripes are plain slanted shapes that reach past the scallops down to y -4, so the clip
    // trims them to the awning. The clip lasts until the restore below.
    cairo_clip(in_cr);
    set_source(in_cr, palette("white").with_alpha(0.85));
    // Stepping by two colours every other stripe and lets the awning's own colour show between
    // them.
    for (int i = 0; i < 5; i += 2) {
        cairo_move_to(in_cr, -28 + i * 14, -40);
        cairo_line_to(in_cr, -14 + i * 14, -40);
        cairo_line_to(in_cr, -26 + i * 17.6 + 8.8, -4);
        cairo_line_to(in_cr, -44 + i * 17.6 + 8.8, -4);
        cairo_close_path(in_cr);
        cairo_fill(in_cr);
    }
    cairo_restore(in_cr);
}

void draw_card(cairo_t* in_cr, const colour& in_colour) {
    cairo_save(in_cr);
    cairo_rotate(in_cr, 0.12);
    shape(in_cr, palette("cream"), [](cairo_t* cr) { rounded_rect_path(cr, -30, -42, 60, 84, 9); });
    // Inset by 9 on each side of the card, which leaves an even cream border.
    shape(in_cr, in_colour, [](cairo_t* cr) { rounded_rect_path(cr, -21, -33, 42, 66, 6); });
    shape(in_cr, palette("butter"), [](cairo_t* cr) { star_path(cr, 0, 2, 15, 7); });
    cairo_restore(in_cr);
}

void draw_question(cairo_t* in_cr, const colour& in_colour) {
    shape(in_cr, in_colour, [](cairo_t* cr) { cairo_arc(cr, 0, 0, 42, 0, 2 * M_PI); });
    text_look look;
    look.fill = palette("white");
    // Taken from the disc's colour, so the edge of the mark follows a colour set in the recipe.
    look.outline = in_colour.darker(0.6);
    look.outline_width = 4;
    draw_outlined_text(in_cr, "?", -30, -32, 60, 64, 70, look);
}

// The share mark: three dots, the two on the right linked to the one on
// the left, read without a word.
void draw_share(cairo_t* in_cr, const colour& in_colour) {
    outlined_stroke(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, 24, -26);
            cairo_line_to(cr, -22, 0);
            cairo_line_to(cr, 24, 26);
        },
        in_colour, 10);
    // The dots lie over the ends of the links, which stop inside them, so the round line ends do
    // not show.
    const double dots[][2] = {{-24, 0}, {26, -28}, {26, 28}};
    for (const auto& dot : dots)
        shape(in_cr, in_colour, [&](cairo_t* cr) { cairo_arc(cr, dot[0], dot[1], 15, 0, 2 * M_PI); });
}

// One table row: the name a recipe asks for, the palette name used when it gives no colour, and
// the function that draws in grid units.
struct glyph {
    std::string_view name;
    const char* default_colour;
    void (*draw)(cairo_t*, const colour&);
};

// The size has to match the rows. Too many will not compile, while too few leave blank rows with
// an empty name and a null function. Two rows may share a function, as coin and gold do; if a name
// appeared twice, the first row would win.
constexpr std::array<glyph, 26> GLYPHS{{
    {"heart", "red", draw_heart},
    {"coin", "gold", draw_coin},
    {"gold", "gold", draw_coin},
    {"ruby", "ruby", draw_ruby},
    {"ticket", "orange", draw_ticket},
    {"star", "gold", draw_star_glyph},
    {"lock", "butter", draw_lock},
    {"gear", "grey", draw_gear},
    {"option", "grey", draw_gear},
    {"close", "red", draw_close},
    {"arrow_left", "orange", draw_arrow_left},
    {"arrow_right", "orange", draw_arrow_right},
    {"plus", "green", draw_plus},
    {"sound_on", "teal", draw_sound_on},
    {"sound_off", "teal", draw_sound_off},
    {"music_on", "purple", draw_music_on},
    {"music_off", "purple", draw_music_off},
    {"friend", "orange", draw_friend},
    {"mail", "paper", draw_mail},
    {"trophy", "gold", draw_trophy},
    {"crown", "gold", draw_crown},
    {"gift", "pink", draw_gift},
    {"shop", "coral", draw_shop},
    {"card", "blue", draw_card},
    {"question", "blue", draw_question},
    {"share", "white", draw_share},
}};

}

void draw_icon(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    std::string name = in_params.get_text("glyph");
    auto found = std::find_if(GLYPHS.begin(), GLYPHS.end(), [&](const glyph& g) { return g.name == name; });
    if (found == GLYPHS.end()) {
        in_params.fail("unknown icon glyph \"" + name + "\"");
        // There is no row to read from here on, so the function leaves before found is used, and
        // nothing is drawn.
        return;
    }
    colour fill = in_params.get_colour("color", found->default_colour);
    double side = std::min(in_w, in_h);
    // A backed icon sits smaller on a round disc, so it reads as a button.
    const bool backed = in_params.has("backing");
    if (backed) {
        const colour disc = in_params.get_colour("backing", "orange");
        soft_look look;
        // At a side of 100 the line is 4 wide and the disc's radius 48, so a line centred on that
        // edge ends right at the texture's border.
        look.outline_width = std::max(2.0, side * 0.04);
        paint_soft_shape(
            in_cr,
            [&](cairo_t* cr) { cairo_arc(cr, in_w / 2, in_h / 2, side / 2 - look.outline_width / 2, 0, 2 * M_PI); },
            disc, look);
    }
    cairo_save(in_cr);
    cairo_translate(in_cr, in_w / 2, in_h / 2);
    // 100 grid units plus the outline's half width fit the texture.
    const double glyph_share = backed ? 0.58 : 1;
    // The shorter side sets one scale for both axes, so icons keep their shape in a texture that
    // is not square. A side of 212 gives a scale of 2, or 1.16 with a disc behind. This has to
    // follow the translate, or the shift to the middle would be scaled as well.
    cairo_scale(in_cr, side * glyph_share / (100 + LINE), side * glyph_share / (100 + LINE));
    found->draw(in_cr, fill);
    cairo_restore(in_cr);
}

}
