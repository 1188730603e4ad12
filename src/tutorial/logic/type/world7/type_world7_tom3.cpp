/*
 * Plays one story from a compile-time table completed by end_scene. The talk is built like that of
 * type_world7_tom2, with one more line after the fade and a longer close.
 */
#include "tutorial/logic/type/world7/type_world7_tom3.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace story::writing;
using self = type_world7_tom3;

// Tom stands near the top of the end scene.
constexpr auto tom = over(OVER_END_FIGURE);

// Nine talk rows fill steps 1 to 9, so the run is 10. The three narrations take 11 to 13 and the
// result comes at 15; one narration fewer would leave STEP_RUN alone but bring STEP_SHOW_RESULT
// and STEP_END down by one.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        tom(&L::TXT_TUTO_WORLD7_TOM3_1),
        kolu(&L::TXT_TUTO_WORLD7_TOM3_2),
        narrated(&L::TXT_TUTO_WORLD7_TOM3_3),
        undimming(tom(&L::TXT_TUTO_WORLD7_TOM3_4)),
        waiting(E::STATE_DISAPPEAR_GHOST, 1000),
        narrated(&L::TXT_TUTO_WORLD7_TOM3_5),
        undimming(lock_killer_end(&L::TXT_TUTO_WORLD7_TOM3_6)),
        kolu(&L::TXT_TUTO_WORLD7_TOM3_7),
        cook_end(&L::TXT_TUTO_WORLD7_TOM3_8),
    },
    {narration(&L::TXT_TUTO_WORLD7_TOM3_9),
     narration(&L::TXT_TUTO_WORLD7_TOM3_10),
     narration(&L::TXT_TUTO_WORLD7_TOM3_11)},
    H::TYPE_STORY_WORLD7_TOM3);
// Only the talk's length moves this row, so a wrong count of narrations does not show here.
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world7_tom3::type_world7_tom3(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_TOM3, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
