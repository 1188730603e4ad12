/*
 * Plays a short closing story from a compile-time table and, on reaching its result step, also
 * marks a second story told.
 */
#include "tutorial/logic/type/world7/type_world7_end_result.h"

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace story::writing;
using self = type_world7_end_result;

// Three talk rows fill steps 1 to 3, so the run is 4, the single narration 5 and the result 7.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        cook_end(&L::TXT_TUTO_WORLD7_END_RESULT_1),
        kolu(&L::TXT_TUTO_WORLD7_END_RESULT_2),
        lock_killer_end(&L::TXT_TUTO_WORLD7_END_RESULT_3),
    },
    {narration(&L::TXT_TUTO_WORLD7_END_RESULT_4)},
    H::TYPE_STORY_WORLD7_END_RESULT);
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world7_end_result::type_world7_end_result(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_END_RESULT, in_tutorial, STEP_END, ROWS) {}

// The opening before the boss is marked told with the end, just before it.
void type_world7_end_result::on_row(const step_row& in_row, const rt::payload&) {
    // Steps 0 to 6 pass by without effect, so a story left during the narration at 5 does not mark
    // the opening told from here.
    if (STEP_SHOW_RESULT == in_row.step)
        ::logic::help::help_manager::getInstance().push_data(H::TYPE_STORY_WORLD7_END_READY, true, true);
}

}  // namespace tutorial::logic::type::world7
