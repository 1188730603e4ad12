#include "tutorial/logic/type/world8/type_world8_start.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world8 {

namespace {

using namespace story::writing;
using self = type_world8_start;

// World 8's first stage lies near the map's right edge: the cook stands
// below and right of the heroine, the lock killer below and left of her
// (the right would be off the screen). Her bubble stands above her, theirs
// hang below them.
constexpr auto kolu_map = over({200, 190, 317});
constexpr auto cook_map = under({244, 860, 452});
constexpr auto lock_killer_map = under({100, 840, 245});

constexpr auto ROWS = story::arrival<self::STEP_END>(
    narration(&L::TXT_TUTO_WORLD8_START_1),
    {
        narrated_on(&L::TXT_TUTO_WORLD8_START_2),
        kolu_map(&L::TXT_TUTO_WORLD8_START_3),
        cook_map(&L::TXT_TUTO_WORLD8_START_4),
        lock_killer_map(&L::TXT_TUTO_WORLD8_START_5),
    },
    {narration(&L::TXT_TUTO_WORLD8_START_6)},
    H::TYPE_STORY_WORLD8_START);

}  // namespace

type_world8_start::type_world8_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world8
