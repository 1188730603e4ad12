/*
 * Plays the longest of the four visits from a compile-time table completed by end_scene. Lines
 * alternate with rows that raise a state and wait, and those states drive what happens in the
 * scene, so their place among the lines is part of the story. The header names the steps of
 * several such rows, and those constants have to move with them.
 */
#include "tutorial/logic/type/world7/type_world7_tom4.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace story::writing;
using self = type_world7_tom4;

// Tom stands near the top of the end scene.
constexpr auto tom = over(OVER_END_FIGURE);

// Five lines come first, then the warming at 6 and the friends' wonder at 7. Fourteen lines fill 8
// to 21, the compass moves at 22 and is hidden at 23, three lines follow, and the fade is 27. The
// last eight lines, 28 to 35, belong to the heroine and the companions, as Tom is gone by then.
// The run is 36.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        tom(&L::TXT_TUTO_WORLD7_TOM4_1),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_2),
        tom(&L::TXT_TUTO_WORLD7_TOM4_3),
        tom(&L::TXT_TUTO_WORLD7_TOM4_4),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_5),
        waiting(E::STATE_TOM_WARM, 500),
        waiting(E::STATE_KOLU_AND_FRIENDS_QUESTION, 1000),
        tom(&L::TXT_TUTO_WORLD7_TOM4_6),
        tom(&L::TXT_TUTO_WORLD7_TOM4_7),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_8),
        tom(&L::TXT_TUTO_WORLD7_TOM4_9),
        tom(&L::TXT_TUTO_WORLD7_TOM4_10),
        cook_end(&L::TXT_TUTO_WORLD7_TOM4_11),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_12),
        tom(&L::TXT_TUTO_WORLD7_TOM4_13),
        tom(&L::TXT_TUTO_WORLD7_TOM4_14),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_15),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_16),
        tom(&L::TXT_TUTO_WORLD7_TOM4_17),
        tom(&L::TXT_TUTO_WORLD7_TOM4_18),
        tom(&L::TXT_TUTO_WORLD7_TOM4_19),
        waiting(E::STATE_MOVE_COMPASS, 1500),
        waiting(E::STATE_HIDE_COMPASS, 1000),
        narrated(&L::TXT_TUTO_WORLD7_TOM4_20),
        undimming(kolu(&L::TXT_TUTO_WORLD7_TOM4_21)),
        tom(&L::TXT_TUTO_WORLD7_TOM4_22),
        waiting(E::STATE_DISAPPEAR_GHOST, 1000),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_23),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_24),
        cook_end(&L::TXT_TUTO_WORLD7_TOM4_25),
        lock_killer_end(&L::TXT_TUTO_WORLD7_TOM4_26),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_27),
        cook_end(&L::TXT_TUTO_WORLD7_TOM4_28),
        kolu(&L::TXT_TUTO_WORLD7_TOM4_29),
        lock_killer_end(&L::TXT_TUTO_WORLD7_TOM4_30),
    },
    {narration(&L::TXT_TUTO_WORLD7_TOM4_31)},
    H::TYPE_STORY_WORLD7_TOM4);
// A row added to the talk moves this one to 37, and STEP_RUN has to follow.
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world7_tom4::type_world7_tom4(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_TOM4, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
