#include "tutorial/logic/type/world8/type_world8_witch.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world8 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using H = ::logic::help::help_enum;

// The witch hovers near the top of the end scene.
constexpr shows witch(const std::int32_t* in_text) { return said_over(in_text, OVER_END_FIGURE); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 40> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(500)},
    {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {3, kolu(&L::TXT_TUTO_WORLD8_WITCH_1), tap(), nothing(), touch()},
    {4, witch(&L::TXT_TUTO_WORLD8_WITCH_2), tap(), nothing(), touch()},
    {5, narration(&L::TXT_TUTO_WORLD8_WITCH_3), tap_dim_in(), nothing(), touch()},
    {6, witch(&L::TXT_TUTO_WORLD8_WITCH_4), tap_undim(), nothing(), touch()},
    {7, kolu(&L::TXT_TUTO_WORLD8_WITCH_5), tap(), nothing(), touch()},
    {8, kolu(&L::TXT_TUTO_WORLD8_WITCH_6), tap(), nothing(), touch()},
    {9, witch(&L::TXT_TUTO_WORLD8_WITCH_7), tap(), nothing(), touch()},
    {10, witch(&L::TXT_TUTO_WORLD8_WITCH_8), tap(), nothing(), touch()},
    {11, witch(&L::TXT_TUTO_WORLD8_WITCH_9), tap(), nothing(), touch()},
    {12, witch(&L::TXT_TUTO_WORLD8_WITCH_10), tap(), nothing(), touch()},
    {13, cook_end(&L::TXT_TUTO_WORLD8_WITCH_11), tap(), nothing(), touch()},
    {14, lock_killer_end(&L::TXT_TUTO_WORLD8_WITCH_12), tap(), nothing(), touch()},
    {15, kolu(&L::TXT_TUTO_WORLD8_WITCH_13), tap(), nothing(), touch()},
    {16, witch(&L::TXT_TUTO_WORLD8_WITCH_14), tap(), nothing(), touch()},
    {17, witch(&L::TXT_TUTO_WORLD8_WITCH_15), tap(), nothing(), touch()},
    {18, witch(&L::TXT_TUTO_WORLD8_WITCH_16), tap(), nothing(), touch()},
    {19, witch(&L::TXT_TUTO_WORLD8_WITCH_17), tap(), nothing(), touch()},
    {20, witch(&L::TXT_TUTO_WORLD8_WITCH_18), tap(), nothing(), touch()},
    {21, witch(&L::TXT_TUTO_WORLD8_WITCH_19), tap(), nothing(), touch()},
    {22, kolu(&L::TXT_TUTO_WORLD8_WITCH_20), tap(), nothing(), touch()},
    {23, kolu(&L::TXT_TUTO_WORLD8_WITCH_21), tap(), nothing(), touch()},
    {24, kolu(&L::TXT_TUTO_WORLD8_WITCH_22), tap(), nothing(), touch()},
    {25, witch(&L::TXT_TUTO_WORLD8_WITCH_23), tap(), nothing(), touch()},
    {26, witch(&L::TXT_TUTO_WORLD8_WITCH_24), tap(), nothing(), touch()},
    {27, witch(&L::TXT_TUTO_WORLD8_WITCH_25), tap(), nothing(), touch()},
    {28, cook_end(&L::TXT_TUTO_WORLD8_WITCH_26), tap(), nothing(), touch()},
    {29, kolu(&L::TXT_TUTO_WORLD8_WITCH_27), tap(), nothing(), touch()},
    {30, lock_killer_end(&L::TXT_TUTO_WORLD8_WITCH_28), tap(), nothing(), touch()},
    {31, witch(&L::TXT_TUTO_WORLD8_WITCH_29), tap(), nothing(), touch()},
    {32, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {33, kolu(&L::TXT_TUTO_WORLD8_WITCH_30), tap(), nothing(), touch()},
    {34, cook_end(&L::TXT_TUTO_WORLD8_WITCH_31), tap(), nothing(), touch()},
    {35, lock_killer_end(&L::TXT_TUTO_WORLD8_WITCH_32), tap(), nothing(), touch()},
    // The run off the top; what follows waits until the friends are there.
    {36, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {37, narration(&L::TXT_TUTO_WORLD8_WITCH_33), tap_dim_in(), nothing(), touch()},
    {38, quiet(), block_undim(), nothing(), after(500)},
    {39, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD8_WITCH), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world8_witch::type_world8_witch(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_WITCH, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world8
