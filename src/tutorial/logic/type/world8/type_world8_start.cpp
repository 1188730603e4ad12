#include "tutorial/logic/type/world8/type_world8_start.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world8 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using H = ::logic::help::help_enum;

// World 8's first stage lies near the map's right edge: the cook stands
// below and right of the heroine, the lock killer below and left of her
// (the right would be off the screen). Her bubble stands above her, theirs
// hang below them.
constexpr bubble_place OVER_KOLU{200, 190, 317};
constexpr bubble_place UNDER_COOK{244, 860, 452};
constexpr bubble_place UNDER_LOCK_KILLER{100, 840, 245};

constexpr shows kolu_map(const std::int32_t* in_text) { return said_over(in_text, OVER_KOLU); }
constexpr shows cook_map(const std::int32_t* in_text) { return said_under(in_text, UNDER_COOK); }
constexpr shows lock_killer_map(const std::int32_t* in_text) { return said_under(in_text, UNDER_LOCK_KILLER); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 9> ROWS{{
    // Her walk to the new stage may still be on.
    {0, hiding_msg(quiet()), block(), nothing(), after(2000)},
    {1, narration(&L::TXT_TUTO_WORLD8_START_1), tap_dim_in(), state(E::STATE_WORLDMAP_SET_CHARACTER_POS), touch()},
    {2, narration(&L::TXT_TUTO_WORLD8_START_2), tap_dim(), nothing(), touch()},
    {3, kolu_map(&L::TXT_TUTO_WORLD8_START_3), tap(), nothing(), touch()},
    {4, cook_map(&L::TXT_TUTO_WORLD8_START_4), tap(), nothing(), touch()},
    {5, lock_killer_map(&L::TXT_TUTO_WORLD8_START_5), tap(), nothing(), touch()},
    {6, narration(&L::TXT_TUTO_WORLD8_START_6), tap_dim_in(), nothing(), touch()},
    {7, quiet(), block_undim(), nothing(), after(500)},
    {8, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD8_START), E::STATE_SHOW_START_INFO),
     ends()},
}};

}  // namespace

type_world8_start::type_world8_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world8
