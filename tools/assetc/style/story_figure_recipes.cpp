#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetc::style {
namespace {

// Figures are drawn on a grid 100 units tall with the feet at the origin
// and y growing downward; the figure faces +x and is mirrored to face left.
constexpr double FIGURE_HEIGHT = 100;
constexpr double OUTLINE = 2.2;

// A limb's two segments, in degrees from straight down; positive swings
// towards the way the figure faces.
struct limb {
    double upper;
    double lower;
};

struct pose {
    limb front_leg;
    limb back_leg;
    limb front_arm;
    limb back_arm;
    // Forward lean of the body about the hips, in degrees.
    double lean;
    // Height of the feet above the ground line, in grid units.
    double lift;
    // Turn of the whole figure about its middle (a tumble), in degrees.
    double turn;
    const char* default_mood;
};

pose pose_of(const std::string& in_name) {
    if (in_name == "run") return {{50, 5}, {-35, -95}, {-45, 20}, {55, 120}, 12, 2, 0, "determined"};
    if (in_name == "jump") return {{70, -10}, {20, -60}, {135, 140}, {-135, -140}, 0, 14, 0, "happy"};
    if (in_name == "cheer") return {{8, 4}, {-8, -4}, {135, 140}, {-135, -140}, 0, 0, 0, "happy"};
    if (in_name == "surprised") return {{12, 6}, {-12, -6}, {100, 135}, {-100, -135}, -6, 0, 0, "surprised"};
    if (in_name == "sneak") return {{35, -20}, {-30, -40}, {80, 95}, {65, 80}, 28, 0, 0, "angry"};
    if (in_name == "fall") return {{40, 80}, {-20, 30}, {130, 160}, {-120, -90}, 0, 6, 78, "dizzy"};
    if (in_name == "sleep") return {{4, 2}, {-4, -2}, {25, 40}, {-10, -5}, 0, 0, 90, "sleep"};
    if (in_name == "wave") return {{8, 4}, {-8, -4}, {135, 150}, {-15, -5}, 0, 0, 0, "happy"};
    return {{8, 4}, {-8, -4}, {18, 8}, {-18, -8}, 0, 0, 0, "normal"};
}

colour hex(unsigned in_rgb) {
    return {((in_rgb >> 16) & 0xFF) / 255.0, ((in_rgb >> 8) & 0xFF) / 255.0, (in_rgb & 0xFF) / 255.0, 1};
}

double radians(double in_degrees) { return in_degrees * M_PI / 180; }

struct point {
    double x, y;
};

point reach(point in_from, double in_angle, double in_length) {
    return {in_from.x + std::sin(radians(in_angle)) * in_length, in_from.y + std::cos(radians(in_angle)) * in_length};
}

// A rounded limb: an outline of the fill's darker shade under the fill.
point draw_limb(cairo_t* in_cr, point in_root, const limb& in_limb, double in_length, double in_width,
                const colour& in_colour) {
    const point joint = reach(in_root, in_limb.upper, in_length);
    const point end = reach(joint, in_limb.lower, in_length);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(in_cr, in_root.x, in_root.y);
        cairo_line_to(in_cr, joint.x, joint.y);
        cairo_line_to(in_cr, end.x, end.y);
        set_source(in_cr, pass == 0 ? in_colour.darker(0.45) : in_colour);
        cairo_set_line_width(in_cr, pass == 0 ? in_width + OUTLINE * 2 : in_width);
        cairo_stroke(in_cr);
    }
    return end;
}

void soft_ellipse(cairo_t* in_cr, double in_cx, double in_cy, double in_rx, double in_ry, const colour& in_colour) {
    soft_look look;
    look.outline_width = OUTLINE;
    look.gloss_alpha = 0.25;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            cairo_save(cr);
            cairo_translate(cr, in_cx, in_cy);
            cairo_scale(cr, in_rx, in_ry);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
        },
        in_colour, look);
}

void fill_circle(cairo_t* in_cr, double in_x, double in_y, double in_r, const colour& in_colour) {
    set_source(in_cr, in_colour);
    cairo_arc(in_cr, in_x, in_y, in_r, 0, 2 * M_PI);
    cairo_fill(in_cr);
}

void stroke_line(cairo_t* in_cr, double in_width, const colour& in_colour) {
    set_source(in_cr, in_colour);
    cairo_set_line_width(in_cr, in_width);
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(in_cr);
}

// Eyes, brows and mouth around (in_cx, in_cy), in_size across.
void draw_face(cairo_t* in_cr, double in_cx, double in_cy, double in_size, const std::string& in_mood,
               const colour& in_ink, bool in_blush, double in_eye_scale = 1) {
    const double gap = in_size * 0.22;
    const double eye_y = in_cy - in_size * 0.04;
    const double mouth_y = in_cy + in_size * 0.2;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = in_cx + side * gap;
        if (in_mood == "happy") {
            cairo_arc(in_cr, ex, eye_y + in_size * 0.03, in_size * 0.07, M_PI * 1.1, M_PI * 1.9);
            stroke_line(in_cr, in_size * 0.045, in_ink);
        } else if (in_mood == "sleep") {
            cairo_arc(in_cr, ex, eye_y - in_size * 0.02, in_size * 0.07, M_PI * 0.1, M_PI * 0.9);
            stroke_line(in_cr, in_size * 0.04, in_ink);
        } else if (in_mood == "dizzy") {
            for (int turn = 0; turn < 2; ++turn) {
                cairo_arc(in_cr, ex, eye_y, in_size * (0.03 + turn * 0.04), 0, M_PI * 1.6);
                stroke_line(in_cr, in_size * 0.03, in_ink);
            }
        } else if (in_mood == "surprised") {
            fill_circle(in_cr, ex, eye_y, in_size * 0.085, palette("white"));
            fill_circle(in_cr, ex, eye_y, in_size * 0.05, in_ink);
        } else {
            if (in_eye_scale > 1) fill_circle(in_cr, ex, eye_y, in_size * 0.06 * in_eye_scale, palette("white"));
            fill_circle(in_cr, ex, eye_y, in_size * 0.06, in_ink);
            fill_circle(in_cr, ex + in_size * 0.02, eye_y - in_size * 0.025, in_size * 0.02, palette("white"));
        }
        if (in_mood == "determined" || in_mood == "angry") {
            const double inner = in_mood == "angry" ? 0.06 : 0.03;
            cairo_move_to(in_cr, ex - side * in_size * 0.1, eye_y - in_size * 0.16);
            cairo_line_to(in_cr, ex + side * in_size * 0.08, eye_y - in_size * (0.1 + inner));
            stroke_line(in_cr, in_size * 0.04, in_ink);
        }
        if (in_blush) fill_circle(in_cr, ex + side * in_size * 0.1, mouth_y - in_size * 0.05, in_size * 0.06,
                                  palette("pink").with_alpha(0.7));
    }
    if (in_mood == "surprised") {
        set_source(in_cr, in_ink);
        cairo_save(in_cr);
        cairo_translate(in_cr, in_cx, mouth_y + in_size * 0.02);
        cairo_scale(in_cr, 1, 1.3);
        cairo_arc(in_cr, 0, 0, in_size * 0.06, 0, 2 * M_PI);
        cairo_restore(in_cr);
        cairo_fill(in_cr);
    } else if (in_mood == "happy") {
        cairo_move_to(in_cr, in_cx - in_size * 0.12, mouth_y - in_size * 0.02);
        cairo_curve_to(in_cr, in_cx - in_size * 0.08, mouth_y + in_size * 0.14, in_cx + in_size * 0.08,
                       mouth_y + in_size * 0.14, in_cx + in_size * 0.12, mouth_y - in_size * 0.02);
        cairo_close_path(in_cr);
        set_source(in_cr, hex(0xC0392B));
        cairo_fill(in_cr);
    } else if (in_mood == "sleep" || in_mood == "dizzy") {
        cairo_arc(in_cr, in_cx, mouth_y, in_size * 0.04, 0, 2 * M_PI);
        stroke_line(in_cr, in_size * 0.03, in_ink);
    } else {
        const double curve = in_mood == "determined" ? 0.03 : 0.08;
        cairo_move_to(in_cr, in_cx - in_size * 0.09, mouth_y);
        cairo_curve_to(in_cr, in_cx - in_size * 0.04, mouth_y + in_size * curve, in_cx + in_size * 0.04,
                       mouth_y + in_size * curve, in_cx + in_size * 0.09, mouth_y);
        stroke_line(in_cr, in_size * 0.04, in_ink);
    }
}

void draw_sleep_marks(cairo_t* in_cr, double in_x, double in_y, double in_size) {
    text_look look;
    look.fill = palette("white");
    look.outline = palette("blue").darker(0.3);
    look.outline_width = in_size * 0.05;
    for (int i = 0; i < 3; ++i) {
        const double s = in_size * (0.35 + i * 0.15);
        draw_outlined_text(in_cr, "z", in_x + i * in_size * 0.3, in_y - i * in_size * 0.3, s, s, s, look);
    }
}

// The heroine: a girl with an auburn ponytail, a coral dress and a yellow
// scarf that flies behind her when she runs.
void draw_kolu(cairo_t* in_cr, const pose& in_pose, const std::string& in_mood) {
    const colour skin = hex(0xFFDCC0);
    const colour hair = hex(0xC8642E);
    const colour dress = palette("coral");
    const colour scarf = palette("butter");
    const colour shoe = hex(0xB0452F);
    const colour ink = palette("dark_brown");
    const point hip{0, -30};
    const bool moving = in_pose.lean > 5 || in_pose.lift > 5;

    draw_limb(in_cr, {-7, -50}, in_pose.back_arm, 12, 6, skin.darker(0.08));
    const point back_foot = draw_limb(in_cr, {hip.x - 3, hip.y}, in_pose.back_leg, 14, 7.5, skin.darker(0.08));
    soft_ellipse(in_cr, back_foot.x + 1.5, back_foot.y, 5.5, 3.6, shoe.darker(0.1));

    cairo_save(in_cr);
    cairo_translate(in_cr, hip.x, hip.y);
    cairo_rotate(in_cr, radians(in_pose.lean));
    cairo_translate(in_cr, -hip.x, -hip.y);
    // The scarf's tail streams back, longer when she moves.
    const double tail = moving ? 26 : 10;
    soft_look cloth;
    cloth.outline_width = OUTLINE;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            cairo_move_to(cr, -4, -56);
            cairo_curve_to(cr, -10, -60 + (moving ? 2 : 6), -tail * 0.6, -58 + (moving ? -2 : 10), -tail, -54 + (moving ? 0 : 14));
            cairo_line_to(cr, -tail + 3, -48 + (moving ? 0 : 14));
            cairo_curve_to(cr, -tail * 0.5, -50 + (moving ? 0 : 8), -8, -50, -2, -50);
            cairo_close_path(cr);
        },
        scarf, cloth);
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            cairo_move_to(cr, -7, -56);
            cairo_line_to(cr, 7, -56);
            cairo_curve_to(cr, 11, -46, 14, -36, 15, -26);
            cairo_curve_to(cr, 5, -23, -5, -23, -15, -26);
            cairo_curve_to(cr, -14, -36, -11, -46, -7, -56);
            cairo_close_path(cr);
        },
        dress, cloth);
    // Dots on the hem.
    for (int i = -1; i <= 1; ++i) fill_circle(in_cr, i * 7.0, -28.5, 1.4, palette("cream"));
    soft_ellipse(in_cr, 0, -56, 9, 4, scarf);
    cairo_restore(in_cr);

    const point front_foot = draw_limb(in_cr, {hip.x + 3, hip.y}, in_pose.front_leg, 14, 7.5, skin);
    soft_ellipse(in_cr, front_foot.x + 1.5, front_foot.y, 5.5, 3.6, shoe);

    const point head{std::sin(radians(in_pose.lean)) * 30, -76 + (1 - std::cos(radians(in_pose.lean))) * 30};
    // Ponytail behind the head, swinging back as she moves.
    const double swing = moving ? 30 : 8;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            cairo_move_to(cr, head.x - 12, head.y - 14);
            cairo_curve_to(cr, head.x - 24, head.y - 20, head.x - 20 - swing * 0.4, head.y - 2, head.x - 18 - swing * 0.5,
                           head.y + 8 - swing * 0.2);
            cairo_curve_to(cr, head.x - 22, head.y + 0, head.x - 16, head.y - 6, head.x - 10, head.y - 6);
            cairo_close_path(cr);
        },
        hair, cloth);
    soft_ellipse(in_cr, head.x, head.y, 18, 17, skin);
    // The fringe: a cap of hair over the top of the head with a side part.
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            cairo_move_to(cr, head.x - 18, head.y + 2);
            cairo_curve_to(cr, head.x - 20, head.y - 22, head.x + 20, head.y - 24, head.x + 18, head.y + 0);
            cairo_curve_to(cr, head.x + 12, head.y - 8, head.x + 4, head.y - 8, head.x - 2, head.y - 12);
            cairo_curve_to(cr, head.x - 6, head.y - 6, head.x - 12, head.y - 4, head.x - 18, head.y + 2);
            cairo_close_path(cr);
        },
        hair, cloth);
    // A red clip in the hair.
    soft_ellipse(in_cr, head.x - 9, head.y - 13, 3.2, 3.2, palette("red"));
    draw_face(in_cr, head.x + 3, head.y + 3, 26, in_mood, ink, true);

    draw_limb(in_cr, {7, -50}, in_pose.front_arm, 12, 6, skin);
}

// The chaser: a big, grumpy purple beast with stubby horns and a toothy
// grin, more mischief than menace.
void draw_chaser(cairo_t* in_cr, const pose& in_pose, const std::string& in_mood) {
    const colour fur = hex(0x7A5BB5);
    const colour belly = hex(0xC9B6F0);
    const colour horn = palette("butter");
    const colour ink = hex(0x2B1B3A);
    const point hip{0, -22};

    draw_limb(in_cr, {-14, -50}, in_pose.back_arm, 14, 10, fur.darker(0.15));
    const point back_foot = draw_limb(in_cr, {hip.x - 10, hip.y}, in_pose.back_leg, 9, 12, fur.darker(0.15));
    soft_ellipse(in_cr, back_foot.x + 2, back_foot.y - 1, 8, 4.5, fur.darker(0.3));

    cairo_save(in_cr);
    cairo_translate(in_cr, hip.x, hip.y);
    cairo_rotate(in_cr, radians(in_pose.lean));
    cairo_translate(in_cr, -hip.x, -hip.y);
    soft_look look;
    look.outline_width = OUTLINE;
    // Horns first, so the head covers their roots.
    for (int side = -1; side <= 1; side += 2) {
        paint_soft_shape(
            in_cr,
            [&](cairo_t* cr) {
                cairo_move_to(cr, side * 10 - 5, -86);
                cairo_curve_to(cr, side * 14, -100, side * 20, -102, side * 22, -98);
                cairo_curve_to(cr, side * 20, -92, side * 18, -88, side * 10 + 5, -84);
                cairo_close_path(cr);
            },
            horn, look);
    }
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            cairo_move_to(cr, 0, -92);
            cairo_curve_to(cr, 30, -92, 34, -50, 30, -24);
            cairo_curve_to(cr, 26, -14, -26, -14, -30, -24);
            cairo_curve_to(cr, -34, -50, -30, -92, 0, -92);
            cairo_close_path(cr);
        },
        fur, look);
    soft_ellipse(in_cr, 3, -36, 17, 15, belly);
    // Tufts of fur on the crown.
    for (int i = -1; i <= 1; ++i) soft_ellipse(in_cr, i * 6.0, -90, 4.5, 4, fur.lighter(0.1));
    draw_face(in_cr, 6, -66, 34, in_mood, ink, false, 2);
    if (in_mood != "sleep" && in_mood != "dizzy" && in_mood != "surprised") {
        // Two little fangs over the lip.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(in_cr, 6 + side * 4 - 2, -59);
            cairo_line_to(in_cr, 6 + side * 4 + 2, -59);
            cairo_line_to(in_cr, 6 + side * 4, -54.5);
            cairo_close_path(in_cr);
            set_source(in_cr, palette("white"));
            cairo_fill(in_cr);
        }
    }
    cairo_restore(in_cr);

    const point front_foot = draw_limb(in_cr, {hip.x + 10, hip.y}, in_pose.front_leg, 9, 12, fur);
    soft_ellipse(in_cr, front_foot.x + 2, front_foot.y - 1, 8, 4.5, fur.darker(0.2));
    const point hand = draw_limb(in_cr, {16, -50}, in_pose.front_arm, 14, 10, fur);
    // Claws on the front hand.
    for (int i = -1; i <= 1; ++i) fill_circle(in_cr, hand.x + i * 3.0, hand.y + 3, 1.6, palette("cream"));
}

// Speed lines and puffs of dust behind a figure that runs.
void draw_motion(cairo_t* in_cr, double in_back_x) {
    const double heights[] = {-70, -50, -30};
    const double lengths[] = {26, 40, 30};
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double start = in_back_x - 4 - i * 3;
        cairo_move_to(in_cr, start, heights[i]);
        cairo_line_to(in_cr, start - lengths[i], heights[i]);
        set_source(in_cr, palette("white").with_alpha(0.85));
        cairo_set_line_width(in_cr, 3.2);
        cairo_stroke(in_cr);
    }
    for (int i = 0; i < 3; ++i) {
        const double r = 5.5 - i * 1.4;
        set_source(in_cr, palette("cream").with_alpha(0.8 - i * 0.2));
        cairo_arc(in_cr, in_back_x + 6 - i * 10, -r, r, 0, 2 * M_PI);
        cairo_fill(in_cr);
    }
}

void draw_figure(cairo_t* in_cr, const std::string& in_who, const pose& in_pose, const std::string& in_mood) {
    if (in_who == "kolu")
        draw_kolu(in_cr, in_pose, in_mood);
    else
        draw_chaser(in_cr, in_pose, in_mood);
}

// How far an upright figure's ink reaches from its feet, in grid units: a
// reaching arm, a leaning head or horns can pass the room a box allows
// for a standing figure.
struct extent {
    double behind, ahead, above;
};

extent ink_of(const std::string& in_who, const pose& in_pose, const std::string& in_mood) {
    // Measured enlarged, so the ink's whole-unit bounds stay close.
    constexpr double ZOOM = 16;
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, ZOOM, ZOOM);
    cairo_translate(cr, 0, -in_pose.lift);
    draw_figure(cr, in_who, in_pose, in_mood);
    cairo_destroy(cr);
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(surface, &x, &y, &w, &h);
    cairo_surface_destroy(surface);
    return {-x / ZOOM, (x + w) / ZOOM, -y / ZOOM};
}

}  // namespace

void draw_story_figure(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    const std::string who = in_params.get_choice("who", {"kolu", "chaser"});
    const std::string pose_name =
        in_params.get_choice("pose", {"stand", "run", "jump", "cheer", "surprised", "sneak", "fall", "sleep", "wave"});
    const bool facing_left = in_params.get_choice("facing", {"right", "left"}) == "left";
    const bool motion = in_params.get_choice("motion", {"none", "lines"}) == "lines";
    pose chosen = pose_of(pose_name);
    // The chaser runs with its claws reaching out for whoever it chases.
    if (who == "chaser" && pose_name == "run") {
        chosen.front_arm = {75, 100};
        chosen.back_arm = {-40, -10};
    }
    const std::string mood = in_params.get_choice(
        "mood", {chosen.default_mood, "normal", "happy", "surprised", "determined", "angry", "sleep", "dizzy"});

    // The figure stands at the bottom of its box, as tall as the box allows
    // while the box is wide enough for it and the lines behind it.
    const double figure_width = motion ? 1.6 : 0.8;
    const bool lying = chosen.turn > 45;
    // Lying down, a figure is about as long as it stands tall; its middle
    // lies its half girth above the ground and its limbs reach higher.
    const double half_girth = who == "kolu" ? 22 : 32;
    const double lying_height = half_girth * 2 + 20;
    // The share of the box ahead of the feet; the rest is behind them.
    const double ahead_share = motion ? 0.3 : 0.5;
    double scale = 0;
    if (lying) {
        scale = std::min(in_w * 0.96 / (FIGURE_HEIGHT * 1.1), in_h * 0.96 / lying_height);
    } else {
        // Upright, the box's room is widened to the figure's ink where the
        // pose reaches past it, so no limb or horn ends at the box's edge.
        constexpr double ROOM = 2;
        const extent ink = ink_of(who, chosen, mood);
        const double room_ahead = std::max(ahead_share * FIGURE_HEIGHT * figure_width, ink.ahead + ROOM);
        const double room_behind = std::max((1 - ahead_share) * FIGURE_HEIGHT * figure_width, ink.behind + ROOM);
        const double room_above = std::max(FIGURE_HEIGHT + chosen.lift, ink.above + ROOM);
        scale = std::min({in_h * 0.96 / room_above, in_w * ahead_share / room_ahead,
                          in_w * (1 - ahead_share) / room_behind});
    }
    cairo_save(in_cr);
    const double centre_x = motion ? in_w * (facing_left ? ahead_share : 1 - ahead_share)
                                   : in_w / 2 + (lying ? (facing_left ? 6 : -6) * scale : 0);
    cairo_translate(in_cr, centre_x, in_h - in_h * 0.02);
    cairo_scale(in_cr, facing_left ? -scale : scale, scale);
    if (motion) draw_motion(in_cr, who == "kolu" ? -18 : -32);
    cairo_translate(in_cr, 0, -chosen.lift);
    if (chosen.turn != 0) {
        // A tumble or a nap turns the figure about its middle and lays it
        // down on the ground line.
        cairo_translate(in_cr, 0, -half_girth);
        cairo_rotate(in_cr, radians(chosen.turn));
        cairo_translate(in_cr, 0, 40);
    }
    draw_figure(in_cr, who, chosen, mood);
    cairo_restore(in_cr);
    if (mood == "sleep") draw_sleep_marks(in_cr, in_w * (facing_left ? 0.1 : 0.68), in_h * 0.3, in_h * 0.25);
}

}  // namespace assetc::style
