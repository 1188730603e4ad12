#include "tutorial/logic/type/world7/type_world7_end_result.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using H = ::logic::help::help_enum;

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 8> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, cook_end(&L::TXT_TUTO_WORLD7_END_RESULT_1), tap(), nothing(), touch()},
    {2, kolu(&L::TXT_TUTO_WORLD7_END_RESULT_2), tap(), nothing(), touch()},
    {3, lock_killer_end(&L::TXT_TUTO_WORLD7_END_RESULT_3), tap(), nothing(), touch()},
    // The run off the top; the narration follows once they are gone.
    {4, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {5, narration(&L::TXT_TUTO_WORLD7_END_RESULT_4), tap_dim_in(), nothing(), touch()},
    {6, quiet(), block_undim(), nothing(), after(500)},
    {7, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD7_END_RESULT), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world7_end_result::type_world7_end_result(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_END_RESULT, in_tutorial, STEP_END, ROWS) {}

// The opening before the boss is marked told with the end, just before it.
void type_world7_end_result::on_row(const step_row& in_row, const rt::payload&) {
    if (STEP_SHOW_RESULT == in_row.step)
        ::logic::help::help_manager::getInstance().push_data(H::TYPE_STORY_WORLD7_END_READY, true, true);
}

}  // namespace tutorial::logic::type::world7
