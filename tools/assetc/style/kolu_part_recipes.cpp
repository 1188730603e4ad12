/*
 * Paints the separate pieces of one costumed character onto a cairo context, one piece per call.
 * draw_kolu_part reads the choices, scales the context from the piece's own grid to the texture
 * and hands over to a single painter. The painters layer shapes from back to front, so the order
 * of their calls decides what hides what. Outlined shapes go through paint_soft_shape with the
 * look from cloth(), while flat marks go through fill_circle and stroke, which leave the path
 * empty for the next shape. The three cached colours are the one state this code keeps between
 * calls.
 */
#include "recipes.h"

#include <cmath>
#include <string>

namespace assetc::style {
namespace {

// The heroine's colours, as the story pictures draw her: an auburn
// ponytail, a coral dress and a yellow scarf.
constexpr double OUTLINE = 2.4;

// Unpacks 0xRRGGBB into channels from 0 to 1 with full opacity. 0xC8642E gives 200, 100 and 46, so
// about 0.78, 0.39 and 0.18. The mask on red drops bits above the lowest 24.
colour hex(unsigned in_rgb) {
    return {((in_rgb >> 16) & 0xFF) / 255.0, ((in_rgb >> 8) & 0xFF) / 255.0, (in_rgb & 0xFF) / 255.0, 1};
}

const colour& skin() {
    static const colour value = hex(0xFFDCC0);
    return value;
}
const colour& hair() {
    static const colour value = hex(0xC8642E);
    return value;
}
// The static is built on the first call, so palette() runs when a colour is first needed and not
// during program start-up. The reference stays valid for later calls.
const colour& ink() {
    static const colour value = palette("dark_brown");
    return value;
}

// Returns a fresh look by value, so a caller may alter its copy without touching other shapes.
soft_look cloth() {
    soft_look look;
    look.outline_width = OUTLINE;
    return look;
}

// The scale turns a unit circle into the ellipse and is undone before anyone strokes it, since a
// line drawn under it would come out thicker along the longer axis. cairo_restore leaves the path
// alone, so the points survive. Both radii must be non-zero, because cairo rejects a scale that
// cannot be inverted. Start with an empty path, or cairo_arc adds a line from the current point.
void ellipse_path(cairo_t* in_cr, double in_cx, double in_cy, double in_rx, double in_ry) {
    cairo_save(in_cr);
    cairo_translate(in_cr, in_cx, in_cy);
    cairo_scale(in_cr, in_rx, in_ry);
    cairo_arc(in_cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(in_cr);
}

void soft_ellipse(cairo_t* in_cr, double in_cx, double in_cy, double in_rx, double in_ry, const colour& in_colour) {
    paint_soft_shape(in_cr, [&](cairo_t* cr) { ellipse_path(cr, in_cx, in_cy, in_rx, in_ry); }, in_colour, cloth());
}

// A flat dot with no outline. cairo_fill clears the path, but the colour stays set as the
// context's source.
void fill_circle(cairo_t* in_cr, double in_x, double in_y, double in_r, const colour& in_colour) {
    set_source(in_cr, in_colour);
    cairo_arc(in_cr, in_x, in_y, in_r, 0, 2 * M_PI);
    cairo_fill(in_cr);
}

// Draws and then clears the path the caller has built. The width, cap and join stay set on the
// context until the cairo_restore in draw_kolu_part.
void stroke(cairo_t* in_cr, double in_width, const colour& in_colour) {
    set_source(in_cr, in_colour);
    cairo_set_line_width(in_cr, in_width);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(in_cr);
}

// The head on a 100 x 100 grid: seen from behind (hair and ponytail) or
// from the front with a face for the mood.
void draw_head(cairo_t* in_cr, bool in_front, const std::string& in_mood) {
    // The ponytail, behind the head from the front, over it from behind.
    const auto ponytail = [&] {
        paint_soft_shape(
            in_cr,
            [](cairo_t* cr) {
                cairo_move_to(cr, 58, 26);
                cairo_curve_to(cr, 84, 18, 96, 40, 90, 66);
                cairo_curve_to(cr, 86, 80, 76, 88, 70, 92);
                // The curve comes back to (60, 42), well inside the head ellipse, so the front
                // view hides the root and shows just the part that swings out on the right.
                cairo_curve_to(cr, 74, 76, 74, 56, 60, 42);
                cairo_close_path(cr);
            },
            hair(), cloth());
    };
    // Has to come before the head ellipse, which would otherwise lie under the hair. The back view
    // calls the same lambda after the ellipse.
    if (in_front) ponytail();
    soft_ellipse(in_cr, 48, 54, 34, 32, in_front ? skin() : hair());
    if (in_front) {
        // The fringe over the brow, parted at the side.
        paint_soft_shape(
            in_cr,
            [](cairo_t* cr) {
                // The fringe starts and ends near x 14 and 82, the head ellipse's own sides (48
                // minus and plus 34), so no skin shows beside it. The two lower curves meet at
                // (46, 30), which makes the parting.
                cairo_move_to(cr, 14, 58);
                cairo_curve_to(cr, 8, 12, 88, 10, 82, 56);
                cairo_curve_to(cr, 72, 40, 58, 36, 46, 30);
                cairo_curve_to(cr, 38, 40, 26, 46, 14, 58);
                cairo_close_path(cr);
            },
            hair(), cloth());
        const double eye_y = 62;
        // side is -1, then 1, putting the eyes at x 35 and 61. Offsets multiplied by side are
        // mirrored about the middle of the face; those without it point the same way on both eyes.
        for (int side = -1; side <= 1; side += 2) {
            const double ex = 48 + side * 13;
            if ("surprised" == in_mood) {
                fill_circle(in_cr, ex, eye_y, 6.5, palette("white"));
                fill_circle(in_cr, ex, eye_y, 3.8, ink());
            } else if ("sad" == in_mood) {
                // y grows downwards, so angles between pi and 2 pi run over the top of the circle
                // and give a lowered lid instead of a round eye.
                cairo_arc(in_cr, ex, eye_y + 3, 4.5, M_PI * 1.15, M_PI * 1.85);
                stroke(in_cr, 2.6, ink());
                // A tear under the outer eye.
                if (side > 0) fill_circle(in_cr, ex + 4, eye_y + 9, 2.4, palette("sky"));
            } else {
                // Reached by both "normal" and "help", which differ in their brows and mouth.
                fill_circle(in_cr, ex, eye_y, 4.6, ink());
                // The highlight is not mirrored: it sits up and to the right in both eyes, as if
                // lit from one side.
                fill_circle(in_cr, ex + 1.6, eye_y - 1.8, 1.6, palette("white"));
            }
            // Worried brows ask for help; sad ones droop outwards.
            if ("help" == in_mood || "sad" == in_mood) {
                // The inner end is at y 50 and the outer at y 54, so each brow falls away from the
                // nose. For the right eye it runs from x 59 to 68.
                cairo_move_to(in_cr, ex - side * 2, eye_y - 12);
                cairo_line_to(in_cr, ex + side * 7, eye_y - 8);
                stroke(in_cr, 2.2, ink());
            }
            fill_circle(in_cr, ex + side * 6, eye_y + 11, 4.5, palette("pink").with_alpha(0.7));
        }
        const double mouth_y = 76;
        if ("surprised" == in_mood) {
            ellipse_path(in_cr, 48, mouth_y + 1, 4, 5);
            set_source(in_cr, ink());
            cairo_fill(in_cr);
        } else if ("normal" == in_mood) {
            // The control points at y 82 lie below the ends at y 75, which bends the mouth into a
            // smile. The last branch does the reverse, with ends at 79 and controls at 74, and
            // serves both "help" and "sad".
            cairo_move_to(in_cr, 41, mouth_y - 1);
            cairo_curve_to(in_cr, 44, mouth_y + 6, 52, mouth_y + 6, 55, mouth_y - 1);
            stroke(in_cr, 2.6, ink());
        } else {
            // A small wobbly mouth turned down.
            cairo_move_to(in_cr, 42, mouth_y + 3);
            cairo_curve_to(in_cr, 45, mouth_y - 2, 51, mouth_y - 2, 54, mouth_y + 3);
            stroke(in_cr, 2.4, ink());
        }
    } else {
        ponytail();
        // Strands of hair and the parting seen from behind.
        for (int i = -1; i <= 1; ++i) {
            // The three strands start close together at x 44, 48 and 52 and fan out to 34, 48 and
            // 62 at y 80.
            cairo_move_to(in_cr, 48 + i * 4, 26);
            cairo_curve_to(in_cr, 48 + i * 12, 44, 48 + i * 16, 64, 48 + i * 14, 80);
            stroke(in_cr, 1.6, hair().darker(0.3));
        }
    }
    // The red clip in her hair.
    soft_ellipse(in_cr, in_front ? 30 : 66, 30, 6, 6, palette("red"));
}

// The costume sets' colours: her own coral dress, the magician's robe,
// the viking's tunic, the green bear's furry suit and the knight's armour.
colour dress_of(const std::string& in_costume) {
    // "none" matches no test and falls through to coral.
    if ("magician" == in_costume) return palette("purple");
    if ("viking" == in_costume) return hex(0x9A6A3E);
    if ("greenbear" == in_costume) return palette("grass");
    // The same number is written out again for the helmet in draw_headwear; change both to keep
    // the suit in one colour.
    if ("knight" == in_costume) return hex(0xC9D3DC);
    return palette("coral");
}

// What each set wears on her head, over the head of the 100 x 100 grid.
void draw_headwear(cairo_t* in_cr, bool in_front, const std::string& in_costume) {
    // Runs after draw_head, so whatever is painted here covers the hair. "none" matches no branch
    // and leaves the head bare.
    if ("magician" == in_costume) {
        // A tall pointed hat with a wide brim and a star.
        soft_ellipse(in_cr, 48, 30, 40, 9, palette("purple").darker(0.15));
        paint_soft_shape(
            in_cr,
            [](cairo_t* cr) {
                cairo_move_to(cr, 22, 30);
                cairo_curve_to(cr, 34, 18, 44, -2, 62, -4);
                cairo_curve_to(cr, 58, 8, 66, 20, 74, 30);
                cairo_close_path(cr);
            },
            palette("purple"), cloth());
        paint_soft_shape(in_cr, [](cairo_t* cr) { star_path(cr, 50, 18, 7, 3); }, palette("butter"), cloth());
    } else if ("viking" == in_costume) {
        // A round iron helmet with two curved horns.
        for (int side = -1; side <= 1; side += 2)
            paint_soft_shape(
                in_cr,
                [side](cairo_t* cr) {
                    // Both ends of the horn's root lie inside the dome of radius 32 painted next,
                    // so the helmet hides the join. Multiplying by side mirrors the horn about x
                    // 48.
                    cairo_move_to(cr, 48 + side * 28, 30);
                    cairo_curve_to(cr, 48 + side * 44, 22, 48 + side * 48, 8, 48 + side * 44, 0);
                    cairo_curve_to(cr, 48 + side * 40, 10, 48 + side * 34, 16, 48 + side * 22, 20);
                    cairo_close_path(cr);
                },
                palette("cream"), cloth());
        // From pi to 2 pi is the upper half of the circle, since y grows downwards. The dome spans
        // x 16 to 80, and the band painted after it covers its flat lower edge.
        paint_soft_shape(
            in_cr, [](cairo_t* cr) { cairo_arc(cr, 48, 40, 32, M_PI, 2 * M_PI); cairo_close_path(cr); },
            palette("grey"), cloth());
        paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 14, 34, 68, 9, 4); }, palette("dark_grey"),
                         cloth());
        if (in_front) paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 44, 38, 8, 20, 3); },
                                       palette("dark_grey"), cloth());
    } else if ("greenbear" == in_costume) {
        // The bear's hood with its round ears, framing her face.
        for (int side = -1; side <= 1; side += 2) {
            // The ears come before the hood, so its edge overlaps their inner sides.
            soft_ellipse(in_cr, 48 + side * 28, 20, 12, 12, palette("grass"));
            soft_ellipse(in_cr, 48 + side * 28, 20, 6, 6, palette("pink"));
        }
        paint_soft_shape(
            in_cr,
            [in_front](cairo_t* cr) {
                cairo_arc(cr, 48, 52, 38, M_PI * 0.95, M_PI * 2.05);
                // Going back along a smaller, lower arc cuts the opening for the face out of the
                // hood. From behind the step is skipped and the closing line leaves a solid shape.
                if (in_front) cairo_arc_negative(cr, 48, 58, 28, M_PI * 1.98, M_PI * 1.02);
                cairo_close_path(cr);
            },
            palette("grass"), cloth());
    } else if ("knight" == in_costume) {
        // A silver helmet with its visor up and a red plume.
        paint_soft_shape(
            in_cr,
            [](cairo_t* cr) {
                // The plume's foot, from (50, 18) to (58, 24), lies inside the dome of radius 36
                // painted next, so the feathers seem to grow out of the helmet.
                cairo_move_to(cr, 50, 18);
                cairo_curve_to(cr, 60, 2, 78, 0, 84, 8);
                cairo_curve_to(cr, 72, 10, 62, 16, 58, 24);
                cairo_close_path(cr);
            },
            palette("red"), cloth());
        paint_soft_shape(
            in_cr,
            [in_front](cairo_t* cr) {
                cairo_arc(cr, 48, 48, 36, M_PI, 2 * M_PI);
                cairo_line_to(cr, 84, 58);
                cairo_line_to(cr, 76, 58);
                // The commas keep all three lines under the one condition. They cut a face opening
                // between x 20 and 76 below y 46, leaving cheek guards 8 wide; from behind the rim
                // runs straight across at y 58.
                if (in_front) cairo_line_to(cr, 76, 46), cairo_line_to(cr, 20, 46), cairo_line_to(cr, 20, 58);
                cairo_line_to(cr, 12, 58);
                cairo_close_path(cr);
            },
            hex(0xC9D3DC), cloth());
        // The visor spans y 38 to 46 and so ends where the face opening begins.
        if (in_front) paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 18, 38, 60, 8, 4); },
                                       hex(0x8E9AA6), cloth());
    }
}

// A cape hanging from the shoulders behind her, on a 100 x 100 grid.
void draw_cape(cairo_t* in_cr, const std::string& in_costume) {
    // Any costume but the knight gets the blue cape, "none" included; the stars below are added
    // for the magician alone.
    const colour cape = "knight" == in_costume ? palette("red") : hex(0x3B3A8C);
    paint_soft_shape(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, 30, 6);
            cairo_line_to(cr, 70, 6);
            cairo_curve_to(cr, 82, 40, 92, 70, 96, 94);
            cairo_curve_to(cr, 66, 86, 34, 86, 4, 94);
            cairo_curve_to(cr, 8, 70, 18, 40, 30, 6);
            cairo_close_path(cr);
        },
        cape, cloth());
    // i % 2 drops the middle star, giving (30, 50), (50, 68) and (70, 50).
    if ("magician" == in_costume)
        for (int i = 0; i < 3; ++i)
            paint_soft_shape(in_cr, [i](cairo_t* cr) { star_path(cr, 30 + i * 20, 50 + (i % 2) * 18, 6, 2.5); },
                             palette("butter"), cloth());
}

// The viking's fur muffler round her neck, on a 100 x 40 grid.
void draw_muffler(cairo_t* in_cr) {
    // The tufts stand 16 apart but are 24 wide, so neighbours overlap by 8 and leave no gap. The
    // darker band then goes over them.
    for (int i = 0; i < 5; ++i) soft_ellipse(in_cr, 18 + i * 16, 20, 12, 12, hex(0xE7D1A8));
    soft_ellipse(in_cr, 50, 24, 40, 10, hex(0xD9BC8C));
}

// The dress with the scarf at the neck, on a 100 x 90 grid.
void draw_body(cairo_t* in_cr, bool in_front, const std::string& in_costume) {
    const colour dress = dress_of(in_costume);
    // Her shoes peek out under the hem.
    for (int side = -1; side <= 1; side += 2) soft_ellipse(in_cr, 50 + side * 13, 82, 9, 5.5, hex(0xB0452F));
    // Painted after the shoes, which reach from y 76.5 to 87.5. The hem dips to y 80 in the
    // middle, so it covers their tops and leaves the toes showing.
    paint_soft_shape(
        in_cr,
        [](cairo_t* cr) {
            cairo_move_to(cr, 34, 14);
            cairo_line_to(cr, 66, 14);
            cairo_curve_to(cr, 76, 36, 84, 56, 88, 74);
            cairo_curve_to(cr, 64, 82, 36, 82, 12, 74);
            cairo_curve_to(cr, 16, 56, 24, 36, 34, 14);
            cairo_close_path(cr);
        },
        dress, cloth());
    // The knight, bear and viking each return after their own trimmings, so the dots and the scarf
    // further down never reach them. The magician gets dots but leaves before the scarf.
    if ("knight" == in_costume) {
        // The breastplate's ridge and a belt.
        paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 22, 50, 56, 8, 4); }, palette("brown"), cloth());
        if (in_front) paint_soft_shape(in_cr, [](cairo_t* cr) { star_path(cr, 50, 34, 9, 4); }, palette("gold"), cloth());
        return;
    }
    if ("greenbear" == in_costume) {
        // The bear's pale belly.
        soft_ellipse(in_cr, 50, in_front ? 52 : 48, 20, 18, in_front ? palette("cream") : palette("grass").darker(0.1));
        return;
    }
    if ("viking" == in_costume) {
        paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 20, 48, 60, 9, 4); }, palette("dark_brown"),
                         cloth());
        fill_circle(in_cr, 50, 52, 5, palette("gold"));
        return;
    }
    const colour dots = "magician" == in_costume ? palette("butter") : palette("cream");
    for (int i = -1; i <= 1; ++i) fill_circle(in_cr, 50 + i * 16.0, 70, 3.2, dots);
    if ("magician" == in_costume) return;
    // The scarf; from behind its tail hangs down her back.
    if (!in_front)
        paint_soft_shape(
            in_cr,
            [](cairo_t* cr) {
                // The tail begins at y 16 to 18 and the scarf painted next reaches down to y 23,
                // so the upper end is tucked under it.
                cairo_move_to(cr, 50, 16);
                cairo_curve_to(cr, 58, 30, 60, 44, 54, 56);
                cairo_line_to(cr, 44, 52);
                cairo_curve_to(cr, 50, 40, 48, 28, 42, 18);
                cairo_close_path(cr);
            },
            palette("butter"), cloth());
    soft_ellipse(in_cr, 50, 14, 22, 9, palette("butter"));
    if (in_front) soft_ellipse(in_cr, 50, 14, 6, 6, palette("gold"));
}

// An arm hanging from its shoulder at the top, on a 40 x 60 grid: the puffed
// coral sleeve, the forearm and a round hand.
void draw_hand(cairo_t* in_cr, const std::string& in_costume) {
    const bool paw = "greenbear" == in_costume;
    // The forearm goes first because the sleeve (y 2 to 26) and the hand (y 37 to 57) must cover
    // its two ends at y 16 and 46.
    paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 13, 16, 14, 30, 7); },
                     paw ? palette("grass") : skin().darker(0.05), cloth());
    soft_ellipse(in_cr, 20, 14, 14, 12, dress_of(in_costume));
    soft_ellipse(in_cr, 20, 47, 10, 10, paw ? palette("grass").darker(0.15) : skin());
    if (paw)
        for (int i = -1; i <= 1; ++i) fill_circle(in_cr, 20 + i * 5.0, 52, 2.2, palette("pink"));
}

// The magic stick, upright on a 40 x 120 grid: a wooden wand with a star,
// or the magician's with a moon.
void draw_stick(cairo_t* in_cr, bool in_magician, const std::string& in_costume) {
    // These three costumes replace the stick whichever stick part was asked for. Otherwise
    // in_magician, which comes from the part name, picks the wand; the costume "magician" does not
    // change it.
    if ("viking" == in_costume) {
        // A wooden axe with a rounded blade.
        paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 16, 20, 8, 96, 4); }, palette("wood"), cloth());
        paint_soft_shape(
            in_cr,
            [](cairo_t* cr) {
                // The blade's straight back at x 22 lies on the haft, which spans x 16 to 24, so
                // the two parts join.
                cairo_move_to(cr, 22, 14);
                cairo_curve_to(cr, 40, 10, 40, 44, 22, 40);
                cairo_close_path(cr);
            },
            palette("grey"), cloth());
        return;
    }
    if ("greenbear" == in_costume) {
        // A honey dipper.
        paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 17, 34, 6, 82, 3); }, palette("wood"), cloth());
        // Three rings at y 12, 21 and 30 with half widths 12, 11 and 10. Each is 10 high at a
        // spacing of 9, so they overlap by 1 and narrow towards the handle.
        for (int i = 0; i < 3; ++i) soft_ellipse(in_cr, 20, 12 + i * 9, 12 - i, 5, palette("gold"));
        return;
    }
    if ("knight" == in_costume) {
        // A short sword with a golden guard.
        paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 15, 2, 10, 82, 5); }, hex(0xE3E9EE), cloth());
        // The guard starts at y 82, above the blade's lower end at 84, and so covers the joint.
        paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 4, 82, 32, 8, 4); }, palette("gold"), cloth());
        paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 16, 90, 8, 26, 4); }, palette("brown"), cloth());
        return;
    }
    paint_soft_shape(
        in_cr,
        [](cairo_t* cr) { rounded_rect_path(cr, 16, 30, 8, 86, 4); },
        in_magician ? palette("purple") : palette("wood"), cloth());
    if (in_magician) {
        paint_soft_shape(
            in_cr,
            [](cairo_t* cr) {
                // The large arc runs round the left side, then the smaller one returns backwards
                // about a centre further right. What lies between them is a crescent open to the
                // right.
                cairo_arc(cr, 20, 18, 14, M_PI * 0.35, M_PI * 1.65);
                cairo_arc_negative(cr, 26, 16, 10, M_PI * 1.55, M_PI * 0.45);
                cairo_close_path(cr);
            },
            palette("butter"), cloth());
    } else {
        paint_soft_shape(in_cr, [](cairo_t* cr) { star_path(cr, 20, 18, 16, 7); }, palette("gold"), cloth());
    }
}

// The little lantern she carries, on a 40 x 50 grid, and its glow.
void draw_lantern(cairo_t* in_cr) {
    cairo_move_to(in_cr, 20, 2);
    cairo_line_to(in_cr, 20, 10);
    stroke(in_cr, 2.4, palette("dark_grey"));
    paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 8, 10, 24, 32, 8); }, palette("cream"), cloth());
    fill_circle(in_cr, 20, 26, 7, palette("gold"));
    paint_soft_shape(in_cr, [](cairo_t* cr) { rounded_rect_path(cr, 10, 40, 20, 6, 3); }, palette("brown"), cloth());
}

// Works in texture pixels, so it must run without the grid scale. The radius is half the width: a
// texture wider than it is high cuts the glow off at top and bottom.
void draw_light(cairo_t* in_cr, double in_w, double in_h) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(in_w / 2, in_h / 2, 0, in_w / 2, in_h / 2, in_w / 2);
    const colour gold = palette("butter");
    // Both stops carry the same colour, so just the opacity falls, from 0.85 to 0. Beyond the last
    // stop cairo keeps the end value, which leaves the corners clear although cairo_paint covers
    // everything.
    cairo_pattern_add_color_stop_rgba(glow, 0, gold.r, gold.g, gold.b, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 1, gold.r, gold.g, gold.b, 0);
    cairo_set_source(in_cr, glow);
    cairo_paint(in_cr);
    // The context holds its own reference to the pattern; this gives up the one from the create
    // call.
    cairo_pattern_destroy(glow);
}

}  // namespace

void draw_kolu_part(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    // A new part needs an entry here, a grid size and a branch below. Without the last two it
    // would be scaled to 40 x 120 and drawn as a stick.
    const std::string part = in_params.get_choice(
        "part", {"head_back", "head_front", "body_back", "body_front", "hand", "stick", "stick_magician", "lantern", "light",
                 "cape", "muffler"});
    const std::string mood = in_params.get_choice("mood", {"normal", "help", "sad", "surprised"});
    const std::string costume = in_params.get_choice("costume", {"none", "magician", "viking", "greenbear", "knight"});
    // Leaves before the scaling, since the glow has no grid.
    if ("light" == part) {
        draw_light(in_cr, in_w, in_h);
        return;
    }
    // Every part is drawn on its own grid and scaled to the texture.
    const struct {
        double w, h;
    } grid = "head_back" == part || "head_front" == part ? decltype(grid){100, 100}
             : "body_back" == part || "body_front" == part ? decltype(grid){100, 90}
             : "hand" == part                               ? decltype(grid){40, 60}
             : "lantern" == part                            ? decltype(grid){40, 50}
             : "cape" == part                               ? decltype(grid){100, 100}
             : "muffler" == part                            ? decltype(grid){100, 40}
                                                            : decltype(grid){40, 120};
    cairo_save(in_cr);
    // The axes scale separately: a hand on an 80 x 180 texture grows 2 times across and 3 times
    // down. Keep the texture in the grid's proportions to avoid stretching.
    cairo_scale(in_cr, in_w / grid.w, in_h / grid.h);
    if ("head_back" == part || "head_front" == part) {
        draw_head(in_cr, "head_front" == part, mood);
        draw_headwear(in_cr, "head_front" == part, costume);
    } else if ("body_back" == part || "body_front" == part) draw_body(in_cr, "body_front" == part, costume);
    else if ("hand" == part) draw_hand(in_cr, costume);
    else if ("lantern" == part) draw_lantern(in_cr);
    else if ("cape" == part) draw_cape(in_cr, costume);
    else if ("muffler" == part) draw_muffler(in_cr);
    else draw_stick(in_cr, "stick_magician" == part, costume);
    cairo_restore(in_cr);
}

}  // namespace assetc::style
