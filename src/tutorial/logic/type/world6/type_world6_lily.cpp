/*
 * Plays Lily's first meeting with the party wholly from its table: the class adds no code of its
 * own beyond the constructor. The scene comes to rest, STATE_APPEAR_GHOST brings in Lily, the
 * friends start, and then steps 3 to 44 are talk moved on by taps. One narration dims the scene at
 * step 45 and step 46 lifts the dimming before the party runs. Step 47 waits for its state to call
 * on instead of a fixed time, and only then does step 48 set the help flag and raise the state for
 * the result.
 */
#include "tutorial/logic/type/world6/type_world6_lily.h"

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

// Lily hovers above the party, at (320, 500) of the end scene.
constexpr bubble_place OVER_LILY{150, 270, 210};

// One place is enough for all of Lily's lines, because no row moves her after she fades in at step
// 1. Should a row ever move her, the lines after it need a place of their own, as in the scenes
// where she flies to the flower or to Penny.
constexpr shows lily(const std::int32_t* in_text) { return said_over(in_text, OVER_LILY); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 49> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(1500)},
    {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {3, kolu(&L::TXT_TUTO_WORLD6_LILY_1), tap(), nothing(), touch()},
    {4, lily(&L::TXT_TUTO_WORLD6_LILY_2), tap(), nothing(), touch()},
    {5, lily(&L::TXT_TUTO_WORLD6_LILY_3), tap(), nothing(), touch()},
    {6, kolu(&L::TXT_TUTO_WORLD6_LILY_4), tap(), nothing(), touch()},
    {7, kolu(&L::TXT_TUTO_WORLD6_LILY_5), tap(), nothing(), touch()},
    {8, kolu(&L::TXT_TUTO_WORLD6_LILY_6), tap(), nothing(), touch()},
    {9, lily(&L::TXT_TUTO_WORLD6_LILY_7), tap(), nothing(), touch()},
    {10, cook_end(&L::TXT_TUTO_WORLD6_LILY_8), tap(), nothing(), touch()},
    {11, lily(&L::TXT_TUTO_WORLD6_LILY_9), tap(), nothing(), touch()},
    {12, lily(&L::TXT_TUTO_WORLD6_LILY_10), tap(), nothing(), touch()},
    {13, lily(&L::TXT_TUTO_WORLD6_LILY_11), tap(), nothing(), touch()},
    {14, lily(&L::TXT_TUTO_WORLD6_LILY_12), tap(), nothing(), touch()},
    {15, lily(&L::TXT_TUTO_WORLD6_LILY_13), tap(), nothing(), touch()},
    {16, lily(&L::TXT_TUTO_WORLD6_LILY_14), tap(), nothing(), touch()},
    {17, lily(&L::TXT_TUTO_WORLD6_LILY_15), tap(), nothing(), touch()},
    {18, lily(&L::TXT_TUTO_WORLD6_LILY_16), tap(), nothing(), touch()},
    {19, lily(&L::TXT_TUTO_WORLD6_LILY_17), tap(), nothing(), touch()},
    {20, lily(&L::TXT_TUTO_WORLD6_LILY_18), tap(), nothing(), touch()},
    {21, kolu(&L::TXT_TUTO_WORLD6_LILY_19), tap(), nothing(), touch()},
    {22, lily(&L::TXT_TUTO_WORLD6_LILY_20), tap(), nothing(), touch()},
    {23, lily(&L::TXT_TUTO_WORLD6_LILY_21), tap(), nothing(), touch()},
    {24, cook_end(&L::TXT_TUTO_WORLD6_LILY_22), tap(), nothing(), touch()},
    {25, cook_end(&L::TXT_TUTO_WORLD6_LILY_23), tap(), nothing(), touch()},
    {26, lily(&L::TXT_TUTO_WORLD6_LILY_24), tap(), nothing(), touch()},
    {27, lily(&L::TXT_TUTO_WORLD6_LILY_25), tap(), nothing(), touch()},
    {28, lily(&L::TXT_TUTO_WORLD6_LILY_26), tap(), nothing(), touch()},
    {29, lily(&L::TXT_TUTO_WORLD6_LILY_27), tap(), nothing(), touch()},
    {30, lily(&L::TXT_TUTO_WORLD6_LILY_28), tap(), nothing(), touch()},
    {31, lily(&L::TXT_TUTO_WORLD6_LILY_29), tap(), nothing(), touch()},
    {32, lily(&L::TXT_TUTO_WORLD6_LILY_30), tap(), nothing(), touch()},
    {33, lily(&L::TXT_TUTO_WORLD6_LILY_31), tap(), nothing(), touch()},
    {34, kolu(&L::TXT_TUTO_WORLD6_LILY_32), tap(), nothing(), touch()},
    {35, lily(&L::TXT_TUTO_WORLD6_LILY_33), tap(), nothing(), touch()},
    {36, lily(&L::TXT_TUTO_WORLD6_LILY_34), tap(), nothing(), touch()},
    {37, lily(&L::TXT_TUTO_WORLD6_LILY_35), tap(), nothing(), touch()},
    {38, lily(&L::TXT_TUTO_WORLD6_LILY_36), tap(), nothing(), touch()},
    {39, lily(&L::TXT_TUTO_WORLD6_LILY_37), tap(), nothing(), touch()},
    {40, lily(&L::TXT_TUTO_WORLD6_LILY_38), tap(), nothing(), touch()},
    {41, lily(&L::TXT_TUTO_WORLD6_LILY_39), tap(), nothing(), touch()},
    {42, kolu(&L::TXT_TUTO_WORLD6_LILY_40), tap(), nothing(), touch()},
    {43, lock_killer_end(&L::TXT_TUTO_WORLD6_LILY_41), tap(), nothing(), touch()},
    {44, cook_end(&L::TXT_TUTO_WORLD6_LILY_42), tap(), nothing(), touch()},
    {45, narration(&L::TXT_TUTO_WORLD6_LILY_43), tap_dim_in(), nothing(), touch()},
    {46, quiet(), block_undim(), nothing(), after(500)},
    // The run off the top; the result follows once the friends are there.
    {47, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {48, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD6_LILY), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

// Here the rows cover every step from 0 to 48, so the row count and STEP_END are both 49 and no
// step is left to code. There is no reward step either: the run at step 47 stands between the
// narration and the result. From step 3 to step 45 a text's number is its step less 2, so step 10
// shows TXT_TUTO_WORLD6_LILY_8 and step 45 shows TXT_TUTO_WORLD6_LILY_43; a gap in that pattern
// points to a lost or doubled line.
type_world6_lily::type_world6_lily(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD6_LILY, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world6
