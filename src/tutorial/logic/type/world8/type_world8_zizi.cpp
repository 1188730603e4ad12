/*
 * Plays a plain talk from a table written out row by row, without the end-scene builder. Step 0
 * waits for the screen, steps 1 to 11 each wait for a tap, and step 12 raises the run and waits
 * for a state. Step 13 sets the help flag together with the last state, so a story left before
 * then stays unmarked.
 */
#include "tutorial/logic/type/world8/type_world8_zizi.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::world8 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using H = ::logic::help::help_enum;

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 14> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, kolu(&L::TXT_TUTO_WORLD8_ZIZI_1), tap(), nothing(), touch()},
    {2, cook_end(&L::TXT_TUTO_WORLD8_ZIZI_2), tap(), nothing(), touch()},
    {3, lock_killer_end(&L::TXT_TUTO_WORLD8_ZIZI_3), tap(), nothing(), touch()},
    {4, kolu(&L::TXT_TUTO_WORLD8_ZIZI_4), tap(), nothing(), touch()},
    {5, kolu(&L::TXT_TUTO_WORLD8_ZIZI_5), tap(), nothing(), touch()},
    {6, cook_end(&L::TXT_TUTO_WORLD8_ZIZI_6), tap(), nothing(), touch()},
    {7, lock_killer_end(&L::TXT_TUTO_WORLD8_ZIZI_7), tap(), nothing(), touch()},
    {8, kolu(&L::TXT_TUTO_WORLD8_ZIZI_8), tap(), nothing(), touch()},
    {9, kolu(&L::TXT_TUTO_WORLD8_ZIZI_9), tap(), nothing(), touch()},
    {10, cook_end(&L::TXT_TUTO_WORLD8_ZIZI_10), tap(), nothing(), touch()},
    {11, kolu(&L::TXT_TUTO_WORLD8_ZIZI_11), tap(), nothing(), touch()},
    // The run off the top; the result follows once the friends are there.
    {12, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {13, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD8_ZIZI), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

// STEP_END has to equal the 14 rows of the table, whose step numbers are written by hand. A new
// line after step 11 would become step 12 and push the run to 13, the result to 14 and STEP_END to
// 15, with the array size raised to match.
type_world8_zizi::type_world8_zizi(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_ZIZI, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world8
