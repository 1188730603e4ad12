/*
 * Plays one story from a compile-time table that end_scene completes around the listed talk. The
 * visitor appears and fades early, and more than half of the talk comes after he has gone.
 */
#include "tutorial/logic/type/world7/type_world7_tom1.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace story::writing;
using self = type_world7_tom1;

// Tom stands near the top of the end scene.
constexpr auto tom = over(OVER_END_FIGURE);

// Two waits and five lines fill steps 1 to 7, the fade is 8 and nine more lines run to 17, which
// puts the run at 18. Tom's lines, at 4 and 7, have to stay before the fade.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        waiting(E::STATE_APPEAR_GHOST, 500),
        waiting(E::STATE_KOLU_AND_FRIENDS_QUESTION, 1000),
        kolu(&L::TXT_TUTO_WORLD7_TOM1_1),
        tom(&L::TXT_TUTO_WORLD7_TOM1_2),
        cook_end(&L::TXT_TUTO_WORLD7_TOM1_3),
        kolu(&L::TXT_TUTO_WORLD7_TOM1_4),
        tom(&L::TXT_TUTO_WORLD7_TOM1_5),
        waiting(E::STATE_DISAPPEAR_GHOST, 1000),
        cook_end(&L::TXT_TUTO_WORLD7_TOM1_6),
        kolu(&L::TXT_TUTO_WORLD7_TOM1_7),
        cook_end(&L::TXT_TUTO_WORLD7_TOM1_8),
        lock_killer_end(&L::TXT_TUTO_WORLD7_TOM1_9),
        kolu(&L::TXT_TUTO_WORLD7_TOM1_10),
        kolu(&L::TXT_TUTO_WORLD7_TOM1_11),
        cook_end(&L::TXT_TUTO_WORLD7_TOM1_12),
        kolu(&L::TXT_TUTO_WORLD7_TOM1_13),
        kolu(&L::TXT_TUTO_WORLD7_TOM1_14),
    },
    {narration(&L::TXT_TUTO_WORLD7_TOM1_15)},
    H::TYPE_STORY_WORLD7_TOM1);
// A talk row added or dropped without moving STEP_RUN would put another row at 18 and break this.
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world7_tom1::type_world7_tom1(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_TOM1, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
