/*
 * Paints four interface controls with cairo: a push button, a tab, a check box and a badge, sized
 * to the width and height they are given. The recipes read their settings from the parameters,
 * derive outline, inset and radius from the cell, and paint the shape before anything that lies on
 * it. Button and tab share one label helper, so their text looks alike; the badge sets up its own
 * label and the check box draws a tick instead. Outline widths are clamped, so small controls keep
 * a visible edge and large ones don't get a heavy one.
 */
#include "recipes.h"

#include <algorithm>
#include <cmath>

namespace assetc::style {
namespace {

// The outline is derived from the body colour the caller passes, which already carries the pressed
// or unchosen shade, so the text edge follows the state. A height of 40 gives an outline of 2.4;
// from 50 upwards it stays at 3.
text_look label_look(recipe_params& in_params, const colour& in_body, double in_height) {
    text_look look;
    look.fill = in_params.get_colour("text_color", "white");
    look.outline = in_body.darker(0.6);
    look.outline_width = std::clamp(in_height * 0.06, 1.0, 3.0);
    return look;
}

// Keeps the text off the rounded ends by a fifth of the height on each side: a 200 × 50 area
// leaves a box 180 wide, starting 10 in. Empty text draws nothing.
void draw_label(cairo_t* in_cr, recipe_params& in_params, const colour& in_body, double in_x, double in_y, double in_w,
                double in_h) {
    std::string text = in_params.get_text("text");
    if (text.empty()) return;
    double pixel_size = in_params.get_number("text_size", in_h * 0.52);
    draw_outlined_text(in_cr, text, in_x + in_h * 0.2, in_y, in_w - in_h * 0.4, in_h, pixel_size,
                       label_look(in_params, in_body, in_h));
}

}

void draw_button(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    bool down = in_params.get_choice("state", {"up", "down"}) == "down";
    colour body = in_params.get_colour("color", "orange");
    double outline = std::clamp(std::min(in_w, in_h) * 0.05, 1.5, 4.0);
    double radius = in_params.get_number("radius", std::min(in_h * 0.32, in_w * 0.32));
    double inset = outline / 2;
    // The raised lip sinks when pressed: the face moves down onto it.
    double full_lip = std::max(2.0, std::round(in_h * 0.09));
    // For a 200 × 100 button the full lip is 9; pressed, it shrinks to 3 and the face sinks by the
    // other 6.
    double lip = down ? std::max(1.0, std::round(full_lip * 0.3)) : full_lip;
    double sink = full_lip - lip;
    if (down) body = body.darker(0.12);

    // Only the top edge moves with the sink. At 200 × 100 the base runs from 2 to 98 when up and
    // from 8 to 98 when down, so the button's foot stays put.
    double base_y = inset + sink, base_h = in_h - 2 * inset - sink;
    soft_look base_look;
    base_look.outline_width = outline;
    base_look.gradient = false;
    base_look.gloss_alpha = 0;
    paint_soft_shape(
        in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, inset, base_y, in_w - 2 * inset, base_h, radius); },
        body.darker(0.3), base_look);

    // Sink and lip add up to the full lip, so the face is equally high in both states (87 at 200 ×
    // 100) and its label moves without changing size.
    double face_h = base_h - lip;
    soft_look face_look;
    face_look.outline_width = 0;
    face_look.gloss_alpha = down ? 0.2 : 0.4;
    double face_inset = outline;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            rounded_rect_path(cr, face_inset, base_y + inset, in_w - 2 * face_inset, face_h - inset,
                              std::max(0.0, radius - inset));
        },
        body, face_look);
    draw_label(in_cr, in_params, body, face_inset, base_y, in_w - 2 * face_inset, face_h);
}

void draw_tab(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    bool on = in_params.get_choice("state", {"on", "off"}) == "on";
    colour body = in_params.get_colour("color", "orange");
    // A tab that is not chosen steps back: paler, lower and without gloss.
    if (!on) body = body.lighter(0.35).darker(0.15);
    double outline = std::clamp(std::min(in_w, in_h) * 0.05, 1.5, 4.0);
    double inset = outline / 2;
    // Only the top drops when the tab is off; the height passed below subtracts it again, so the
    // bottom edge stays at in_h - inset in both states.
    double top = on ? inset : std::round(in_h * 0.14);
    double radius = std::min(in_h * 0.35, in_w * 0.25);
    soft_look look;
    look.outline_width = outline;
    look.gloss_alpha = on ? 0.4 : 0.15;
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) { top_rounded_rect_path(cr, inset, top, in_w - 2 * inset, in_h - top - inset, radius); }, body,
        look);
    draw_label(in_cr, in_params, body, outline, top, in_w - 2 * outline, in_h - top - outline);
}

void draw_check_box(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    bool on = in_params.get_choice("state", {"on", "off"}) == "on";
    colour tick = in_params.get_colour("color", "green");
    double side = std::min(in_w, in_h);
    double outline = std::clamp(side * 0.07, 1.5, 4.0);
    double box = side * 0.86;
    // The box sits slightly below the middle to leave room for the tick: in a 100 × 100 cell it
    // spans 11 to 97, while the tick's end point lies at 14 and its round cap reaches up to 4.
    double x = (in_w - box) / 2, y = (in_h - box) / 2 + side * 0.04;
    soft_look look;
    look.outline_width = outline;
    look.gloss_alpha = 0.2;
    look.has_outline_colour = true;
    look.outline_colour = palette("brown");
    paint_soft_shape(
        in_cr, [&](cairo_t* cr) { rounded_rect_path(cr, x, y, box, box, box * 0.25); }, palette("cream"), look);
    if (!on) return;
    // The tick overshoots the box's top right, as if ticked by hand.
    auto tick_path = [&](cairo_t* cr) {
        cairo_move_to(cr, in_w * 0.5 - side * 0.28, in_h * 0.5 + side * 0.02);
        cairo_line_to(cr, in_w * 0.5 - side * 0.06, in_h * 0.5 + side * 0.25);
        cairo_line_to(cr, in_w * 0.5 + side * 0.38, in_h * 0.5 - side * 0.36);
    };
    cairo_set_line_cap(in_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(in_cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking clears cairo's path, so the tick is laid out twice: a wide dark stroke first, then
    // a narrower one in the tick colour that leaves the dark rim showing.
    tick_path(in_cr);
    set_source(in_cr, tick.darker(0.55));
    cairo_set_line_width(in_cr, side * 0.2);
    cairo_stroke(in_cr);
    tick_path(in_cr);
    set_source(in_cr, tick);
    cairo_set_line_width(in_cr, side * 0.2 - 2 * outline * 0.8);
    cairo_stroke(in_cr);
}

void draw_badge(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    colour body = in_params.get_colour("color", "red");
    double side = std::min(in_w, in_h);
    double ring = std::clamp(side * 0.1, 1.5, 4.0);
    // Half the ring plus a small margin keeps the white ring inside the cell: with a side of 40
    // the ring is 4 and the inset 2.8.
    double inset = ring / 2 + std::max(0.5, side * 0.02);
    soft_look look;
    look.outline_width = ring;
    look.has_outline_colour = true;
    look.outline_colour = palette("white");
    // Round when square, a pill when wider, so long numbers still fit.
    paint_soft_shape(
        in_cr,
        [&](cairo_t* cr) {
            rounded_rect_path(cr, inset, inset, in_w - 2 * inset, in_h - 2 * inset, (in_h - 2 * inset) / 2);
        },
        body, look);
    std::string text = in_params.get_text("text");
    if (text.empty()) return;
    text_look label;
    label.fill = in_params.get_colour("text_color", "white");
    label.outline = body.darker(0.55);
    label.outline_width = std::clamp(side * 0.05, 1.0, 2.5);
    draw_outlined_text(in_cr, text, ring, ring, in_w - 2 * ring, in_h - 2 * ring, side * 0.6, label);
}

}
