/*
 * Plays the arrival story of a world from a compile-time table that story::arrival builds out of
 * an opening narration, a talk and closing narrations. It has no code of its own at run time
 * beyond handing that table to table_script.
 */
#include "tutorial/logic/type/world7/type_world7_start.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace story::writing;
using self = type_world7_start;

constexpr std::int32_t WORLD_7 = 7;
// The map holds the heroine at its middle and the companions one on each
// side above her.
constexpr auto kolu_map = under({130, 750, 250});
// The companions' numbers differ from those in world 6's start story, while the heroine's are the
// same, so these are set for each map.
constexpr auto cook_map = over({100, 350, 130});
constexpr auto lock_killer_map = over({140, 350, 350});

// The walk is step 0 and the first narration step 1, so the seven talk rows are 2 to 8 and the
// closing narrations 9 and 10. Another talk row moves STEP_NARRATION3 and each later constant up
// by one.
constexpr auto ROWS = story::arrival<self::STEP_END>(
    narration(&L::TXT_TUTO_WORLD7_START_1),
    {
        narrated_on(&L::TXT_TUTO_WORLD7_START_2),
        cook_map(&L::TXT_TUTO_WORLD7_START_3),
        lock_killer_map(&L::TXT_TUTO_WORLD7_START_4),
        kolu_map(&L::TXT_TUTO_WORLD7_START_5),
        kolu_map(&L::TXT_TUTO_WORLD7_START_6),
        cook_map(&L::TXT_TUTO_WORLD7_START_7),
        lock_killer_map(&L::TXT_TUTO_WORLD7_START_8),
    },
    {narration(&L::TXT_TUTO_WORLD7_START_9),
     with_world_name(narration(&L::TXT_TUTO_WORLD7_START_10), WORLD_7)},
    H::TYPE_STORY_WORLD7_START);

}  // namespace

type_world7_start::type_world7_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
