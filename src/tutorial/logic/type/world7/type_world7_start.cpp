#include "tutorial/logic/type/world7/type_world7_start.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world7 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

constexpr std::int32_t WORLD_7 = 7;
// The map holds the heroine at its middle and the companions one on each
// side above her.
constexpr bubble_place UNDER_KOLU{130, 750, 250};
constexpr bubble_place OVER_COOK{100, 350, 130};
constexpr bubble_place OVER_LOCK_KILLER{140, 350, 350};

constexpr shows kolu_map(const std::int32_t* in_text) { return said_under(in_text, UNDER_KOLU); }
constexpr shows cook_map(const std::int32_t* in_text) { return said_over(in_text, OVER_COOK); }
constexpr shows lock_killer_map(const std::int32_t* in_text) { return said_over(in_text, OVER_LOCK_KILLER); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 13> ROWS{{
    // Her walk to the new stage may still be on.
    {0, hiding_msg(quiet()), block(), nothing(), after(2000)},
    {1, narration(&L::TXT_TUTO_WORLD7_START_1), tap_dim_in(), state(E::STATE_WORLDMAP_SET_CHARACTER_POS), touch()},
    {2, narration(&L::TXT_TUTO_WORLD7_START_2), tap_dim(), nothing(), touch()},
    {3, cook_map(&L::TXT_TUTO_WORLD7_START_3), tap(), nothing(), touch()},
    {4, lock_killer_map(&L::TXT_TUTO_WORLD7_START_4), tap(), nothing(), touch()},
    {5, kolu_map(&L::TXT_TUTO_WORLD7_START_5), tap(), nothing(), touch()},
    {6, kolu_map(&L::TXT_TUTO_WORLD7_START_6), tap(), nothing(), touch()},
    {7, cook_map(&L::TXT_TUTO_WORLD7_START_7), tap(), nothing(), touch()},
    {8, lock_killer_map(&L::TXT_TUTO_WORLD7_START_8), tap(), nothing(), touch()},
    {9, narration(&L::TXT_TUTO_WORLD7_START_9), tap_dim_in(), nothing(), touch()},
    {10, with_world_name(narration(&L::TXT_TUTO_WORLD7_START_10), WORLD_7), tap_dim(), nothing(), touch()},
    {11, quiet(), block_undim(), nothing(), after(500)},
    {12, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD7_START), E::STATE_SHOW_START_INFO),
     ends()},
}};

}  // namespace

type_world7_start::type_world7_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD7_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world7
