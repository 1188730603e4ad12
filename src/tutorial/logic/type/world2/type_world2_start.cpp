/*
 * Tells a world's opening story on the map, with its rows put together at compile time by
 * story::arrival instead of being numbered by hand.
 */
#include "tutorial/logic/type/world2/type_world2_start.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world2 {

namespace {

using namespace story::writing;
using self = type_world2_start;

// Names the world on both the opening narration and the first closing one.
constexpr std::int32_t WORLD_2 = 2;
// The map holds the heroine at its middle, by world 2's first stage; the
// ghost comes to rest above her on her right, the friends just below her.
constexpr auto kolu_map = under({150, 600, 290});
constexpr auto cook_map = under({150, 910, 310});
constexpr auto ghost = over({200, 230, 297});

// The parts are an opening line, twelve middle entries, two closing narrations and the story's
// help type. Entries carry no step number, so their order is the order of the telling: the ghost's
// appearance, with touches blocked for after(2000), must stay ahead of its first line.
constexpr auto ROWS = story::arrival<self::STEP_END>(
    with_world_name(narration(&L::TXT_TUTO_WORLD2_START_1), WORLD_2),
    {
        {quiet(), block_undim(), state(E::STATE_APPEAR_GHOST), after(2000)},
        ghost(&L::TXT_TUTO_WORLD2_START_2),
        kolu_map(&L::TXT_TUTO_WORLD2_START_3),
        kolu_map(&L::TXT_TUTO_WORLD2_START_4),
        cook_map(&L::TXT_TUTO_WORLD2_START_5),
        kolu_map(&L::TXT_TUTO_WORLD2_START_6),
        kolu_map(&L::TXT_TUTO_WORLD2_START_7),
        ghost(&L::TXT_TUTO_WORLD2_START_8),
        kolu_map(&L::TXT_TUTO_WORLD2_START_9),
        ghost(&L::TXT_TUTO_WORLD2_START_10),
        ghost(&L::TXT_TUTO_WORLD2_START_11),
        kolu_map(&L::TXT_TUTO_WORLD2_START_12),
    },
    {with_world_name(narration(&L::TXT_TUTO_WORLD2_START_13), WORLD_2),
     narration(&L::TXT_TUTO_WORLD2_START_14)},
    H::TYPE_STORY_WORLD2_START);

}  // namespace

// Passes the same STEP_END that sized the arrival above, so the two cannot drift apart.
type_world2_start::type_world2_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD2_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world2
