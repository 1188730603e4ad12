#include "tutorial/logic/type/world7/type_world7_jack.h"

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

// Jack fades in at (480, 450) of the end scene.
constexpr bubble_place OVER_JACK{100, 230, 210};

constexpr shows jack(const std::int32_t* in_text) { return said_over(in_text, OVER_JACK); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 39> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(500)},
    {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {3, kolu(&L::TXT_TUTO_WORLD7_JACK_1), tap(), nothing(), touch()},
    {4, jack(&L::TXT_TUTO_WORLD7_JACK_2), tap(), nothing(), touch()},
    {5, jack(&L::TXT_TUTO_WORLD7_JACK_3), tap(), nothing(), touch()},
    {6, jack(&L::TXT_TUTO_WORLD7_JACK_4), tap(), nothing(), touch()},
    {7, kolu(&L::TXT_TUTO_WORLD7_JACK_5), tap(), nothing(), touch()},
    {8, jack(&L::TXT_TUTO_WORLD7_JACK_6), tap(), nothing(), touch()},
    {9, jack(&L::TXT_TUTO_WORLD7_JACK_7), tap(), nothing(), touch()},
    {10, lock_killer_end(&L::TXT_TUTO_WORLD7_JACK_8), tap(), nothing(), touch()},
    {11, cook_end(&L::TXT_TUTO_WORLD7_JACK_9), tap(), nothing(), touch()},
    {12, kolu(&L::TXT_TUTO_WORLD7_JACK_10), tap(), nothing(), touch()},
    {13, jack(&L::TXT_TUTO_WORLD7_JACK_11), tap(), nothing(), touch()},
    {14, jack(&L::TXT_TUTO_WORLD7_JACK_12), tap(), nothing(), touch()},
    {15, kolu(&L::TXT_TUTO_WORLD7_JACK_13), tap(), nothing(), touch()},
    {16, jack(&L::TXT_TUTO_WORLD7_JACK_14), tap(), nothing(), touch()},
    {17, jack(&L::TXT_TUTO_WORLD7_JACK_15), tap(), nothing(), touch()},
    {18, jack(&L::TXT_TUTO_WORLD7_JACK_16), tap(), nothing(), touch()},
    {19, jack(&L::TXT_TUTO_WORLD7_JACK_17), tap(), nothing(), touch()},
    {20, kolu(&L::TXT_TUTO_WORLD7_JACK_18), tap(), nothing(), touch()},
    {21, cook_end(&L::TXT_TUTO_WORLD7_JACK_19), tap(), nothing(), touch()},
    {22, lock_killer_end(&L::TXT_TUTO_WORLD7_JACK_20), tap(), nothing(), touch()},
    {23, jack(&L::TXT_TUTO_WORLD7_JACK_21), tap(), nothing(), touch()},
    {24, jack(&L::TXT_TUTO_WORLD7_JACK_22), tap(), nothing(), touch()},
    {25, kolu(&L::TXT_TUTO_WORLD7_JACK_23), tap(), nothing(), touch()},
    {26, jack(&L::TXT_TUTO_WORLD7_JACK_24), tap(), nothing(), touch()},
    {27, jack(&L::TXT_TUTO_WORLD7_JACK_25), tap(), nothing(), touch()},
    {28, kolu(&L::TXT_TUTO_WORLD7_JACK_26), tap(), nothing(), touch()},
    {29, kolu(&L::TXT_TUTO_WORLD7_JACK_27), tap(), nothing(), touch()},
    {30, jack(&L::TXT_TUTO_WORLD7_JACK_28), tap(), nothing(), touch()},
    {31, jack(&L::TXT_TUTO_WORLD7_JACK_29), tap(), nothing(), touch()},
    {32, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {33, kolu(&L::TXT_TUTO_WORLD7_JACK_30), tap(), nothing(), touch()},
    {34, cook_end(&L::TXT_TUTO_WORLD7_JACK_31), tap(), nothing(), touch()},
    // The run off the top; the narration follows once they are gone.
    {35, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {36, narration(&L::TXT_TUTO_WORLD7_JACK_32), tap_dim_in(), nothing(), touch()},
    {37, quiet(), block_undim(), nothing(), after(500)},
    {38, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD7_JACK), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world7_jack::type_world7_jack(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_JACK, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
