#include "tutorial/logic/type/world7/type_world7_tom3.h"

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
const std::array<step_row, 16> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, tom(&L::TXT_TUTO_WORLD7_TOM3_1), tap(), nothing(), touch()},
    {2, kolu(&L::TXT_TUTO_WORLD7_TOM3_2), tap(), nothing(), touch()},
    {3, narration(&L::TXT_TUTO_WORLD7_TOM3_3), tap_dim_in(), nothing(), touch()},
    {4, tom(&L::TXT_TUTO_WORLD7_TOM3_4), tap_undim(), nothing(), touch()},
    {5, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {6, narration(&L::TXT_TUTO_WORLD7_TOM3_5), tap_dim_in(), nothing(), touch()},
    {7, lock_killer_end(&L::TXT_TUTO_WORLD7_TOM3_6), tap_undim(), nothing(), touch()},
    {8, kolu(&L::TXT_TUTO_WORLD7_TOM3_7), tap(), nothing(), touch()},
    {9, cook_end(&L::TXT_TUTO_WORLD7_TOM3_8), tap(), nothing(), touch()},
    // The run off the top; what follows waits until the friends are there.
    {10, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {11, narration(&L::TXT_TUTO_WORLD7_TOM3_9), tap_dim_in(), nothing(), touch()},
    {12, narration(&L::TXT_TUTO_WORLD7_TOM3_10), tap_dim(), nothing(), touch()},
    {13, narration(&L::TXT_TUTO_WORLD7_TOM3_11), tap_dim(), nothing(), touch()},
    {14, quiet(), block_undim(), nothing(), after(500)},
    {15, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD7_TOM3), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world7_tom3::type_world7_tom3(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_TOM3, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
