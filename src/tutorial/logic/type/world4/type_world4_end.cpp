/*
 * Fills the shared story::end_scene frame with world 4's talk, closing narrations and help flag,
 * and leaves table_script to play the rows. Zerizov's lines must stay between the two waiting
 * rows, which bring him in and take him away.
 */
#include "tutorial/logic/type/world4/type_world4_end.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world4 {

namespace {

using namespace story::writing;
using self = type_world4_end;

// Zerizov's picture stands at the top of the end scene, at (350, 300).
constexpr auto zerizov = over({90, 40, 340});

// The 15 talk entries are steps 1 to 15 and the narrations 17 to 19; the frame itself supplies the
// other four of the 22 rows.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        cook_end(&L::TXT_TUTO_WORLD4_END_1),
        kolu(&L::TXT_TUTO_WORLD4_END_2),
        lock_killer_end(&L::TXT_TUTO_WORLD4_END_3),
        // Zerizov comes for his watch.
        waiting(E::STATE_APPEAR_GHOST, 1500),
        zerizov(&L::TXT_TUTO_WORLD4_END_4),
        zerizov(&L::TXT_TUTO_WORLD4_END_5),
        zerizov(&L::TXT_TUTO_WORLD4_END_6),
        zerizov(&L::TXT_TUTO_WORLD4_END_7),
        zerizov(&L::TXT_TUTO_WORLD4_END_8),
        kolu(&L::TXT_TUTO_WORLD4_END_9),
        zerizov(&L::TXT_TUTO_WORLD4_END_10),
        waiting(E::STATE_DISAPPEAR_GHOST, 1000),
        cook_end(&L::TXT_TUTO_WORLD4_END_11),
        kolu(&L::TXT_TUTO_WORLD4_END_12),
        lock_killer_end(&L::TXT_TUTO_WORLD4_END_13),
    },
    {narration(&L::TXT_TUTO_WORLD4_END_14),
     narration(&L::TXT_TUTO_WORLD4_END_15),
     narration(&L::TXT_TUTO_WORLD4_END_16)},
    H::TYPE_STORY_WORLD4_END);
// One opening row and 15 talk entries put the run at step 16. A talk entry added without moving
// STEP_RUN stops the build here; a change among the later narrations does not.
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world4_end::type_world4_end(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD4_END, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world4
