/*
 * Plays an end-scene talk from a table of nine rows handed to table_script. Step 0 waits for the
 * screen, then steps 1 to 6 each hold one line until a touch. Step 7 raises the heroine's move and
 * waits for a state, so the help type and closing state of step 8 come only after it.
 */
#include "tutorial/logic/type/world1/type_world1_end.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::world1 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

constexpr std::int32_t WORLD_1 = 1;

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 9> ROWS{{
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, with_world_name(cook_end(&L::TXT_TUTO_WORLD1_END_1), WORLD_1), tap(), nothing(), touch()},
    {2, cook_end(&L::TXT_TUTO_WORLD1_END_2), tap(), nothing(), touch()},
    {3, lock_killer_end(&L::TXT_TUTO_WORLD1_END_3), tap(), nothing(), touch()},
    {4, kolu(&L::TXT_TUTO_WORLD1_END_4), tap(), nothing(), touch()},
    {5, kolu(&L::TXT_TUTO_WORLD1_END_5), tap(), nothing(), touch()},
    {6, cook_end(&L::TXT_TUTO_WORLD1_END_6), tap(), nothing(), touch()},
    {7, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {8, quiet(), no_mask(), help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD1_END), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

// STEP_END is 9, one past the last row: is_playing(8) holds and is_playing(9) does not, so an
// added row must move it too.
type_world1_end::type_world1_end(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD1_END, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world1
