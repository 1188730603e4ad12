/*
 * Lays out the witch's scene as a compile-time table that table_script plays. The first list holds
 * what happens before the run, the second the narration after it, and story::end_scene adds the
 * opening, the run and the closing steps around them. A row's place in the table is its step
 * number, so the order of the entries is the order of the story.
 */
#include "tutorial/logic/type/world8/type_world8_witch.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world8 {

namespace {

using namespace story::writing;
using self = type_world8_witch;

// The witch hovers near the top of the end scene.
constexpr auto witch = over(OVER_END_FIGURE);

// The opening takes step 0, so the first list fills steps 1 to 35. Texts 1 to 29 stand two steps
// after their own number (text 3, the narration, is step 5), the witch's vanishing is step 32, and
// texts 30 to 32 stand three steps after theirs.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        waiting(E::STATE_APPEAR_GHOST, 500),
        waiting(E::STATE_KOLU_AND_FRIENDS_QUESTION, 1000),
        kolu(&L::TXT_TUTO_WORLD8_WITCH_1),
        witch(&L::TXT_TUTO_WORLD8_WITCH_2),
        narrated(&L::TXT_TUTO_WORLD8_WITCH_3),
        undimming(witch(&L::TXT_TUTO_WORLD8_WITCH_4)),
        kolu(&L::TXT_TUTO_WORLD8_WITCH_5),
        kolu(&L::TXT_TUTO_WORLD8_WITCH_6),
        witch(&L::TXT_TUTO_WORLD8_WITCH_7),
        witch(&L::TXT_TUTO_WORLD8_WITCH_8),
        witch(&L::TXT_TUTO_WORLD8_WITCH_9),
        witch(&L::TXT_TUTO_WORLD8_WITCH_10),
        cook_end(&L::TXT_TUTO_WORLD8_WITCH_11),
        lock_killer_end(&L::TXT_TUTO_WORLD8_WITCH_12),
        kolu(&L::TXT_TUTO_WORLD8_WITCH_13),
        witch(&L::TXT_TUTO_WORLD8_WITCH_14),
        witch(&L::TXT_TUTO_WORLD8_WITCH_15),
        witch(&L::TXT_TUTO_WORLD8_WITCH_16),
        witch(&L::TXT_TUTO_WORLD8_WITCH_17),
        witch(&L::TXT_TUTO_WORLD8_WITCH_18),
        witch(&L::TXT_TUTO_WORLD8_WITCH_19),
        kolu(&L::TXT_TUTO_WORLD8_WITCH_20),
        kolu(&L::TXT_TUTO_WORLD8_WITCH_21),
        kolu(&L::TXT_TUTO_WORLD8_WITCH_22),
        witch(&L::TXT_TUTO_WORLD8_WITCH_23),
        witch(&L::TXT_TUTO_WORLD8_WITCH_24),
        witch(&L::TXT_TUTO_WORLD8_WITCH_25),
        cook_end(&L::TXT_TUTO_WORLD8_WITCH_26),
        kolu(&L::TXT_TUTO_WORLD8_WITCH_27),
        lock_killer_end(&L::TXT_TUTO_WORLD8_WITCH_28),
        witch(&L::TXT_TUTO_WORLD8_WITCH_29),
        waiting(E::STATE_DISAPPEAR_GHOST, 1000),
        kolu(&L::TXT_TUTO_WORLD8_WITCH_30),
        cook_end(&L::TXT_TUTO_WORLD8_WITCH_31),
        lock_killer_end(&L::TXT_TUTO_WORLD8_WITCH_32),
    },
    {narration(&L::TXT_TUTO_WORLD8_WITCH_33)},
    H::TYPE_STORY_WORLD8_WITCH);
// The list's 35 entries put the run at step 36. This check pins that step alone: a line moved
// across the narration or the vanishing leaves it true, so STEP_NARRATION and STEP_WITCH_DISAPPEAR
// have to be adjusted by hand.
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world8_witch::type_world8_witch(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_WITCH, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world8
