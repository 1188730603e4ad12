#include "tutorial/logic/type/world7/type_world7_tom1.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using H = ::logic::help::help_enum;

// Tom stands near the top of the end scene.
constexpr shows tom(const std::int32_t* in_text) { return said_over(in_text, OVER_END_FIGURE); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 22> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(500)},
    {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {3, kolu(&L::TXT_TUTO_WORLD7_TOM1_1), tap(), nothing(), touch()},
    {4, tom(&L::TXT_TUTO_WORLD7_TOM1_2), tap(), nothing(), touch()},
    {5, cook_end(&L::TXT_TUTO_WORLD7_TOM1_3), tap(), nothing(), touch()},
    {6, kolu(&L::TXT_TUTO_WORLD7_TOM1_4), tap(), nothing(), touch()},
    {7, tom(&L::TXT_TUTO_WORLD7_TOM1_5), tap(), nothing(), touch()},
    {8, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {9, cook_end(&L::TXT_TUTO_WORLD7_TOM1_6), tap(), nothing(), touch()},
    {10, kolu(&L::TXT_TUTO_WORLD7_TOM1_7), tap(), nothing(), touch()},
    {11, cook_end(&L::TXT_TUTO_WORLD7_TOM1_8), tap(), nothing(), touch()},
    {12, lock_killer_end(&L::TXT_TUTO_WORLD7_TOM1_9), tap(), nothing(), touch()},
    {13, kolu(&L::TXT_TUTO_WORLD7_TOM1_10), tap(), nothing(), touch()},
    {14, kolu(&L::TXT_TUTO_WORLD7_TOM1_11), tap(), nothing(), touch()},
    {15, cook_end(&L::TXT_TUTO_WORLD7_TOM1_12), tap(), nothing(), touch()},
    {16, kolu(&L::TXT_TUTO_WORLD7_TOM1_13), tap(), nothing(), touch()},
    {17, kolu(&L::TXT_TUTO_WORLD7_TOM1_14), tap(), nothing(), touch()},
    // The run off the top; what follows waits until the friends are there.
    {18, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {19, narration(&L::TXT_TUTO_WORLD7_TOM1_15), tap_dim_in(), nothing(), touch()},
    {20, quiet(), block_undim(), nothing(), after(500)},
    {21, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD7_TOM1), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world7_tom1::type_world7_tom1(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_TOM1, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
