/*
 * Plays the scene of the flower from a table of steps, with two places where code joins in. Timed
 * rows bring Penny in, startle the party, and move and change Lily; tapped rows carry the talk; a
 * narration dims the scene and step 24 lifts the dimming. On step 22 on_row raises a second state
 * beside the row's own, and step 25, which has no row, shows the reward through set_step_by_code.
 * The help flag goes up with the last row, step 26, together with the state that leads to the
 * result.
 */
#include "tutorial/logic/type/world6/type_world6_find_flower.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/stage_reward_step.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type::world6 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Lily first hovers at the middle of the scene, then at the flower on its
// rock at (310, 300); Penny floats at (600, 300).
constexpr bubble_place OVER_LILY_AT_START{150, 420, 210};
// Fits from step 7 on, since step 5 sends Lily to the flower and waits after(1500) before the talk
// resumes.
constexpr bubble_place OVER_LILY_AT_FLOWER{100, 40, 250};
// Penny speaks between steps 10 and 21, inside the span from her fade in at step 1 to her fade out
// at step 22.
constexpr bubble_place OVER_PENNY{300, 40, 320};

// Used once, for step 3, the one line Lily says before she moves. Any line of hers after step 5
// needs lily() instead, or its bubble stays where she no longer is.
constexpr shows lily_btm(const std::int32_t* in_text) { return said_over(in_text, OVER_LILY_AT_START); }
constexpr shows lily(const std::int32_t* in_text) { return said_over(in_text, OVER_LILY_AT_FLOWER); }
constexpr shows penny(const std::int32_t* in_text) { return said_over(in_text, OVER_PENNY); }

// Step | Shows | Mask | Raises | Advances by. Step 22 also hides the party
// (the script's own), step 25, the reward, is the script's own.
const std::array<step_row, 26> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(1500)},
    {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {3, lily_btm(&L::TXT_TUTO_WORLD6_FIND_FLOWER_1), tap(), nothing(), touch()},
    {4, kolu(&L::TXT_TUTO_WORLD6_FIND_FLOWER_2), tap(), nothing(), touch()},
    // Lily takes the flower from the rock, and its light changes her.
    {5, quiet(), block(), state(E::STATE_LILY_TAKE_FLOWER), after(1500)},
    {6, quiet(), block(), state(E::STATE_LILY_CHANGE), after(100)},
    {7, lily(&L::TXT_TUTO_WORLD6_FIND_FLOWER_3), tap(), nothing(), touch()},
    {8, kolu(&L::TXT_TUTO_WORLD6_FIND_FLOWER_4), tap(), nothing(), touch()},
    {9, cook_end(&L::TXT_TUTO_WORLD6_FIND_FLOWER_5), tap(), nothing(), touch()},
    {10, penny(&L::TXT_TUTO_WORLD6_FIND_FLOWER_6), tap(), nothing(), touch()},
    {11, penny(&L::TXT_TUTO_WORLD6_FIND_FLOWER_7), tap(), nothing(), touch()},
    {12, lily(&L::TXT_TUTO_WORLD6_FIND_FLOWER_8), tap(), nothing(), touch()},
    {13, penny(&L::TXT_TUTO_WORLD6_FIND_FLOWER_9), tap(), nothing(), touch()},
    {14, penny(&L::TXT_TUTO_WORLD6_FIND_FLOWER_10), tap(), nothing(), touch()},
    {15, lily(&L::TXT_TUTO_WORLD6_FIND_FLOWER_11), tap(), nothing(), touch()},
    {16, kolu(&L::TXT_TUTO_WORLD6_FIND_FLOWER_12), tap(), nothing(), touch()},
    {17, kolu(&L::TXT_TUTO_WORLD6_FIND_FLOWER_13), tap(), nothing(), touch()},
    {18, cook_end(&L::TXT_TUTO_WORLD6_FIND_FLOWER_14), tap(), nothing(), touch()},
    {19, lock_killer_end(&L::TXT_TUTO_WORLD6_FIND_FLOWER_15), tap(), nothing(), touch()},
    {20, kolu(&L::TXT_TUTO_WORLD6_FIND_FLOWER_16), tap(), nothing(), touch()},
    {21, penny(&L::TXT_TUTO_WORLD6_FIND_FLOWER_17), tap(), nothing(), touch()},
    // The party and Penny fade away together.
    {22, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {23, narration(&L::TXT_TUTO_WORLD6_FIND_FLOWER_18), tap_dim_in(), nothing(), touch()},
    {24, quiet(), block_undim(), nothing(), after(500)},
    {26, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD6_FIND_FLOWER),
                    E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

// The 26 rows run 0 to 24 and then 26, so STEP_END is 27 and not the row count. The array's length
// is written by hand: one row too many does not compile, while too large a length adds a blank row
// at the end.
type_world6_find_flower::type_world6_find_flower(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD6_FIND_FLOWER, in_tutorial, STEP_END, ROWS) {}

// A row's state() names a single state, and row 22 spends it on STATE_DISAPPEAR_GHOST for Penny.
// The party's STATE_KOLU_AND_FRIENDS_HIDE is sent from here in the same step, so one after(1000)
// covers both fades.
void type_world6_find_flower::on_row(const step_row& in_row, const rt::payload&) {
    // The step is compared first, so the manager is asked for on step 22 alone; with no manager
    // the party's state is not sent.
    if (STEP_KOLU_AND_FRIENDS_DISAPPEAR != in_row.step || !tutorial_->tuto_mgr()) return;
    tutorial_->tuto_mgr()->dispatch_state_change_event(E::STATE_KOLU_AND_FRIENDS_HIDE);
}

bool type_world6_find_flower::set_step_by_code(std::uint32_t in_step, const rt::payload&) {
    if (STEP_SHOW_REWARD != in_step) return false;
    show_stage_reward(tutorial_->tuto_mgr());
    // True tells the caller that step 25 has been taken here, as the table has nothing to show for
    // it.
    return true;
}

}  // namespace tutorial::logic::type::world6
