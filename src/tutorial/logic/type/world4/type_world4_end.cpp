#include "tutorial/logic/type/world4/type_world4_end.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world4 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Zerizov's picture stands at the top of the end scene, at (350, 300).
constexpr bubble_place OVER_ZERIZOV{90, 40, 340};

constexpr shows zerizov(const std::int32_t* in_text) { return said_over(in_text, OVER_ZERIZOV); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 22> ROWS{{
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, cook_end(&L::TXT_TUTO_WORLD4_END_1), tap(), nothing(), touch()},
    {2, kolu(&L::TXT_TUTO_WORLD4_END_2), tap(), nothing(), touch()},
    {3, lock_killer_end(&L::TXT_TUTO_WORLD4_END_3), tap(), nothing(), touch()},
    // Zerizov comes for his watch.
    {4, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(1500)},
    {5, zerizov(&L::TXT_TUTO_WORLD4_END_4), tap(), nothing(), touch()},
    {6, zerizov(&L::TXT_TUTO_WORLD4_END_5), tap(), nothing(), touch()},
    {7, zerizov(&L::TXT_TUTO_WORLD4_END_6), tap(), nothing(), touch()},
    {8, zerizov(&L::TXT_TUTO_WORLD4_END_7), tap(), nothing(), touch()},
    {9, zerizov(&L::TXT_TUTO_WORLD4_END_8), tap(), nothing(), touch()},
    {10, kolu(&L::TXT_TUTO_WORLD4_END_9), tap(), nothing(), touch()},
    {11, zerizov(&L::TXT_TUTO_WORLD4_END_10), tap(), nothing(), touch()},
    {12, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {13, cook_end(&L::TXT_TUTO_WORLD4_END_11), tap(), nothing(), touch()},
    {14, kolu(&L::TXT_TUTO_WORLD4_END_12), tap(), nothing(), touch()},
    {15, lock_killer_end(&L::TXT_TUTO_WORLD4_END_13), tap(), nothing(), touch()},
    // The run off the top; the friends' arrival goes on.
    {16, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {17, narration(&L::TXT_TUTO_WORLD4_END_14), tap_dim_in(), nothing(), touch()},
    {18, narration(&L::TXT_TUTO_WORLD4_END_15), tap_dim(), nothing(), touch()},
    {19, narration(&L::TXT_TUTO_WORLD4_END_16), tap_dim(), nothing(), touch()},
    {20, quiet(), block_undim(), nothing(), after(500)},
    {21, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD4_END), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world4_end::type_world4_end(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD4_END, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world4
