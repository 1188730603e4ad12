#include "tutorial/logic/type/world6/type_world6_start.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world6 {

namespace {

using namespace story::writing;
using self = type_world6_start;

constexpr std::int32_t WORLD_6 = 6;
// The map holds the heroine at its middle and the companions one on each
// side above her.
constexpr auto kolu_map = under({130, 750, 250});
constexpr auto cook_map = over({130, 240, 190});
constexpr auto lock_killer_map = over({180, 230, 290});

// Step 0 also leaves for the prologue screen, whose last picture (or its
// skip) brings the map back.
constexpr auto ROWS = table<self::STEP_END>{}
    // Marked told before the pictures: a story left in the middle is not
    // told again.
    .then({hiding_msg(quiet()), no_mask(), raises{.help = ::logic::help::to_number(H::TYPE_STORY_WORLD6_START)}, by_screen()})
    // The map calls on once it shows again.
    .then({quiet(), no_mask(), nothing(), by_screen()})
    .then(placed_on_map(narration(&L::TXT_TUTO_WORLD6_START_1)))
    .talk({
        undimming(kolu_map(&L::TXT_TUTO_WORLD6_START_2)),
        cook_map(&L::TXT_TUTO_WORLD6_START_3),
        cook_map(&L::TXT_TUTO_WORLD6_START_4),
        lock_killer_map(&L::TXT_TUTO_WORLD6_START_5),
        kolu_map(&L::TXT_TUTO_WORLD6_START_6),
        kolu_map(&L::TXT_TUTO_WORLD6_START_7),
        cook_map(&L::TXT_TUTO_WORLD6_START_8),
        lock_killer_map(&L::TXT_TUTO_WORLD6_START_9),
        kolu_map(&L::TXT_TUTO_WORLD6_START_10),
        narrated_on(with_world_name(narration(&L::TXT_TUTO_WORLD6_START_11), WORLD_6)),
    })
    .then(clearing())
    .then(closing(state(E::STATE_SHOW_START_INFO)))
    .rows();

}  // namespace

type_world6_start::type_world6_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD6_START, in_tutorial, STEP_END, ROWS) {}

void type_world6_start::on_row(const step_row& in_row, const rt::payload&) {
    if (STEP_SHOW_CARTOON != in_row.step) return;
    common_lib::stage::stage_manager::getInstance()->change_stage(common_lib::stage::stage_enum::ID_PROLOGUE);
}

}  // namespace tutorial::logic::type::world6
