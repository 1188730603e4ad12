/*
 * Tells the end of world 5 from a table of numbered rows, with one step, the reward, done in code.
 * table_script is given the rows, and set_step_by_code claims step 31, which has no row. The table
 * thus has 32 rows for 33 steps, and its last row is number 32 at index 31, so past step 30 a
 * row's number and its place in the array differ. The help flag is raised by that last row alone,
 * after the reward, so a story left earlier is not marked here as told.
 */
#include "tutorial/logic/type/world5/type_world5_end.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/stage_reward_step.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type::world5 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Jack stands at his house at the top of the scene, at (460, 285).
constexpr bubble_place OVER_JACK{200, 40, 280};

// A row holds the address of a language id and not the text itself, so the id has to live as long
// as the table does; the L constants do.
constexpr shows jack(const std::int32_t* in_text) { return said_over(in_text, OVER_JACK); }
// For step 20 alone: the walk raised at step 18 has taken her away from the place where kolu()
// puts her bubble.
constexpr shows kolu_at_reward(const std::int32_t* in_text) { return said_under(in_text, UNDER_KOLU_AT_REWARD); }
// Step 22 uses this place, after the walk; step 16, before it, uses lock_killer_end.
constexpr shows lock_killer(const std::int32_t* in_text) { return said_over(in_text, OVER_LOCK_KILLER_AT_END); }

// Step | Shows | Mask | Raises | Advances by. Step 31, the reward, is the
// script's own.
const std::array<step_row, 32> ROWS{{
    // The end scene comes to rest at Jack's house.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(500)},
    {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {3, kolu(&L::TXT_TUTO_WORLD5_END_1), tap(), nothing(), touch()},
    {4, cook_end(&L::TXT_TUTO_WORLD5_END_2), tap(), nothing(), touch()},
    {5, jack(&L::TXT_TUTO_WORLD5_END_3), tap(), nothing(), touch()},
    {6, kolu(&L::TXT_TUTO_WORLD5_END_4), tap(), nothing(), touch()},
    {7, jack(&L::TXT_TUTO_WORLD5_END_5), tap(), nothing(), touch()},
    {8, kolu(&L::TXT_TUTO_WORLD5_END_6), tap(), nothing(), touch()},
    {9, jack(&L::TXT_TUTO_WORLD5_END_7), tap(), nothing(), touch()},
    {10, jack(&L::TXT_TUTO_WORLD5_END_8), tap(), nothing(), touch()},
    {11, jack(&L::TXT_TUTO_WORLD5_END_9), tap(), nothing(), touch()},
    {12, jack(&L::TXT_TUTO_WORLD5_END_10), tap(), nothing(), touch()},
    {13, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {14, kolu(&L::TXT_TUTO_WORLD5_END_11), tap(), nothing(), touch()},
    {15, cook_end(&L::TXT_TUTO_WORLD5_END_12), tap(), nothing(), touch()},
    {16, lock_killer_end(&L::TXT_TUTO_WORLD5_END_13), tap(), nothing(), touch()},
    {17, kolu(&L::TXT_TUTO_WORLD5_END_14), tap(), nothing(), touch()},
    // Up to the house, and in at the door.
    {18, quiet(), no_mask(), state(E::STATE_RESULT_GO_TO_REWARD), by_state()},
    {19, narration(&L::TXT_TUTO_WORLD5_END_15), tap_dim_in(), nothing(), touch()},
    {20, kolu_at_reward(&L::TXT_TUTO_WORLD5_END_16), tap(0.01, 0.5), nothing(), touch()},
    {21, cook_end(&L::TXT_TUTO_WORLD5_END_17), tap(), nothing(), touch()},
    {22, lock_killer(&L::TXT_TUTO_WORLD5_END_18), tap(), nothing(), touch()},
    {23, quiet(), no_mask(), state(E::STATE_MOVE_TO_JACK_DOOR), by_state()},
    {24, quiet(), no_mask(), state(E::STATE_OPEN_JACK_DOOR), after(1000)},
    {25, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_HIDE), after(1000)},
    {26, narration(&L::TXT_TUTO_WORLD5_END_19), tap_dim_in(), nothing(), touch()},
    {27, narration(&L::TXT_TUTO_WORLD5_END_20), tap_dim(), nothing(), touch()},
    {28, narration(&L::TXT_TUTO_WORLD5_END_21), tap_dim(), nothing(), touch()},
    {29, narration(&L::TXT_TUTO_WORLD5_END_22), tap_dim(), nothing(), touch()},
    {30, quiet(), block_undim(), nothing(), after(500)},
    {32, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD5_END), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

// STEP_END is 33, one past the last step number, and not the table's size of 32.
type_world5_end::type_world5_end(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD5_END, in_tutorial, STEP_END, ROWS) {}

// Answers true when the step has been carried out here and false for the steps that have a row of
// their own. The payload is not used.
bool type_world5_end::set_step_by_code(std::uint32_t in_step, const rt::payload&) {
    if (STEP_SHOW_REWARD != in_step) return false;
    // Step 30 has already taken the dim off the closing narrations, with touches blocked
    // meanwhile, so the reward opens on an undimmed scene.
    show_stage_reward(tutorial_->tuto_mgr());
    return true;
}

}  // namespace tutorial::logic::type::world5
