#include "tutorial/logic/type/world7/type_world7_charlie.h"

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

// Charlie stands where Tom stood, near the top of the end scene.
constexpr shows charlie(const std::int32_t* in_text) { return said_over(in_text, OVER_END_FIGURE); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 33> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {2, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_1), tap(), nothing(), touch()},
    {3, kolu(&L::TXT_TUTO_WORLD7_CHARLIE_2), tap(), nothing(), touch()},
    {4, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_3), tap(), nothing(), touch()},
    {5, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_4), tap(), nothing(), touch()},
    {6, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_5), tap(), nothing(), touch()},
    {7, kolu(&L::TXT_TUTO_WORLD7_CHARLIE_6), tap(), nothing(), touch()},
    {8, lock_killer_end(&L::TXT_TUTO_WORLD7_CHARLIE_7), tap(), nothing(), touch()},
    {9, cook_end(&L::TXT_TUTO_WORLD7_CHARLIE_8), tap(), nothing(), touch()},
    {10, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_9), tap(), nothing(), touch()},
    {11, kolu(&L::TXT_TUTO_WORLD7_CHARLIE_10), tap(), nothing(), touch()},
    {12, narration(&L::TXT_TUTO_WORLD7_CHARLIE_11), tap_dim_in(), nothing(), touch()},
    {13, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_12), tap_undim(), nothing(), touch()},
    {14, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_13), tap(), nothing(), touch()},
    {15, kolu(&L::TXT_TUTO_WORLD7_CHARLIE_14), tap(), nothing(), touch()},
    {16, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_15), tap(), nothing(), touch()},
    {17, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_16), tap(), nothing(), touch()},
    {18, kolu(&L::TXT_TUTO_WORLD7_CHARLIE_17), tap(), nothing(), touch()},
    {19, kolu(&L::TXT_TUTO_WORLD7_CHARLIE_18), tap(), nothing(), touch()},
    {20, cook_end(&L::TXT_TUTO_WORLD7_CHARLIE_19), tap(), nothing(), touch()},
    {21, lock_killer_end(&L::TXT_TUTO_WORLD7_CHARLIE_20), tap(), nothing(), touch()},
    {22, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_21), tap(), nothing(), touch()},
    {23, kolu(&L::TXT_TUTO_WORLD7_CHARLIE_22), tap(), nothing(), touch()},
    {24, kolu(&L::TXT_TUTO_WORLD7_CHARLIE_23), tap(), nothing(), touch()},
    {25, charlie(&L::TXT_TUTO_WORLD7_CHARLIE_24), tap(), nothing(), touch()},
    {26, cook_end(&L::TXT_TUTO_WORLD7_CHARLIE_25), tap(), nothing(), touch()},
    {27, lock_killer_end(&L::TXT_TUTO_WORLD7_CHARLIE_26), tap(), nothing(), touch()},
    {28, quiet(), block(), state(E::STATE_MOVE_CHARLIE), after(1000)},
    // The run off the top; what follows waits until the friends are there.
    {29, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {30, narration(&L::TXT_TUTO_WORLD7_CHARLIE_27), tap_dim_in(), nothing(), touch()},
    {31, quiet(), block_undim(), nothing(), after(500)},
    {32, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD7_CHARLIE), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world7_charlie::type_world7_charlie(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_CHARLIE, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
