/*
 * Plays one story from a compile-time table completed by end_scene. There is no appear row, since
 * the visitor stands in the scene from the start, but there is a row that fades him out.
 */
#include "tutorial/logic/type/world7/type_world7_tom2.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace story::writing;
using self = type_world7_tom2;

// Tom stands near the top of the end scene.
constexpr auto tom = over(OVER_END_FIGURE);

// The eight talk rows are steps 1 to 8, with the fade at 5 and the run at 9. Both narrated rows
// are followed at once by an undimming line, whoever speaks it, so a line put between them would
// have to take over the undimming.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        tom(&L::TXT_TUTO_WORLD7_TOM2_1),
        kolu(&L::TXT_TUTO_WORLD7_TOM2_2),
        narrated(&L::TXT_TUTO_WORLD7_TOM2_3),
        undimming(tom(&L::TXT_TUTO_WORLD7_TOM2_4)),
        waiting(E::STATE_DISAPPEAR_GHOST, 1000),
        narrated(&L::TXT_TUTO_WORLD7_TOM2_5),
        undimming(cook_end(&L::TXT_TUTO_WORLD7_TOM2_6)),
        kolu(&L::TXT_TUTO_WORLD7_TOM2_7),
    },
    {narration(&L::TXT_TUTO_WORLD7_TOM2_8)},
    H::TYPE_STORY_WORLD7_TOM2);
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world7_tom2::type_world7_tom2(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_TOM2, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
