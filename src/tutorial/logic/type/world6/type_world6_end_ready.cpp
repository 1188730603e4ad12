#include "tutorial/logic/type/world6/type_world6_end_ready.h"

#include <array>

#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::world6 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 3> ROWS{{
    // The walk in from below calls on.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, kolu(&L::TXT_TUTO_WORLD6_END_READY_1), tap(), nothing(), touch()},
    {2, quiet(), no_mask(), state(E::STATE_START_RUN), ends()},
}};

}  // namespace

type_world6_end_ready::type_world6_end_ready(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD6_END_READY, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world6
