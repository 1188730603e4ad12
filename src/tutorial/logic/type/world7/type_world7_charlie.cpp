/*
 * Plays one story from a table of rows fixed at compile time. The talk is listed here, and
 * end_scene puts its own opening, run and result rows around it. The constructor hands the table
 * to table_script and no hook is overridden, so the whole story lies in the rows, and the step
 * constants in the header have to follow their order.
 */
#include "tutorial/logic/type/world7/type_world7_charlie.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace story::writing;
using self = type_world7_charlie;

// Charlie stands where Tom stood, near the top of the end scene.
constexpr auto charlie = over(OVER_END_FIGURE);

// Step 0 belongs to end_scene, so the 28 talk rows (a wait, 26 lines, a wait) fill steps 1 to 28.
// The last is STEP_CHARLIE_MOVE and the run comes at 29. The narrated row is followed at once by
// an undimming one; move the two together.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        waiting(E::STATE_KOLU_AND_FRIENDS_QUESTION, 1000),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_1),
        kolu(&L::TXT_TUTO_WORLD7_CHARLIE_2),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_3),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_4),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_5),
        kolu(&L::TXT_TUTO_WORLD7_CHARLIE_6),
        lock_killer_end(&L::TXT_TUTO_WORLD7_CHARLIE_7),
        cook_end(&L::TXT_TUTO_WORLD7_CHARLIE_8),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_9),
        kolu(&L::TXT_TUTO_WORLD7_CHARLIE_10),
        narrated(&L::TXT_TUTO_WORLD7_CHARLIE_11),
        undimming(charlie(&L::TXT_TUTO_WORLD7_CHARLIE_12)),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_13),
        kolu(&L::TXT_TUTO_WORLD7_CHARLIE_14),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_15),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_16),
        kolu(&L::TXT_TUTO_WORLD7_CHARLIE_17),
        kolu(&L::TXT_TUTO_WORLD7_CHARLIE_18),
        cook_end(&L::TXT_TUTO_WORLD7_CHARLIE_19),
        lock_killer_end(&L::TXT_TUTO_WORLD7_CHARLIE_20),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_21),
        kolu(&L::TXT_TUTO_WORLD7_CHARLIE_22),
        kolu(&L::TXT_TUTO_WORLD7_CHARLIE_23),
        charlie(&L::TXT_TUTO_WORLD7_CHARLIE_24),
        cook_end(&L::TXT_TUTO_WORLD7_CHARLIE_25),
        lock_killer_end(&L::TXT_TUTO_WORLD7_CHARLIE_26),
        waiting(E::STATE_MOVE_CHARLIE, 1000),
    },
    {narration(&L::TXT_TUTO_WORLD7_CHARLIE_27)},
    H::TYPE_STORY_WORLD7_CHARLIE);
// With one talk row more and the old constants, row 29 would raise STATE_MOVE_CHARLIE and this
// would fail.
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world7_charlie::type_world7_charlie(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_CHARLIE, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
