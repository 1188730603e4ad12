/*
 * Plays a boss's end scene from nine rows handed to table_script. After step 0 waits for the
 * screen, three touched lines lead to step 4, which raises the heroine's exit and waits for a
 * state. Steps 5 to 7 belong together: the first narration dims the screen in, the second keeps it
 * dim, and step 7 undims it before step 8 raises the help type and ends.
 */
#include "tutorial/logic/type/world2/type_world2_end.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::world2 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 9> ROWS{{
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, kolu(&L::TXT_TUTO_WORLD2_END_1), tap(), nothing(), touch()},
    {2, cook_end(&L::TXT_TUTO_WORLD2_END_2), tap(), nothing(), touch()},
    {3, kolu(&L::TXT_TUTO_WORLD2_END_3), tap(), nothing(), touch()},
    // She carries the gold box off; the friends' arrival goes on.
    {4, quiet(), no_mask(), state(E::STATE_RESULT_MOVE_WITH_REWARD), by_state()},
    {5, narration(&L::TXT_TUTO_WORLD2_END_4), tap_dim_in(), nothing(), touch()},
    {6, narration(&L::TXT_TUTO_WORLD2_END_5), tap_dim(), nothing(), touch()},
    {7, quiet(), block_undim(), nothing(), after(500)},
    {8, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD2_END), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

// Rows 0 to 8 fill the nine steps, so STEP_END is 9.
type_world2_end::type_world2_end(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD2_END, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world2
