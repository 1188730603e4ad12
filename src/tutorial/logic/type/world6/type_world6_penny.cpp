/*
 * Plays the meeting with Penny wholly from its table, with no step handled by code. Timed rows
 * bring Penny in, startle the party and fly Lily to her side; tapped rows carry the long talk. The
 * scene is dimmed twice: at steps 16 and 17 for narrations in the middle of the talk, and at step
 * 44 for the closing one, which step 45 lifts. Penny is gone from step 41, the party runs at step
 * 46 until the state calls on, and step 47 sets the help flag and raises the state for the result.
 */
#include "tutorial/logic/type/world6/type_world6_penny.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world6 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Penny floats at (500, 400) of the end scene, Lily comes to rest just
// above her right.
constexpr bubble_place OVER_PENNY{230, 150, 270};
// Holds only after step 6, which moves Lily and waits after(1500) so that she has arrived before
// her first line at step 7. It still serves step 43, after Penny has faded, since no row moves
// Lily away again.
constexpr bubble_place OVER_LILY_BY_PENNY{260, 80, 270};

// Penny's lines lie between steps 4 and 40, inside her stay from step 1 to step 41. Her line at
// step 18 also ends the first narration: its tap(0.01, 0.5) follows tap_dim directly, with no
// block_undim row between them as there is at step 45.
constexpr shows penny(const std::int32_t* in_text) { return said_over(in_text, OVER_PENNY); }
constexpr shows lily(const std::int32_t* in_text) { return said_over(in_text, OVER_LILY_BY_PENNY); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 48> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(1500)},
    {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {3, kolu(&L::TXT_TUTO_WORLD6_PENNY_1), tap(), nothing(), touch()},
    {4, penny(&L::TXT_TUTO_WORLD6_PENNY_2), tap(), nothing(), touch()},
    {5, kolu(&L::TXT_TUTO_WORLD6_PENNY_3), tap(), nothing(), touch()},
    // Lily flies to Penny's side.
    {6, quiet(), block(), state(E::STATE_LILY_MOVE_TO_PENNY), after(1500)},
    {7, lily(&L::TXT_TUTO_WORLD6_PENNY_4), tap(), nothing(), touch()},
    {8, penny(&L::TXT_TUTO_WORLD6_PENNY_5), tap(), nothing(), touch()},
    {9, penny(&L::TXT_TUTO_WORLD6_PENNY_6), tap(), nothing(), touch()},
    {10, penny(&L::TXT_TUTO_WORLD6_PENNY_7), tap(), nothing(), touch()},
    {11, kolu(&L::TXT_TUTO_WORLD6_PENNY_8), tap(), nothing(), touch()},
    {12, lily(&L::TXT_TUTO_WORLD6_PENNY_9), tap(), nothing(), touch()},
    {13, penny(&L::TXT_TUTO_WORLD6_PENNY_10), tap(), nothing(), touch()},
    {14, lily(&L::TXT_TUTO_WORLD6_PENNY_11), tap(), nothing(), touch()},
    {15, kolu(&L::TXT_TUTO_WORLD6_PENNY_12), tap(), nothing(), touch()},
    {16, narration(&L::TXT_TUTO_WORLD6_PENNY_13), tap_dim_in(), nothing(), touch()},
    {17, narration(&L::TXT_TUTO_WORLD6_PENNY_14), tap_dim(), nothing(), touch()},
    {18, penny(&L::TXT_TUTO_WORLD6_PENNY_15), tap(0.01, 0.5), nothing(), touch()},
    {19, penny(&L::TXT_TUTO_WORLD6_PENNY_16), tap(), nothing(), touch()},
    {20, penny(&L::TXT_TUTO_WORLD6_PENNY_17), tap(), nothing(), touch()},
    {21, penny(&L::TXT_TUTO_WORLD6_PENNY_18), tap(), nothing(), touch()},
    {22, penny(&L::TXT_TUTO_WORLD6_PENNY_19), tap(), nothing(), touch()},
    {23, kolu(&L::TXT_TUTO_WORLD6_PENNY_20), tap(), nothing(), touch()},
    {24, kolu(&L::TXT_TUTO_WORLD6_PENNY_21), tap(), nothing(), touch()},
    {25, penny(&L::TXT_TUTO_WORLD6_PENNY_22), tap(), nothing(), touch()},
    {26, penny(&L::TXT_TUTO_WORLD6_PENNY_23), tap(), nothing(), touch()},
    {27, lily(&L::TXT_TUTO_WORLD6_PENNY_24), tap(), nothing(), touch()},
    {28, lily(&L::TXT_TUTO_WORLD6_PENNY_25), tap(), nothing(), touch()},
    {29, lily(&L::TXT_TUTO_WORLD6_PENNY_26), tap(), nothing(), touch()},
    {30, lily(&L::TXT_TUTO_WORLD6_PENNY_27), tap(), nothing(), touch()},
    {31, lily(&L::TXT_TUTO_WORLD6_PENNY_28), tap(), nothing(), touch()},
    {32, lily(&L::TXT_TUTO_WORLD6_PENNY_29), tap(), nothing(), touch()},
    {33, kolu(&L::TXT_TUTO_WORLD6_PENNY_30), tap(), nothing(), touch()},
    {34, kolu(&L::TXT_TUTO_WORLD6_PENNY_31), tap(), nothing(), touch()},
    {35, lock_killer_end(&L::TXT_TUTO_WORLD6_PENNY_32), tap(), nothing(), touch()},
    {36, lily(&L::TXT_TUTO_WORLD6_PENNY_33), tap(), nothing(), touch()},
    {37, lily(&L::TXT_TUTO_WORLD6_PENNY_34), tap(), nothing(), touch()},
    {38, penny(&L::TXT_TUTO_WORLD6_PENNY_35), tap(), nothing(), touch()},
    {39, penny(&L::TXT_TUTO_WORLD6_PENNY_36), tap(), nothing(), touch()},
    {40, penny(&L::TXT_TUTO_WORLD6_PENNY_37), tap(), nothing(), touch()},
    {41, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(100)},
    {42, kolu(&L::TXT_TUTO_WORLD6_PENNY_38), tap(), nothing(), touch()},
    {43, lily(&L::TXT_TUTO_WORLD6_PENNY_39), tap(), nothing(), touch()},
    {44, narration(&L::TXT_TUTO_WORLD6_PENNY_40), tap_dim_in(), nothing(), touch()},
    {45, quiet(), block_undim(), nothing(), after(500)},
    // The run off the top, by a first clear's gift box; Lily stays.
    {46, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {47, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD6_PENNY), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

// Steps 0 to 47 each have a row, so STEP_END equals the 48 rows. The texts are numbered in order,
// but each quiet row in the talk widens the distance to the step: step 5 shows
// TXT_TUTO_WORLD6_PENNY_3, step 7 shows TXT_TUTO_WORLD6_PENNY_4 after Lily's flight, and step 42
// shows TXT_TUTO_WORLD6_PENNY_38 after Penny's fade. A row put in between shifts the steps after
// it, and the header's constants must follow.
type_world6_penny::type_world6_penny(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD6_PENNY, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world6
