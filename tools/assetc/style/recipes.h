// The recipe families of the style library. Each draws one texture of
// in_w × in_h pixels from its parameters and reports a bad parameter through
// in_params.fail(). Parameters every family understands: "color" (palette
// name or #hex), "text" where a label fits, "radius" for rounded corners.
#pragma once
#include "recipe_params.h"

#include <cairo.h>

namespace assetc::style {

using recipe_function = void (*)(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// panel_recipes.cpp
// "panel": color, outline_color, radius, border.
void draw_panel(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "nine_slice": grid [x, y, width, height] = the stretch rectangle inside
// "size"; color, outline_color, radius (at most the smallest fixed edge,
// which is the default). The frame stays within the fixed edges.
void draw_nine_slice(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "rect": color (default white), a plain fill.
void draw_rect(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// control_recipes.cpp
// "button": state up/down, color, text, text_color, text_size, radius.
void draw_button(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "tab": state on/off, color, text, text_color, text_size.
void draw_tab(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "check_box": state on/off, color (of the tick).
void draw_check_box(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "badge": text (a number or a short word), color, text_color.
void draw_badge(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// hud_recipes.cpp
// "star": state filled/empty/glow (a pale soft-edged light), color.
void draw_star(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "gauge": part fill/frame, color.
void draw_gauge(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// icon_recipes.cpp
// "icon": glyph (heart, coin/gold, ruby, ticket, star, lock, gear/option,
// close, arrow_left, arrow_right, plus, sound_on, sound_off, music_on,
// music_off, friend, mail, trophy, gift, shop, card, question), color,
// backing (a colour: the glyph sits smaller on a round disc of it).
void draw_icon(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// text_recipes.cpp
// "digit": char, one of 0-9 G x + , % /; color, outline_color.
void draw_digit(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "glyph": char, any one visible character of a bitmap font; color (default
// white), outline_color (no outline when absent). Every glyph shares one
// size and baseline, from the tallest ascender to the lowest descender.
void draw_glyph(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "word": text (any script the wording uses), color, outline_color,
// text_size (the largest pixel size; longer words shrink to fit).
void draw_word(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "logo": text, color, outline_color, plate_color, creature (a creature
// kind), creature_color, text_size: a studio's mark (logo_recipes.cpp).
void draw_logo(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// creature_recipes.cpp
// "creature": kind 1-7, mood normal/happy/sad/angry/surprised/sleep,
// anim bounce/blink, frame 0-3.
void draw_creature(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// tile_creature_recipes.cpp
// "tile_creature": the board's creatures, kind cake/mummy/bear/candle/
// zombie/bread/cotton, each with its own outline and colour; mood as for
// "creature"; frame 0-7 of the idle loop (bob, rest, blink), 0 at rest.
void draw_tile_creature(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// board_piece_recipes.cpp
// "board_piece": what else stands in a board cell, by piece:
//   dice (frame 0-3: the pips glow in turn), box (lives 1/2: an open frame
//   laid over a creature), bubble (the glass round a held item or coin),
//   lock (state plain/hidden), coin (kind coin/king/pot/box; frame 0-3 for
//   a glint, none for the still picture), burst (a break: frame of frames
//   2-12, shape sparkle/star/shard, color).
void draw_board_piece(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// monster_recipes.cpp
// "monster": the moving enemies and their warnings, by kind: ball (a spiky
// shell; frame 0-3 turns the spikes), robot (frame 0-3 swings the limbs),
// sickle, region (the warning band over a column; color) and danger (the
// sickle's warning triangle).
void draw_monster(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// scenery_recipes.cpp
// "scenery": kind grass/tree/hill/cloud/sky/road, color.
void draw_scenery(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// story_page_recipes.cpp
// "story_page": the backdrop of a picture-book page: sky day/dusk/night/
// dawn/dream (sun, moon, stars by the time), ground meadow/road/forest/
// hills, horizon (share of the height, default 0.55), clouds 0-6, color
// (of the grass).
void draw_story_page(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// story_figure_recipes.cpp
// "story_figure": who kolu/chaser standing on the bottom of the box; pose
// stand/run/jump/cheer/surprised/sneak/fall/sleep/wave, facing right/left,
// mood (the pose's own by default) normal/happy/surprised/determined/
// angry/sleep/dizzy, motion none/lines (speed lines and dust behind).
void draw_story_figure(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// kolu_part_recipes.cpp
// "kolu_part": one part picture of the heroine's skeletons, in the look of
// her story figure: part head_back/head_front/body_back/body_front/hand/
// stick/stick_magician/lantern/light, mood (of head_front) normal/help/sad/
// surprised.
void draw_kolu_part(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// chaser_recipes.cpp
// "chaser_body": the chaser as the board shows it, without its eyes (the
// game lays its glowing eye pairs over it).
void draw_chaser_body(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// effect_recipes.cpp
// "spark": a particle's picture, a soft glow with a glint at its heart,
// drawn pale (color, default cream) for the emitter to tint.
void draw_spark(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

// figure_recipes.cpp
// "help_mark": part arrow (pointing right), ring (the guided tile's frame),
// glow (a highlight's rim), spark (its twinkle).
void draw_help_mark(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "robot_part": the boss robot's part body/head/arm/lamp/foot; state
// normal/hit.
void draw_robot_part(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);
// "rabbit_part": zizi's part head_front/head_back/ear/body/tail/foot/tear;
// mood happy/normal/sad/surprised/sleep (for the front head).
void draw_rabbit_part(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h);

}
