/*
 * Sets out world 5's arrival as data in the shared story::arrival frame, and table_script plays
 * it. Three narrations open the story, the talk between Torung, the heroine and the cook follows,
 * and two narrations lead to the close. The first spoken line has to be the undimming one, since
 * the narrations before it leave the map dimmed.
 */
#include "tutorial/logic/type/world5/type_world5_start.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world5 {

namespace {

using namespace story::writing;
using self = type_world5_start;

// Where each speaker's bubble stands over the map; Torung's voice comes
// from above.
constexpr auto torung = over({130, 220, 290});
constexpr auto kolu_on_map = under({130, 750, 250});
constexpr auto cook = under({180, 863, 190});

// Counted as in world 4's start, the walk is step 0 and the first narration step 1, so texts 2 to
// 23 fall on the steps of the same number. The waiting row then takes step 24 and moves the rest
// on by one: text 24 is step 25, and the closing narrations, texts 30 and 31, are steps 31 and 32.
// A row added or removed here changes the count that STEP_END must give.
constexpr auto ROWS = story::arrival<self::STEP_END>(
    narration(&L::TXT_TUTO_WORLD5_START_1),
    {
        narrated_on(&L::TXT_TUTO_WORLD5_START_2),
        narrated_on(&L::TXT_TUTO_WORLD5_START_3),
        undimming(torung(&L::TXT_TUTO_WORLD5_START_4)),
        kolu_on_map(&L::TXT_TUTO_WORLD5_START_5),
        torung(&L::TXT_TUTO_WORLD5_START_6),
        torung(&L::TXT_TUTO_WORLD5_START_7),
        kolu_on_map(&L::TXT_TUTO_WORLD5_START_8),
        torung(&L::TXT_TUTO_WORLD5_START_9),
        torung(&L::TXT_TUTO_WORLD5_START_10),
        kolu_on_map(&L::TXT_TUTO_WORLD5_START_11),
        kolu_on_map(&L::TXT_TUTO_WORLD5_START_12),
        kolu_on_map(&L::TXT_TUTO_WORLD5_START_13),
        cook(&L::TXT_TUTO_WORLD5_START_14),
        torung(&L::TXT_TUTO_WORLD5_START_15),
        torung(&L::TXT_TUTO_WORLD5_START_16),
        torung(&L::TXT_TUTO_WORLD5_START_17),
        kolu_on_map(&L::TXT_TUTO_WORLD5_START_18),
        torung(&L::TXT_TUTO_WORLD5_START_19),
        torung(&L::TXT_TUTO_WORLD5_START_20),
        torung(&L::TXT_TUTO_WORLD5_START_21),
        torung(&L::TXT_TUTO_WORLD5_START_22),
        torung(&L::TXT_TUTO_WORLD5_START_23),
        // The whole group startled, for a second; no touch takes it on.
        waiting(E::STATE_KOLU_AND_FRIENDS_QUESTION, 1000),
        kolu_on_map(&L::TXT_TUTO_WORLD5_START_24),
        kolu_on_map(&L::TXT_TUTO_WORLD5_START_25),
        torung(&L::TXT_TUTO_WORLD5_START_26),
        torung(&L::TXT_TUTO_WORLD5_START_27),
        kolu_on_map(&L::TXT_TUTO_WORLD5_START_28),
        cook(&L::TXT_TUTO_WORLD5_START_29),
    },
    {narration(&L::TXT_TUTO_WORLD5_START_30),
     narration(&L::TXT_TUTO_WORLD5_START_31)},
    H::TYPE_STORY_WORLD5_START);

}  // namespace

// ROWS is constant and lives as long as the program, so it outlasts each script built on it and a
// retold story starts from the same rows.
type_world5_start::type_world5_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD5_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world5
