#include "tutorial/logic/type/world6/type_world6_start.h"

#include <array>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world6 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

constexpr std::int32_t WORLD_6 = 6;
// The map holds the heroine at its middle and the companions one on each
// side above her.
constexpr bubble_place UNDER_KOLU{130, 750, 250};
constexpr bubble_place OVER_COOK{130, 240, 190};
constexpr bubble_place OVER_LOCK_KILLER{180, 230, 290};

constexpr shows kolu_map(const std::int32_t* in_text) { return said_under(in_text, UNDER_KOLU); }
constexpr shows cook_map(const std::int32_t* in_text) { return said_over(in_text, OVER_COOK); }
constexpr shows lock_killer_map(const std::int32_t* in_text) { return said_over(in_text, OVER_LOCK_KILLER); }

// Step | Shows | Mask | Raises | Advances by. Step 0 also leaves for the
// prologue screen, whose last picture (or its skip) brings the map back.
const std::array<step_row, 15> ROWS{{
    // Marked told before the pictures: a story left in the middle is not
    // told again.
    {0, hiding_msg(quiet()), no_mask(),
     raises{.help = ::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD6_START)}, by_screen()},
    // The map calls on once it shows again.
    {1, quiet(), no_mask(), nothing(), by_screen()},
    {2, narration(&L::TXT_TUTO_WORLD6_START_1), tap_dim_in(), state(E::STATE_WORLDMAP_SET_CHARACTER_POS), touch()},
    {3, kolu_map(&L::TXT_TUTO_WORLD6_START_2), tap(0.01, 0.5), nothing(), touch()},
    {4, cook_map(&L::TXT_TUTO_WORLD6_START_3), tap(), nothing(), touch()},
    {5, cook_map(&L::TXT_TUTO_WORLD6_START_4), tap(), nothing(), touch()},
    {6, lock_killer_map(&L::TXT_TUTO_WORLD6_START_5), tap(), nothing(), touch()},
    {7, kolu_map(&L::TXT_TUTO_WORLD6_START_6), tap(), nothing(), touch()},
    {8, kolu_map(&L::TXT_TUTO_WORLD6_START_7), tap(), nothing(), touch()},
    {9, cook_map(&L::TXT_TUTO_WORLD6_START_8), tap(), nothing(), touch()},
    {10, lock_killer_map(&L::TXT_TUTO_WORLD6_START_9), tap(), nothing(), touch()},
    {11, kolu_map(&L::TXT_TUTO_WORLD6_START_10), tap(), nothing(), touch()},
    {12, with_world_name(narration(&L::TXT_TUTO_WORLD6_START_11), WORLD_6), tap_dim(), nothing(), touch()},
    {13, quiet(), block_undim(), nothing(), after(500)},
    {14, quiet(), no_mask(), state(E::STATE_SHOW_START_INFO), ends()},
}};

}  // namespace

type_world6_start::type_world6_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD6_START, in_tutorial, STEP_END, ROWS) {}

void type_world6_start::on_row(const step_row& in_row, const rt::payload&) {
    if (STEP_SHOW_CARTOON != in_row.step) return;
    common_lib::stage::stage_manager::getInstance()->change_stage(common_lib::stage::stage_enum::ID_PROLOGUE);
}

}  // namespace tutorial::logic::type::world6
