/*
 * Plays one story from a table of rows fixed at compile time, with end_scene adding the rows
 * before and after the listed talk. The figure who speaks most is there only between an appear row
 * and a disappear row, so his lines have to stay between those two. table_script receives the
 * finished table and runs it by step number.
 */
#include "tutorial/logic/type/world7/type_world7_jack.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace story::writing;
using self = type_world7_jack;

// Jack fades in at (480, 450) of the end scene.
constexpr auto jack = over({100, 230, 210});

// The talk takes steps 1 to 34: two waits, 29 lines, the fade at 2 + 29 + 1 = 32
// (STEP_JACK_DISAPPEAR), then two lines from the companions' side. The run follows at 35 and the
// narration at 36. A line put in before the fade moves STEP_JACK_DISAPPEAR and each later constant
// up by one.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        waiting(E::STATE_APPEAR_GHOST, 500),
        waiting(E::STATE_KOLU_AND_FRIENDS_QUESTION, 1000),
        kolu(&L::TXT_TUTO_WORLD7_JACK_1),
        jack(&L::TXT_TUTO_WORLD7_JACK_2),
        jack(&L::TXT_TUTO_WORLD7_JACK_3),
        jack(&L::TXT_TUTO_WORLD7_JACK_4),
        kolu(&L::TXT_TUTO_WORLD7_JACK_5),
        jack(&L::TXT_TUTO_WORLD7_JACK_6),
        jack(&L::TXT_TUTO_WORLD7_JACK_7),
        lock_killer_end(&L::TXT_TUTO_WORLD7_JACK_8),
        cook_end(&L::TXT_TUTO_WORLD7_JACK_9),
        kolu(&L::TXT_TUTO_WORLD7_JACK_10),
        jack(&L::TXT_TUTO_WORLD7_JACK_11),
        jack(&L::TXT_TUTO_WORLD7_JACK_12),
        kolu(&L::TXT_TUTO_WORLD7_JACK_13),
        jack(&L::TXT_TUTO_WORLD7_JACK_14),
        jack(&L::TXT_TUTO_WORLD7_JACK_15),
        jack(&L::TXT_TUTO_WORLD7_JACK_16),
        jack(&L::TXT_TUTO_WORLD7_JACK_17),
        kolu(&L::TXT_TUTO_WORLD7_JACK_18),
        cook_end(&L::TXT_TUTO_WORLD7_JACK_19),
        lock_killer_end(&L::TXT_TUTO_WORLD7_JACK_20),
        jack(&L::TXT_TUTO_WORLD7_JACK_21),
        jack(&L::TXT_TUTO_WORLD7_JACK_22),
        kolu(&L::TXT_TUTO_WORLD7_JACK_23),
        jack(&L::TXT_TUTO_WORLD7_JACK_24),
        jack(&L::TXT_TUTO_WORLD7_JACK_25),
        kolu(&L::TXT_TUTO_WORLD7_JACK_26),
        kolu(&L::TXT_TUTO_WORLD7_JACK_27),
        jack(&L::TXT_TUTO_WORLD7_JACK_28),
        jack(&L::TXT_TUTO_WORLD7_JACK_29),
        waiting(E::STATE_DISAPPEAR_GHOST, 1000),
        kolu(&L::TXT_TUTO_WORLD7_JACK_30),
        cook_end(&L::TXT_TUTO_WORLD7_JACK_31),
    },
    {narration(&L::TXT_TUTO_WORLD7_JACK_32)},
    H::TYPE_STORY_WORLD7_JACK);
// This checks the run row alone; STEP_JACK_APPEAR and STEP_JACK_DISAPPEAR have to be kept right by
// hand.
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

// ROWS has static storage, so it outlives each script built on it.
type_world7_jack::type_world7_jack(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_JACK, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
