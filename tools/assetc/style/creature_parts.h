// What every drawn creature shares, on the 120-unit creature grid (centred,
// feet on CREATURE_GROUND): its soft outline, its face and rounded polygons
// for ears and bodies. The meta-game's creatures and the board's seven use
// them alike, so both kinds of figure look made by one hand.
#pragma once
#include "style_helpers.h"

#include <cairo.h>
#include <string>
#include <vector>

namespace assetc::style {

constexpr double CREATURE_GRID = 120;
constexpr double CREATURE_GROUND = 48;
constexpr double CREATURE_LINE = 5;

struct point {
    double x, y;
};

// Saves the context and puts the origin at the centre of an in_w × in_h
// cell scaled to the 120-unit grid; the caller restores it when done.
void enter_creature_grid(cairo_t* in_cr, double in_w, double in_h);

// The shadow on the ground, which stays while the body hops, then the hop
// (in_lift up) and the squash of a pose about the feet.
void stand_on_ground(cairo_t* in_cr, double in_squash_x, double in_squash_y, double in_lift);

// A polygon with every corner rounded by in_radius; points run clockwise on
// screen.
void rounded_polygon(cairo_t* in_cr, const std::vector<point>& in_points, double in_radius);

// The creature outline: CREATURE_LINE wide, the fill's warm darker shade.
soft_look creature_look();

// Cheeks, eyes and mouth around (0, in_face_y); in_open closes the eyes
// (1 open, 0 shut) for blinks. Moods: normal, happy, sad, angry, surprised,
// sleep.
void draw_face(cairo_t* in_cr, const std::string& in_mood, double in_face_y, double in_open);

}  // namespace assetc::style
