#include "tutorial/logic/type/world7/type_world7_tom2.h"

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
const std::array<step_row, 13> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, tom(&L::TXT_TUTO_WORLD7_TOM2_1), tap(), nothing(), touch()},
    {2, kolu(&L::TXT_TUTO_WORLD7_TOM2_2), tap(), nothing(), touch()},
    {3, narration(&L::TXT_TUTO_WORLD7_TOM2_3), tap_dim_in(), nothing(), touch()},
    {4, tom(&L::TXT_TUTO_WORLD7_TOM2_4), tap_undim(), nothing(), touch()},
    {5, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {6, narration(&L::TXT_TUTO_WORLD7_TOM2_5), tap_dim_in(), nothing(), touch()},
    {7, cook_end(&L::TXT_TUTO_WORLD7_TOM2_6), tap_undim(), nothing(), touch()},
    {8, kolu(&L::TXT_TUTO_WORLD7_TOM2_7), tap(), nothing(), touch()},
    // The run off the top; what follows waits until the friends are there.
    {9, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {10, narration(&L::TXT_TUTO_WORLD7_TOM2_8), tap_dim_in(), nothing(), touch()},
    {11, quiet(), block_undim(), nothing(), after(500)},
    {12, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD7_TOM2), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world7_tom2::type_world7_tom2(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_TOM2, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
