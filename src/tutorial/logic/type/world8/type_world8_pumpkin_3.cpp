#include "tutorial/logic/type/world8/type_world8_pumpkin_3.h"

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
const std::array<step_row, 20> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(500)},
    {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {3, kolu(&L::TXT_TUTO_WORLD8_PUMPKIN3_1), tap(), nothing(), touch()},
    {4, pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN3_2), tap(), nothing(), touch()},
    {5, pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN3_3), tap(), nothing(), touch()},
    {6, kolu(&L::TXT_TUTO_WORLD8_PUMPKIN3_4), tap(), nothing(), touch()},
    {7, cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_5), tap(), nothing(), touch()},
    {8, lock_killer_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_6), tap(), nothing(), touch()},
    {9, quiet(), block(), state(E::STATE_CARD_SHOP_FROG_QUESTION), after(1000)},
    {10, pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN3_7), tap(), nothing(), touch()},
    {11, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {12, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {13, kolu(&L::TXT_TUTO_WORLD8_PUMPKIN3_8), tap(), nothing(), touch()},
    {14, kolu(&L::TXT_TUTO_WORLD8_PUMPKIN3_9), tap(), nothing(), touch()},
    {15, cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_10), tap(), nothing(), touch()},
    {16, cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_11), tap(), nothing(), touch()},
    {17, lock_killer_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_12), tap(), nothing(), touch()},
    // The run off the top; the result follows once the friends are there.
    {18, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {19, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD8_PUMPKIN3), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world8_pumpkin_3::type_world8_pumpkin_3(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_PUMPKIN3, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world8
