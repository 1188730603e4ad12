/*
 * Lays out world 3's opening as a table of 28 rows, fixed at compile time, and hands it to
 * table_script, which plays it. Spoken lines wait for a touch, while the walks and the bridge
 * raise a state and wait on that instead. The bubble places therefore have to match where those
 * states have left each speaker.
 */
#include "tutorial/logic/type/world3/type_world3_start.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world3 {

namespace {

using namespace story::writing;
using self = type_world3_start;

// Goes only to step 24, the first of the two closing narrations; step 25 is a plain one.
constexpr std::int32_t WORLD_3 = 3;

// Where each speaker's bubble stands over the map.
constexpr auto zizi = over({120, 193, 200});
constexpr auto kolu_on_map = under({140, 763, 180});
// Steps 11 and 12 fall between Zizi's walk at 10 and her exit at 13, when she has left the spot
// that the earlier place points at.
constexpr auto zizi_with_box = under({140, 253, 180});
constexpr auto cook = under({140, 850, 180});
constexpr auto lock_killer = under({140, 980, 180});

// Rows are numbered by position: the opening is 0, the talk's 23 entries are 1 to 23, the
// narrations 24 and 25, the clearing 26 and the start info 27. An entry added or removed shifts
// each row after it, so the header's step constants and STEP_END must move along.
constexpr auto ROWS = table<self::STEP_END>{}
    // She is at the gate already, with the gold box, and Zizi is waiting.
    .then(placed_on_map(hiding_msg(narration(&L::TXT_TUTO_WORLD3_START_1))))
    .talk({
        undimming(zizi(&L::TXT_TUTO_WORLD3_START_2)),
        zizi(&L::TXT_TUTO_WORLD3_START_3),
        kolu_on_map(&L::TXT_TUTO_WORLD3_START_4),
        kolu_on_map(&L::TXT_TUTO_WORLD3_START_5),
        kolu_on_map(&L::TXT_TUTO_WORLD3_START_6),
        zizi(&L::TXT_TUTO_WORLD3_START_7),
        kolu_on_map(&L::TXT_TUTO_WORLD3_START_8),
        zizi(&L::TXT_TUTO_WORLD3_START_9),
        // The group looks away; Zizi takes the box, jumps off and runs.
        {kolu_on_map(&L::TXT_TUTO_WORLD3_START_10), tap(), state(E::STATE_WORLD3_START_KOLU_SHOW_BACK), touch()},
        {quiet(), block(), state(E::STATE_WORLD3_START_ZIZI_WALK), by_state()},
        zizi_with_box(&L::TXT_TUTO_WORLD3_START_11),
        zizi_with_box(&L::TXT_TUTO_WORLD3_START_12),
        {quiet(), block(), state(E::STATE_WORLD3_START_ZIZI_WALK_OUT), by_state()},
        kolu_on_map(&L::TXT_TUTO_WORLD3_START_13),
        kolu_on_map(&L::TXT_TUTO_WORLD3_START_14),
        cook(&L::TXT_TUTO_WORLD3_START_15),
        cook(&L::TXT_TUTO_WORLD3_START_16),
        kolu_on_map(&L::TXT_TUTO_WORLD3_START_17),
        // The bridge, and the walk to the first stage.
        {quiet(), block(), state(E::STATE_WORLD3_START_USE_BRIDGE), by_state()},
        kolu_on_map(&L::TXT_TUTO_WORLD3_START_18),
        cook(&L::TXT_TUTO_WORLD3_START_19),
        lock_killer(&L::TXT_TUTO_WORLD3_START_20),
        {quiet(), block(), state(E::STATE_WORLD3_START_KOLU_WALK), by_state()},
    })
    .narrations({with_world_name(narration(&L::TXT_TUTO_WORLD3_START_21), WORLD_3),
                 narration(&L::TXT_TUTO_WORLD3_START_22)})
    .then(clearing())
    .then(start_info(H::TYPE_STORY_WORLD3_START))
    .rows();

}  // namespace

type_world3_start::type_world3_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD3_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world3
