/*
 * Plays the story after world 6's boss from a table with one row for a step: what is shown, the
 * mask, the state raised and what moves the story on. Taps carry the talk, timed rows carry the
 * fades, and step 18 waits until the state it raised calls on. The table has no row for step 25,
 * which set_step_by_code answers with the stage's reward. Two help flags belong to the last step,
 * one from its row and one from on_row, so a story left earlier marks neither.
 */
#include "tutorial/logic/type/world6/type_world6_end_result.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/stage_reward_step.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type::world6 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using H = ::logic::help::help_enum;

// Lily hovers at the left of the scene, Penny fades in at (430, 350).
constexpr bubble_place OVER_LILY_AT_LEFT{40, 560, 160};
// Serves steps 6 to 14, between the rows that raise STATE_APPEAR_GHOST (5) and
// STATE_DISAPPEAR_GHOST (15). A Penny line outside them would hang a bubble over nobody.
constexpr bubble_place OVER_PENNY{200, 90, 250};

constexpr shows lily(const std::int32_t* in_text) { return said_over(in_text, OVER_LILY_AT_LEFT); }
constexpr shows penny(const std::int32_t* in_text) { return said_over(in_text, OVER_PENNY); }

// Step | Shows | Mask | Raises | Advances by. Step 25, the reward, is the
// script's own.
const std::array<step_row, 26> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_KOLU_QUESTION), after(1000)},
    {2, kolu(&L::TXT_TUTO_WORLD6_END_RESULT_1), tap(), nothing(), touch()},
    {3, lily(&L::TXT_TUTO_WORLD6_END_RESULT_2), tap(), nothing(), touch()},
    {4, lily(&L::TXT_TUTO_WORLD6_END_RESULT_3), tap(), nothing(), touch()},
    {5, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(1500)},
    {6, penny(&L::TXT_TUTO_WORLD6_END_RESULT_4), tap(), nothing(), touch()},
    {7, penny(&L::TXT_TUTO_WORLD6_END_RESULT_5), tap(), nothing(), touch()},
    {8, penny(&L::TXT_TUTO_WORLD6_END_RESULT_6), tap(), nothing(), touch()},
    {9, lily(&L::TXT_TUTO_WORLD6_END_RESULT_7), tap(), nothing(), touch()},
    {10, penny(&L::TXT_TUTO_WORLD6_END_RESULT_8), tap(), nothing(), touch()},
    {11, penny(&L::TXT_TUTO_WORLD6_END_RESULT_9), tap(), nothing(), touch()},
    {12, penny(&L::TXT_TUTO_WORLD6_END_RESULT_10), tap(), nothing(), touch()},
    {13, kolu(&L::TXT_TUTO_WORLD6_END_RESULT_11), tap(), nothing(), touch()},
    {14, penny(&L::TXT_TUTO_WORLD6_END_RESULT_12), tap(), nothing(), touch()},
    {15, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {16, kolu(&L::TXT_TUTO_WORLD6_END_RESULT_13), tap(), nothing(), touch()},
    {17, lily(&L::TXT_TUTO_WORLD6_END_RESULT_14), tap(), nothing(), touch()},
    // Up to the letter; the state calls on once she holds it.
    {18, quiet(), block(), state(E::STATE_TAKE_LETTER), by_state()},
    {19, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_HIDE), after(1000)},
    {20, narration(&L::TXT_TUTO_WORLD6_END_RESULT_15), tap_dim_in(), nothing(), touch()},
    {21, narration(&L::TXT_TUTO_WORLD6_END_RESULT_16), tap_dim(), nothing(), touch()},
    {22, narration(&L::TXT_TUTO_WORLD6_END_RESULT_17), tap_dim(), nothing(), touch()},
    {23, narration(&L::TXT_TUTO_WORLD6_END_RESULT_18), tap_dim(), nothing(), touch()},
    {24, quiet(), block_undim(), nothing(), after(500)},
    {26, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD6_END_RESULT), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

// STEP_END is 27 while the table has 26 rows, because step 25 has none: place 25 of the array
// holds step 26. A new row therefore means renumbering the rows after it, the header's constants
// and the array's length together.
type_world6_end_result::type_world6_end_result(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD6_END_RESULT, in_tutorial, STEP_END, ROWS) {}

// The walk-in before the boss is marked told with the end, just before it.
void type_world6_end_result::on_row(const step_row& in_row, const rt::payload&) {
    // The row's own help_and_state names only TYPE_STORY_WORLD6_END_RESULT, so the other story's
    // flag is pushed here. Without it the walk-in would still open at the next start of the boss
    // stage.
    if (STEP_RESULT_SHOW_RESULT == in_row.step)
        ::logic::help::help_manager::getInstance().push_data(H::TYPE_STORY_WORLD6_END_READY, true, true);
}

bool type_world6_end_result::set_step_by_code(std::uint32_t in_step, const rt::payload&) {
    // False means the step was not handled here; steps 0 to 24 and 26 have their rows instead.
    if (STEP_SHOW_REWARD != in_step) return false;
    show_stage_reward(tutorial_->tuto_mgr());
    return true;
}

}  // namespace tutorial::logic::type::world6
