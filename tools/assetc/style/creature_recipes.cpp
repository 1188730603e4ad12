/*
 * Draws one of seven creatures from a table that pairs a colour, a body shape, a head dressing and
 * a face height. The parameters pick the table entry, mood, animation and frame; the frame becomes
 * a pose that squashes and lifts the figure or closes its eyes. Painting then goes from back to
 * front: shadow, head dressing, body, belly, face. The pose transform is set before the dressing,
 * so the parts painted after it move together while the shadow stays on the ground.
 */
#include "creature_parts.h"
#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace assetc::style {
namespace {

// Creatures are drawn on a 120 × 120 grid centred on the origin, feet on
// GROUND. Body shape, colour and head dressing differ per kind, so a kind is
// known at a glance even by a colour-blind player at 54 px.
constexpr double GROUND = CREATURE_GROUND;
// Stems on the head are plain strokes in this width, to match the outline that creature_look gives
// the painted shapes.
constexpr double LINE = CREATURE_LINE;

// A new shape needs a case in body_path, and a new dressing one in draw_dressing; neither switch
// has a default, so a value left out would draw nothing.
enum class body_shape { round, square, drop, wide, triangle, flower, egg };
enum class dressing { round_ears, cat_ears, sprout, horns, tuft, none, antenna };

struct creature_kind {
    const char* colour_name;
    body_shape shape;
    dressing extra;
    double face_y;
};

// The order is part of the recipe's interface: the kind parameter counts from 1 through this
// table, so 4 is the blue one with horns. Inserting or reordering entries changes what existing
// kind numbers draw. The last number is face_y, set lower on bodies that narrow towards the top,
// such as 24 for the triangle against 8 for the round one.
constexpr std::array<creature_kind, 7> KINDS{{
    {"red", body_shape::round, dressing::round_ears, 8},
    {"orange", body_shape::square, dressing::cat_ears, 10},
    {"green", body_shape::drop, dressing::sprout, 18},
    {"blue", body_shape::wide, dressing::horns, 22},
    {"purple", body_shape::triangle, dressing::tuft, 24},
    {"pink", body_shape::flower, dressing::none, 12},
    {"butter", body_shape::egg, dressing::antenna, 10},
}};

// Adds only the outline to the current path and leaves painting to the caller. The shapes are
// placed to rest at or near GROUND, which the pose squashes about: the round body ends at 8 + 40 =
// 48, the square at -26 + 74 = 48. A changed shape should keep its foot there, or it will float
// above its shadow.
void body_path(cairo_t* in_cr, body_shape in_shape) {
    switch (in_shape) {
        case body_shape::round:
            cairo_arc(in_cr, 0, 8, 40, 0, 2 * M_PI);
            break;
        case body_shape::square:
            rounded_rect_path(in_cr, -40, -26, 80, 74, 26);
            break;
        case body_shape::drop:
            cairo_move_to(in_cr, 0, -40);
            cairo_curve_to(in_cr, 18, -20, 36, -4, 36, 12);
            // Angles grow clockwise on screen, so 0 to half a turn runs from the right side
            // through the bottom at y = 48 to the left, where the next curve takes over.
            cairo_arc(in_cr, 0, 12, 36, 0, M_PI);
            cairo_curve_to(in_cr, -36, -4, -18, -20, 0, -40);
            cairo_close_path(in_cr);
            break;
        case body_shape::wide:
            cairo_save(in_cr);
            cairo_translate(in_cr, 0, 16);
            // Flattens a circle of radius 46 to a half height of 32.2, which puts the bottom at
            // 48.2.
            cairo_scale(in_cr, 1, 0.7);
            cairo_arc(in_cr, 0, 0, 46, 0, 2 * M_PI);
            cairo_restore(in_cr);
            break;
        case body_shape::triangle:
            // Listed clockwise (top, bottom right, bottom left), as rounded_polygon requires.
            rounded_polygon(in_cr, {{0, -36}, {46, GROUND}, {-46, GROUND}}, 18);
            break;
        case body_shape::flower:
            for (int i = 0; i <= 180; ++i) {
                double angle = i * 2 * M_PI / 180;
                // Eight petals, one every 45°, with the radius swinging between 31.5 and 40.5.
                // Steps of 2° are fine enough for the straight pieces to look curved.
                double radius = 36 + 4.5 * std::cos(8 * angle);
                cairo_line_to(in_cr, radius * std::cos(angle), 10 + radius * std::sin(angle));
            }
            cairo_close_path(in_cr);
            break;
        case body_shape::egg:
            cairo_move_to(in_cr, 0, -40);
            cairo_curve_to(in_cr, 24, -40, 34, 4, 34, 18);
            cairo_curve_to(in_cr, 34, 38, 18, GROUND, 0, GROUND);
            cairo_curve_to(in_cr, -18, GROUND, -34, 38, -34, 18);
            cairo_curve_to(in_cr, -34, 4, -24, -40, 0, -40);
            cairo_close_path(in_cr);
            break;
    }
}

// What grows on the head is drawn before the body, so the body hides its root.
void draw_dressing(cairo_t* in_cr, dressing in_extra, const colour& in_body) {
    soft_look look = creature_look();
    switch (in_extra) {
        case dressing::round_ears:
            for (double side : {-1.0, 1.0}) {
                paint_soft_shape(
                    in_cr, [&](cairo_t* cr) { cairo_arc(cr, side * 27, -24, 13, 0, 2 * M_PI); }, in_body, look);
                // The inner ear is painted after the outlined ear so that it lies on top; the body
                // drawn later covers the lower part of both.
                set_source(in_cr, palette("pink").with_alpha(0.8));
                cairo_arc(in_cr, side * 27, -25, 6, 0, 2 * M_PI);
                cairo_fill(in_cr);
            }
            break;
        case dressing::cat_ears:
            for (double side : {-1.0, 1.0}) {
                paint_soft_shape(
                    in_cr,
                    [&](cairo_t* cr) {
                        std::vector<point> ear{{side * 38, -18}, {side * 32, -50}, {side * 8, -26}};
                        // Mirroring the left ear turns its points anticlockwise, and
                        // rounded_polygon would then sweep its corners the long way round.
                        // Reversing the list restores the clockwise order.
                        if (side > 0) std::reverse(ear.begin(), ear.end());
                        rounded_polygon(cr, ear, 6);
                    },
                    in_body, look);
            }
            break;
        case dressing::sprout:
            set_source(in_cr, palette("leaf").darker(0.3));
            cairo_set_line_width(in_cr, LINE);
            cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
            // The stem starts at -36, just inside the drop's tip at -40, so the body painted later
            // hides its lower end. The leaf is painted after the stem and covers the join.
            cairo_move_to(in_cr, 0, -36);
            cairo_curve_to(in_cr, 0, -44, 2, -48, 6, -50);
            cairo_stroke(in_cr);
            paint_soft_shape(
                in_cr,
                [](cairo_t* cr) {
                    cairo_save(cr);
                    cairo_translate(cr, 16, -50);
                    // A negative angle turns anticlockwise on screen, so the leaf's outer end
                    // points up.
                    cairo_rotate(cr, -0.5);
                    cairo_scale(cr, 1, 0.55);
                    cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
                    cairo_restore(cr);
                },
                palette("leaf"), look);
            break;
        case dressing::horns:
            for (double side : {-1.0, 1.0}) {
                paint_soft_shape(
                    in_cr,
                    [&](cairo_t* cr) {
                        // Both ends of the horn's base, at -10 and -6, lie inside the wide body,
                        // which then covers them. Multiplying x by side gives the mirrored horn.
                        cairo_move_to(cr, side * 14, -10);
                        cairo_curve_to(cr, side * 16, -26, side * 24, -36, side * 34, -40);
                        cairo_curve_to(cr, side * 34, -28, side * 32, -16, side * 30, -6);
                        cairo_close_path(cr);
                    },
                    palette("cream"), look);
            }
            break;
        case dressing::tuft:
            paint_soft_shape(
                in_cr,
                [](cairo_t* cr) {
                    cairo_move_to(cr, -10, -28);
                    cairo_curve_to(cr, -12, -44, 4, -54, 14, -46);
                    cairo_curve_to(cr, 4, -46, 0, -40, 8, -28);
                    cairo_close_path(cr);
                },
                in_body.darker(0.15), look);
            break;
        case dressing::none:
            break;
        case dressing::antenna:
            set_source(in_cr, in_body.darker(0.55));
            cairo_set_line_width(in_cr, LINE);
            cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
            // Starts inside the egg's top at -40 and ends under the ball, which is painted over
            // the stem's tip.
            cairo_move_to(in_cr, 0, -36);
            cairo_curve_to(in_cr, 0, -46, 6, -50, 8, -52);
            cairo_stroke(in_cr);
            paint_soft_shape(
                in_cr, [](cairo_t* cr) { cairo_arc(cr, 9, -54, 8, 0, 2 * M_PI); }, palette("coral"), look);
            break;
    }
}

// Scale factors about the feet, the lift in grid units, and how far the eyes are open from 0 to 1.
// The defaults describe a creature at rest.
struct pose {
    double squash_x = 1, squash_y = 1, lift = 0, eye_open = 1;
};

// Four frames loop: a squash-and-stretch hop, or a blink.
pose pose_for(const std::string& in_anim, int in_frame) {
    // Width and height change in opposite directions, so the body seems to keep its volume: 1.08 ×
    // 0.92 is about 0.99. Frame 2 is the top of the hop, stretched and lifted by 5.
    static constexpr std::array<pose, 4> BOUNCE{
        {{1, 1, 0, 1}, {1.08, 0.92, 0, 1}, {0.95, 1.06, 5, 1}, {1.02, 0.98, 1, 1}}};
    static constexpr std::array<pose, 4> BLINK{{{1, 1, 0, 1}, {1, 1, 0, 0.5}, {1, 1, 0, 0}, {1, 1, 0, 0.5}}};
    // The index is not checked here; the caller has to keep the frame within 0 to 3. Names other
    // than blink give the bounce.
    return (in_anim == "blink" ? BLINK : BOUNCE)[static_cast<size_t>(in_frame)];
}

}

void draw_creature(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    int kind_number = in_params.get_int("kind", 1, 1, static_cast<int>(KINDS.size()));
    std::string mood = in_params.get_choice("mood", {"normal", "happy", "sad", "angry", "surprised", "sleep"});
    std::string anim = in_params.get_choice("anim", {"bounce", "blink"});
    int frame = in_params.get_int("frame", 0, 0, 3);
    // Stops before the kind and frame are used as table indexes, and before anything is drawn or
    // saved on the context.
    if (!in_params.ok()) return;
    const creature_kind& kind = KINDS[static_cast<size_t>(kind_number - 1)];
    // The kind's own colour is the fallback; the dressing, body and belly all take their shades
    // from the result.
    colour body = in_params.get_colour("color", kind.colour_name);
    pose p = pose_for(anim, frame);

    enter_creature_grid(in_cr, in_w, in_h);
    stand_on_ground(in_cr, p.squash_x, p.squash_y, p.lift);

    draw_dressing(in_cr, kind.extra, body);
    paint_soft_shape(
        in_cr, [&](cairo_t* cr) { body_path(cr, kind.shape); }, body, creature_look());

    // A paler belly, ending above the outline so the outline stays whole.
    set_source(in_cr, body.lighter(0.5).with_alpha(0.55));
    cairo_save(in_cr);
    // The ellipse is 36 wide and 24 high, centred at y = 32, so it ends at 44, four units above
    // GROUND.
    cairo_translate(in_cr, 0, GROUND - 16);
    cairo_scale(in_cr, 1.5, 1);
    cairo_arc(in_cr, 0, 0, 12, 0, 2 * M_PI);
    cairo_restore(in_cr);
    cairo_fill(in_cr);

    draw_face(in_cr, mood, kind.face_y, p.eye_open);
    // Matches the save made in enter_creature_grid and also drops the pose transform, so the
    // caller's context gets its own coordinates back.
    cairo_restore(in_cr);
}

}
