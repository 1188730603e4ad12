#include "tutorial/logic/type/world8/type_world8_pumpkin_2.h"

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

// The pumpkin stands near the top of the end scene.
constexpr shows pumpkin(const std::int32_t* in_text) { return said_over(in_text, OVER_END_FIGURE); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 22> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(500)},
    {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {3, kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_1), tap(), nothing(), touch()},
    {4, pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_2), tap(), nothing(), touch()},
    {5, pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_3), tap(), nothing(), touch()},
    {6, kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_4), tap(), nothing(), touch()},
    {7, pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_5), tap(), nothing(), touch()},
    {8, cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN2_6), tap(), nothing(), touch()},
    {9, lock_killer_end(&L::TXT_TUTO_WORLD8_PUMPKIN2_7), tap(), nothing(), touch()},
    {10, pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_8), tap(), nothing(), touch()},
    {11, kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_9), tap(), nothing(), touch()},
    {12, quiet(), block(), state(E::STATE_CARD_SHOP_FROG_QUESTION), after(1000)},
    {13, pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_10), tap(), nothing(), touch()},
    {14, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {15, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {16, kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_11), tap(), nothing(), touch()},
    {17, cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN2_12), tap(), nothing(), touch()},
    {18, kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_13), tap(), nothing(), touch()},
    {19, lock_killer_end(&L::TXT_TUTO_WORLD8_PUMPKIN2_14), tap(), nothing(), touch()},
    // The run off the top; the result follows once the friends are there.
    {20, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {21, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD8_PUMPKIN2), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world8_pumpkin_2::type_world8_pumpkin_2(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_PUMPKIN2, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world8
