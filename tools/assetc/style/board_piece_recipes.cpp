/*
 * Draws the board's pieces other than creatures with cairo: dice, boxes, bubbles, locks, coins and
 * the burst of a break. draw_board_piece reads which piece is wanted, enters the creatures' grid
 * and hands the remaining parameters to one draw_ function, which paints around the origin. Later
 * calls cover earlier ones, so the order of painting is the order of stacking. Bodies go through
 * paint_soft_shape with a soft_look, while flat details are plain cairo fills and strokes that set
 * their own source.
 */
#include "creature_parts.h"
#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetc::style {
namespace {

soft_look piece_look(double in_outline = 4) {
    soft_look look;
    look.outline_width = in_outline;
    return look;
}

// Both control points of each curve lie on the centre, which pulls the sides inwards and leaves
// four thin points in_size away from it. The current path must be empty on entry, since the fill
// would take in anything left there.
void sparkle(cairo_t* in_cr, double in_x, double in_y, double in_size, const colour& in_colour) {
    cairo_move_to(in_cr, in_x, in_y - in_size);
    cairo_curve_to(in_cr, in_x, in_y, in_x, in_y, in_x + in_size, in_y);
    cairo_curve_to(in_cr, in_x, in_y, in_x, in_y, in_x, in_y + in_size);
    cairo_curve_to(in_cr, in_x, in_y, in_x, in_y, in_x - in_size, in_y);
    cairo_curve_to(in_cr, in_x, in_y, in_x, in_y, in_x, in_y - in_size);
    cairo_close_path(in_cr);
    set_source(in_cr, in_colour);
    cairo_fill(in_cr);
}

// The magic dice: a white cube with five pips, each of a creature's colour,
// glowing in turn; sparkles blink round it.
void draw_dice(cairo_t* in_cr, int in_frame) {
    static constexpr std::array<unsigned, 5> PIPS{0xE84A4A, 0xFF9F43, 0x78C25A, 0x5AA9E6, 0xA07CDC};
    const colour face = palette("white"), edge = palette("purple");
    // The glow behind the cube pulses between an alpha of 0.22 on even frames and 0.30 on odd
    // ones.
    set_source(in_cr, palette("purple").with_alpha(0.22 + 0.08 * (in_frame % 2)));
    cairo_arc(in_cr, 0, 0, 54, 0, 2 * M_PI);
    cairo_fill(in_cr);
    soft_look look = piece_look(5);
    look.has_outline_colour = true;
    look.outline_colour = edge.darker(0.2);
    // The darker polygon is the outline of the whole cube. The front face is painted over it next,
    // ending 10 units short at the top and right, and the strips left there read as the cube's
    // other two sides.
    paint_soft_shape(
        in_cr, [](cairo_t* cr) { rounded_polygon(cr, {{-30, -40}, {40, -40}, {40, 30}, {30, 40}, {-40, 40}, {-40, -30}}, 8); },
        face.darker(0.08), look);
    paint_soft_shape(
        in_cr, [](cairo_t* cr) { rounded_rect_path(cr, -40, -30, 70, 70, 14); }, face, look);
    static constexpr std::array<point, 5> AT{{{-22, -12}, {12, -12}, {-5, 5}, {-22, 22}, {12, 22}}};
    for (int i = 0; i < 5; ++i) {
        // Colours move along by one pip each frame: pip 0 has the first colour in frame 0 and the
        // second in frame 1. The enlarged pip moves too, so frames 0 to 3 pick out pips 0 to 3 in
        // turn.
        const unsigned hex = PIPS[static_cast<size_t>((i + in_frame) % 5)];
        const colour pip{((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, 1};
        const double r = i == in_frame % 5 ? 9 : 7.5;
        paint_soft_shape(
            in_cr, [&](cairo_t* cr) { cairo_arc(cr, AT[static_cast<size_t>(i)].x, AT[static_cast<size_t>(i)].y, r, 0, 2 * M_PI); },
            pip, piece_look(2));
    }
    const colour shine = palette("butter");
    // Two opposite corners sparkle on even frames and the other two on odd ones, which makes the
    // blinking.
    if (in_frame % 2 == 0) {
        sparkle(in_cr, 44, -44, 12, shine);
        sparkle(in_cr, -46, 40, 8, shine);
    } else {
        sparkle(in_cr, -44, -46, 10, shine);
        sparkle(in_cr, 46, 36, 12, shine);
    }
}

// A box laid over a creature: a frame of planks round an open middle, so the
// creature it holds still shows; a box of two lives is bound in iron.
void draw_box(cairo_t* in_cr, int in_lives) {
    const colour wood = in_lives > 1 ? palette("brown") : palette("wood");
    const double outer = 54, inner = 36;
    soft_look look = piece_look(4);
    look.gloss_alpha = 0.2;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            rounded_rect_path(cr, -outer, -outer, 2 * outer, 2 * outer, 14);
            // Without a new sub-path cairo would draw a line from the outer edge to the first arc
            // of the hole. The four arcs then go top left, bottom left, bottom right and top
            // right, and cairo joins them with the straight sides.
            cairo_new_sub_path(cr);
            // The inner hole runs the other way round, so it stays open.
            cairo_arc_negative(cr, -inner + 8, -inner + 8, 8, 1.5 * M_PI, M_PI);
            cairo_arc_negative(cr, -inner + 8, inner - 8, 8, M_PI, 0.5 * M_PI);
            cairo_arc_negative(cr, inner - 8, inner - 8, 8, 0.5 * M_PI, 0);
            cairo_arc_negative(cr, inner - 8, -inner + 8, 8, 0, -0.5 * M_PI);
            cairo_close_path(cr);
        },
        wood, look);
    // The opening gets only an 18% tint, so the creature beneath stays visible.
    set_source(in_cr, wood.lighter(0.5).with_alpha(0.18));
    rounded_rect_path(in_cr, -inner, -inner, 2 * inner, 2 * inner, 8);
    cairo_fill(in_cr);
    // Plank seams on the frame.
    set_source(in_cr, wood.darker(0.35).with_alpha(0.7));
    cairo_set_line_width(in_cr, 2);
    // (54 + 36) / 2 = 45 is the middle of the 18-unit frame, so each pass adds one level and one
    // upright seam there. All four lines gather in one path for a single stroke.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(in_cr, -outer + 6, s * (outer + inner) / 2);
        cairo_line_to(in_cr, outer - 6, s * (outer + inner) / 2);
        cairo_move_to(in_cr, s * (outer + inner) / 2, -inner);
        cairo_line_to(in_cr, s * (outer + inner) / 2, inner);
    }
    cairo_stroke(in_cr);
    // The same middle line gives the corners at 45 units each way. The nail is painted after the
    // plate, so it shows on top of the iron when there is one.
    for (double sx : {-1.0, 1.0}) {
        for (double sy : {-1.0, 1.0}) {
            const double x = sx * (outer + inner) / 2, y = sy * (outer + inner) / 2;
            if (in_lives > 1) {
                // Iron plates bind the corners of a box of two lives.
                paint_soft_shape(
                    in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, x - 11, y - 11, 22, 22, 5); },
                    palette("grey").lighter(0.15), piece_look(3));
            }
            set_source(in_cr, in_lives > 1 ? palette("dark_grey") : wood.darker(0.5));
            cairo_arc(in_cr, x, y, 3.5, 0, 2 * M_PI);
            cairo_fill(in_cr);
        }
    }
}

// A bubble round an item or a coin the board holds fast: glass, so what it
// holds shows, and round, so it is never taken for a creature's box.
void draw_bubble(cairo_t* in_cr) {
    const colour glass = palette("sky");
    // The gradient's inner circle sits up and left of the centre, so the glass looks lit from
    // there. Alpha grows from 0.1 inside to 0.45 at the rim, which keeps the middle clear.
    cairo_pattern_t* fill = cairo_pattern_create_radial(-14, -18, 6, 0, 0, 54);
    cairo_pattern_add_color_stop_rgba(fill, 0, 1, 1, 1, 0.1);
    cairo_pattern_add_color_stop_rgba(fill, 0.75, glass.r, glass.g, glass.b, 0.18);
    cairo_pattern_add_color_stop_rgba(fill, 1, glass.r, glass.g, glass.b, 0.45);
    cairo_set_source(in_cr, fill);
    cairo_arc(in_cr, 0, 0, 54, 0, 2 * M_PI);
    cairo_fill(in_cr);
    // The context holds its own reference to the pattern, so ours has to be given up here or the
    // pattern leaks.
    cairo_pattern_destroy(fill);
    set_source(in_cr, glass.darker(0.2).with_alpha(0.8));
    cairo_set_line_width(in_cr, 3.5);
    // A 3.5-unit line at radius 52 reaches 53.75, just inside the edge of the 54-unit disc.
    cairo_arc(in_cr, 0, 0, 52, 0, 2 * M_PI);
    cairo_stroke(in_cr);
    set_source(in_cr, palette("white").with_alpha(0.8));
    cairo_set_line_width(in_cr, 6);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    // With y pointing down, angles from pi to 1.5 pi cover the upper left. The long arc lies there
    // and the short one just past the top, together reading as one broken highlight.
    cairo_arc(in_cr, 0, 0, 42, M_PI * 1.08, M_PI * 1.42);
    cairo_stroke(in_cr);
    cairo_arc(in_cr, 0, 0, 42, M_PI * 1.52, M_PI * 1.58);
    cairo_stroke(in_cr);
    sparkle(in_cr, 30, 30, 7, palette("white").with_alpha(0.85));
}

// A lock is a stone block with a padlock; a hidden lock is a dark block
// whose padlock shows only as a keyhole.
void draw_lock(cairo_t* in_cr, bool in_hidden) {
    const colour stone = in_hidden ? palette("purple").darker(0.45) : palette("grey");
    paint_soft_shape(
        in_cr, [](cairo_t* cr) { rounded_rect_path(cr, -54, -54, 108, 108, 16); }, stone, piece_look(4));
    // Two level joints split the block into three courses, and the upright joints are shifted from
    // one course to the next, as in masonry.
    set_source(in_cr, stone.darker(0.3).with_alpha(0.6));
    cairo_set_line_width(in_cr, 2.5);
    cairo_move_to(in_cr, -50, -18);
    cairo_line_to(in_cr, 50, -18);
    cairo_move_to(in_cr, -50, 20);
    cairo_line_to(in_cr, 50, 20);
    cairo_move_to(in_cr, -14, -54);
    cairo_line_to(in_cr, -14, -18);
    cairo_move_to(in_cr, 22, -18);
    cairo_line_to(in_cr, 22, 20);
    cairo_move_to(in_cr, -20, 20);
    cairo_line_to(in_cr, -20, 54);
    cairo_stroke(in_cr);
    // The hidden lock ends here with a round plate and a keyhole, so neither the shackle nor the
    // gold body below is drawn.
    if (in_hidden) {
        paint_soft_shape(
            in_cr, [](cairo_t* cr) { cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI); }, stone.lighter(0.25), piece_look(3));
        set_source(in_cr, palette("black").with_alpha(0.8));
        cairo_arc(in_cr, 0, -6, 8, 0, 2 * M_PI);
        cairo_fill(in_cr);
        rounded_polygon(in_cr, {{-4, -2}, {4, -2}, {8, 16}, {-8, 16}}, 2);
        cairo_fill(in_cr);
        return;
    }
    // Starting afresh keeps cairo from joining the arc to an earlier point. cairo_arc raises the
    // end angle 0 to 2 pi, so the shackle bends over the top. It is stroked before the padlock's
    // body, whose upper edge at y = -6 then hides the legs' ends at y = 0.
    cairo_new_path(in_cr);
    cairo_arc(in_cr, 0, -10, 17, M_PI, 0);
    cairo_line_to(in_cr, 17, 0);
    cairo_move_to(in_cr, -17, 0);
    cairo_line_to(in_cr, -17, -10);
    set_source(in_cr, palette("dark_grey").darker(0.2));
    cairo_set_line_width(in_cr, 9);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(in_cr);
    paint_soft_shape(
        in_cr, [](cairo_t* cr) { rounded_rect_path(cr, -28, -6, 56, 44, 10); }, palette("gold"), piece_look(4));
    set_source(in_cr, palette("dark_brown"));
    cairo_arc(in_cr, 0, 10, 6, 0, 2 * M_PI);
    cairo_fill(in_cr);
    rounded_polygon(in_cr, {{-3, 12}, {3, 12}, {5, 26}, {-5, 26}}, 1.5);
    cairo_fill(in_cr);
}

// A bold coin has a dark rim and a deeper star: the board shows the plain
// coin at half opacity, and a soft coin would read as a ghost there.
void coin_disc(cairo_t* in_cr, double in_x, double in_y, double in_r, const colour& in_gold, int in_frame,
               bool in_bold = false) {
    // Rim, ring and star are all fractions of the radius, so coins of different sizes keep their
    // proportions. At radius 42 a bold outline is 8.4 units wide and a plain one 5.25.
    soft_look look = piece_look(in_bold ? in_r / 5 : in_r / 8);
    if (in_bold) {
        look.has_outline_colour = true;
        look.outline_colour = palette("dark_brown");
    }
    paint_soft_shape(
        in_cr, [&](cairo_t* cr) { cairo_arc(cr, in_x, in_y, in_r, 0, 2 * M_PI); }, in_gold, look);
    set_source(in_cr, in_bold ? palette("orange").darker(0.2) : in_gold.darker(0.25));
    cairo_set_line_width(in_cr, in_r / 10);
    cairo_arc(in_cr, in_x, in_y, in_r * 0.72, 0, 2 * M_PI);
    cairo_stroke(in_cr);
    star_path(in_cr, in_x, in_y, in_r * 0.42, in_r * 0.2);
    set_source(in_cr, in_bold ? palette("orange").darker(0.1) : in_gold.darker(0.18));
    cairo_fill(in_cr);
    // A negative frame asks for a still coin. The heaped coins in the pot and the chest pass -1 so
    // that they do not all glint at once.
    if (in_frame < 0) return;
    // A glint sweeps across the face, one step a frame.
    cairo_save(in_cr);
    cairo_arc(in_cr, in_x, in_y, in_r, 0, 2 * M_PI);
    // The surrounding save and restore are needed because clipping only ever narrows the area;
    // without them everything drawn later would be cut to this coin.
    cairo_clip(in_cr);
    // For radius 42 at x = 0 the sweep starts at -58.8 and moves 37.8 a frame. In frame 0 the
    // slanted band ends at -50.8, still outside the coin, so no glint shows; frames 1 and 2 carry
    // it across at -21 and 16.8.
    const double sweep = in_x - in_r * 1.4 + in_frame * in_r * 0.9;
    cairo_move_to(in_cr, sweep - 6, in_y - in_r);
    cairo_line_to(in_cr, sweep + 8, in_y - in_r);
    cairo_line_to(in_cr, sweep - 8, in_y + in_r);
    cairo_line_to(in_cr, sweep - 22, in_y + in_r);
    cairo_close_path(in_cr);
    set_source(in_cr, palette("white").with_alpha(0.55));
    cairo_fill(in_cr);
    cairo_restore(in_cr);
}

void crown(cairo_t* in_cr, double in_y) {
    paint_soft_shape(
        in_cr,
        [in_y](cairo_t* cr) {
            rounded_polygon(cr, {{-24, in_y + 14}, {-28, in_y - 10}, {-12, in_y + 2}, {0, in_y - 16}, {12, in_y + 2},
                                 {28, in_y - 10}, {24, in_y + 14}},
                            3);
        },
        palette("butter"), piece_look(3));
    // A jewel sits one unit above each of the three points, the middle one being 6 units higher.
    // Comparing x with 0 is exact here, as the values are literals.
    for (double x : {-28.0, 0.0, 28.0}) {
        set_source(in_cr, palette("ruby"));
        cairo_arc(in_cr, x, in_y + (x == 0 ? -17 : -11), 4, 0, 2 * M_PI);
        cairo_fill(in_cr);
    }
}

// Coins by their worth: a coin, a king coin under a crown, a pot of coins
// and a chest of coins.
void draw_coin(cairo_t* in_cr, const std::string& in_kind, int in_frame) {
    // Any kind not named in a branch ends up as the chest, so callers must check the name first;
    // draw_board_piece passes "box" for it.
    if (in_kind == "coin") {
        coin_disc(in_cr, 0, 2, 42, palette("gold"), in_frame, true);
    } else if (in_kind == "king") {
        coin_disc(in_cr, 0, 10, 44, palette("gold"), in_frame);
        crown(in_cr, -36);
    } else if (in_kind == "pot") {
        // The coins are painted before the pot and its rim, which cover their lower parts, so they
        // seem to stick out of it. Only the coin on the pot's belly gets the frame and glints.
        for (auto [x, y] : std::array<point, 3>{{{-18, -30}, {14, -34}, {0, -42}}})
            coin_disc(in_cr, x, y, 15, palette("gold"), -1);
        paint_soft_shape(
            in_cr,
            [](cairo_t* cr) {
                cairo_move_to(cr, -26, -22);
                cairo_curve_to(cr, -56, 0, -52, 50, 0, 50);
                cairo_curve_to(cr, 52, 50, 56, 0, 26, -22);
                cairo_close_path(cr);
            },
            palette("wood"), piece_look(4));
        paint_soft_shape(
            in_cr, [](cairo_t* cr) { rounded_rect_path(cr, -30, -28, 60, 12, 6); }, palette("coral"), piece_look(3));
        coin_disc(in_cr, 0, 20, 14, palette("butter"), in_frame);
    } else {
        paint_soft_shape(
            in_cr, [](cairo_t* cr) { rounded_rect_path(cr, -50, -6, 100, 52, 8); }, palette("brown").lighter(0.15),
            piece_look(4));
        // The coins lie over the chest's body and under its lid. The lid's lower edge arches up to
        // y = -10 in the middle, so the heap shows beneath it.
        for (auto [x, y] : std::array<point, 4>{{{-26, -14}, {24, -16}, {-2, -24}, {8, -10}}})
            coin_disc(in_cr, x, y, 16, palette("gold"), -1);
        paint_soft_shape(
            in_cr,
            [](cairo_t* cr) {
                cairo_move_to(cr, -52, -4);
                cairo_curve_to(cr, -52, -46, 52, -46, 52, -4);
                cairo_line_to(cr, 52, 2);
                cairo_curve_to(cr, 20, -14, -20, -14, -52, 2);
                cairo_close_path(cr);
            },
            palette("brown"), piece_look(4));
        for (double x : {-34.0, 34.0}) {
            set_source(in_cr, palette("gold").darker(0.1));
            cairo_rectangle(in_cr, x - 5, -4, 10, 50);
            cairo_fill(in_cr);
        }
        paint_soft_shape(
            in_cr, [](cairo_t* cr) { rounded_rect_path(cr, -9, 6, 18, 18, 4); }, palette("gold"), piece_look(2.5));
        // The twinkle moves from x = 30 to -30 over frames 0 to 3, bobbing by 6 units; a still
        // chest has none.
        if (in_frame >= 0) sparkle(in_cr, 30 - in_frame * 20, -40 + (in_frame % 2) * 6, 9, palette("white"));
    }
}

// One frame of a break: a ring that widens, shards flying out and fading.
void draw_burst(cairo_t* in_cr, const colour& in_colour, const std::string& in_shape, int in_frame, int in_frames) {
    // The last frame keeps a trace; the clip itself ends the break.
    const double t = (in_frame + 1.0) / (in_frames + 1);
    // The power holds the pieces nearly solid at first and drops them late. With six frames t runs
    // from 1/7 to 6/7, so fade goes from about 0.99 to 0.32 and never reaches zero.
    const double fade = 1 - std::pow(t, 2.5);
    if (t < 0.8) {
        // The flash at the heart of the break: a full disc of light in the
        // tile's colour that bursts open, gone by the last frames.
        const double flash = 54 * (1 - t) + 14;
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, flash);
        // The factor 1.2 keeps the centre white a little longer and can pass 1 early on, at t =
        // 1/7 for example, hence the limit.
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, std::min(1.0, 1.2 * (1 - t)));
        cairo_pattern_add_color_stop_rgba(glow, 0.55, in_colour.r, in_colour.g, in_colour.b, 0.8 * (1 - t));
        cairo_pattern_add_color_stop_rgba(glow, 1, in_colour.r, in_colour.g, in_colour.b, 0);
        cairo_set_source(in_cr, glow);
        cairo_arc(in_cr, 0, 0, flash, 0, 2 * M_PI);
        cairo_fill(in_cr);
        cairo_pattern_destroy(glow);
    }
    set_source(in_cr, in_colour.with_alpha(0.9 * fade));
    // The ring thins as it widens. Its outer edge lies at 29 + 27t, so it stays below 56 units
    // from the centre.
    cairo_arc(in_cr, 0, 0, 18 + 36 * t, 0, 2 * M_PI);
    cairo_set_line_width(in_cr, 18 * (1 - t) + 4);
    cairo_stroke(in_cr);
    const int pieces = 10;
    for (int i = 0; i < pieces; ++i) {
        // Ten pieces stand 36 degrees apart. Every second one is turned a further 0.3 radians,
        // pulled in to 78% of the distance and made smaller, which breaks up the regular circle.
        const double angle = i * 2 * M_PI / pieces + (i % 2) * 0.3;
        const double reach = (22 + 36 * t) * (i % 2 ? 0.78 : 1);
        const double x = std::cos(angle) * reach, y = std::sin(angle) * reach;
        const double size = (i % 2 ? 14 : 20) * (1 - 0.35 * t);
        const colour piece = (i % 3 == 0 ? in_colour.lighter(0.35) : in_colour).with_alpha(fade);
        if (in_shape == "star") {
            star_path(in_cr, x, y, size, size * 0.45);
        } else if (in_shape == "shard") {
            cairo_save(in_cr);
            cairo_translate(in_cr, x, y);
            cairo_rotate(in_cr, angle + t * 3);
            rounded_polygon(in_cr, {{-size, -size * 0.5}, {size, -size * 0.3}, {size * 0.2, size * 0.7}}, 1.5);
            // The path is not part of the state cairo saves, so the shard built in turned
            // coordinates survives the restore and is filled and outlined below.
            cairo_restore(in_cr);
        } else {
            // sparkle fills its own shape and uses up the path, so this branch adds a white core
            // and skips the shared fill and outline.
            sparkle(in_cr, x, y, size, piece);
            set_source(in_cr, palette("white").with_alpha(0.9 * fade));
            cairo_arc(in_cr, x, y, size * 0.18, 0, 2 * M_PI);
            cairo_fill(in_cr);
            continue;
        }
        set_source(in_cr, piece);
        // The plain cairo_fill would clear the path, and the outline stroke still needs it.
        cairo_fill_preserve(in_cr);
        set_source(in_cr, in_colour.darker(0.45).with_alpha(fade));
        cairo_set_line_width(in_cr, 2);
        cairo_stroke(in_cr);
    }
}

}  // namespace

void draw_board_piece(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const std::string piece = in_params.get_choice("piece", {"dice", "box", "bubble", "lock", "coin", "burst"});
    if (!in_params.ok()) return;
    // Pieces share the creatures' grid, so a piece and a creature in
    // neighbouring cells have one scale and one outline weight.
    enter_creature_grid(in_cr, in_w, in_h);
    if (piece == "dice") {
        draw_dice(in_cr, in_params.get_int("frame", 0, 0, 3));
    } else if (piece == "box") {
        draw_box(in_cr, in_params.get_int("lives", 1, 1, 2));
    } else if (piece == "bubble") {
        draw_bubble(in_cr);
    } else if (piece == "lock") {
        draw_lock(in_cr, in_params.get_choice("state", {"plain", "hidden"}) == "hidden");
    } else if (piece == "coin") {
        const std::string kind = in_params.get_choice("kind", {"coin", "king", "pot", "box"});
        // The name is checked before drawing because draw_coin takes any unknown kind for a chest.
        // The frame defaults to -1, a coin without a glint.
        if (in_params.ok()) draw_coin(in_cr, kind, in_params.get_int("frame", -1, -1, 3));
    } else {
        const int frames = in_params.get_int("frames", 6, 2, 12);
        // frames is read first because it bounds frame: six frames allow 0 to 5, which keeps t in
        // draw_burst below 1.
        const int frame = in_params.get_int("frame", 0, 0, frames - 1);
        const std::string shape = in_params.get_choice("shape", {"sparkle", "star", "shard"});
        const colour tint = in_params.get_colour("color", "butter");
        if (in_params.ok()) draw_burst(in_cr, tint, shape, frame, frames);
    }
    // This undoes the state saved on entering the creature grid, so each branch above has to reach
    // it; an early return would leave the caller's context transformed.
    cairo_restore(in_cr);
}

}  // namespace assetc::style
