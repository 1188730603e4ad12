#include "tutorial/logic/type/intro/type_intro.h"

#include <array>

#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::intro {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Step | Shows | Mask | Raises | Advances by. Her line (step 3) is said by
// the script itself, over her map figure.
const std::array<step_row, 5> ROWS{{
    // Black at once, and the story told over it.
    {0, hiding_msg(narration(&L::TXT_TUTO_INTRO_1)), tap(1), nothing(), touch()},
    {1, narration(&L::TXT_TUTO_INTRO_2), tap(1), nothing(), touch()},
    // The black lifts to a shade while she walks up to the first stage.
    {2, quiet(), block(0.5, 1, 2.5), state(E::STATE_INTRO_KOLU_MOVE), after(2500)},
    {3, quiet(), tap(0.01, 0.5, 2), nothing(), touch()},
    // Seen from here on; the first stage's start information opens.
    {4, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_INTRO), E::STATE_SHOW_START_INFO),
     ends()},
}};

}  // namespace

type_intro::type_intro(ui::tutorial& in_tutorial) : table_script(tutorial_enum::TYPE_INTRO, in_tutorial, STEP_END, ROWS) {}

bool type_intro::say_kolu(const std::string& in_text) {
    return say_down(in_text, KOLU_BUBBLE_X, ::logic::enums::HEIGHT - KOLU_BUBBLE_Y_ABOVE_FOOT, KOLU_POINTER_X);
}

void type_intro::on_row(const step_row& in_row, const rt::payload&) {
    if (STEP_KOLU_SAY == in_row.step) say_kolu(::logic::lang::text_of(L::TXT_TUTO_INTRO_3));
}

}  // namespace tutorial::logic::type::intro
