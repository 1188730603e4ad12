#include "tutorial/logic/type/world7/type_world7_tom4.h"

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
const std::array<step_row, 40> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, tom(&L::TXT_TUTO_WORLD7_TOM4_1), tap(), nothing(), touch()},
    {2, kolu(&L::TXT_TUTO_WORLD7_TOM4_2), tap(), nothing(), touch()},
    {3, tom(&L::TXT_TUTO_WORLD7_TOM4_3), tap(), nothing(), touch()},
    {4, tom(&L::TXT_TUTO_WORLD7_TOM4_4), tap(), nothing(), touch()},
    {5, kolu(&L::TXT_TUTO_WORLD7_TOM4_5), tap(), nothing(), touch()},
    {6, quiet(), block(), state(E::STATE_TOM_WARM), after(500)},
    {7, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {8, tom(&L::TXT_TUTO_WORLD7_TOM4_6), tap(), nothing(), touch()},
    {9, tom(&L::TXT_TUTO_WORLD7_TOM4_7), tap(), nothing(), touch()},
    {10, kolu(&L::TXT_TUTO_WORLD7_TOM4_8), tap(), nothing(), touch()},
    {11, tom(&L::TXT_TUTO_WORLD7_TOM4_9), tap(), nothing(), touch()},
    {12, tom(&L::TXT_TUTO_WORLD7_TOM4_10), tap(), nothing(), touch()},
    {13, cook_end(&L::TXT_TUTO_WORLD7_TOM4_11), tap(), nothing(), touch()},
    {14, kolu(&L::TXT_TUTO_WORLD7_TOM4_12), tap(), nothing(), touch()},
    {15, tom(&L::TXT_TUTO_WORLD7_TOM4_13), tap(), nothing(), touch()},
    {16, tom(&L::TXT_TUTO_WORLD7_TOM4_14), tap(), nothing(), touch()},
    {17, kolu(&L::TXT_TUTO_WORLD7_TOM4_15), tap(), nothing(), touch()},
    {18, kolu(&L::TXT_TUTO_WORLD7_TOM4_16), tap(), nothing(), touch()},
    {19, tom(&L::TXT_TUTO_WORLD7_TOM4_17), tap(), nothing(), touch()},
    {20, tom(&L::TXT_TUTO_WORLD7_TOM4_18), tap(), nothing(), touch()},
    {21, tom(&L::TXT_TUTO_WORLD7_TOM4_19), tap(), nothing(), touch()},
    {22, quiet(), block(), state(E::STATE_MOVE_COMPASS), after(1500)},
    {23, quiet(), block(), state(E::STATE_HIDE_COMPASS), after(1000)},
    {24, narration(&L::TXT_TUTO_WORLD7_TOM4_20), tap_dim_in(), nothing(), touch()},
    {25, kolu(&L::TXT_TUTO_WORLD7_TOM4_21), tap_undim(), nothing(), touch()},
    {26, tom(&L::TXT_TUTO_WORLD7_TOM4_22), tap(), nothing(), touch()},
    {27, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {28, kolu(&L::TXT_TUTO_WORLD7_TOM4_23), tap(), nothing(), touch()},
    {29, kolu(&L::TXT_TUTO_WORLD7_TOM4_24), tap(), nothing(), touch()},
    {30, cook_end(&L::TXT_TUTO_WORLD7_TOM4_25), tap(), nothing(), touch()},
    {31, lock_killer_end(&L::TXT_TUTO_WORLD7_TOM4_26), tap(), nothing(), touch()},
    {32, kolu(&L::TXT_TUTO_WORLD7_TOM4_27), tap(), nothing(), touch()},
    {33, cook_end(&L::TXT_TUTO_WORLD7_TOM4_28), tap(), nothing(), touch()},
    {34, kolu(&L::TXT_TUTO_WORLD7_TOM4_29), tap(), nothing(), touch()},
    {35, lock_killer_end(&L::TXT_TUTO_WORLD7_TOM4_30), tap(), nothing(), touch()},
    // The run off the top; what follows waits until the friends are there.
    {36, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {37, narration(&L::TXT_TUTO_WORLD7_TOM4_31), tap_dim_in(), nothing(), touch()},
    {38, quiet(), block_undim(), nothing(), after(500)},
    {39, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD7_TOM4), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world7_tom4::type_world7_tom4(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_TOM4, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
