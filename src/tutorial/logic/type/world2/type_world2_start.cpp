#include "tutorial/logic/type/world2/type_world2_start.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world2 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

constexpr std::int32_t WORLD_2 = 2;
// The map holds the heroine at its middle, by world 2's first stage; the
// ghost comes to rest above her on her right, the friends just below her.
constexpr bubble_place UNDER_KOLU{150, 600, 290};
constexpr bubble_place UNDER_COOK{150, 910, 310};
constexpr bubble_place OVER_GHOST{200, 230, 297};

constexpr shows kolu_map(const std::int32_t* in_text) { return said_under(in_text, UNDER_KOLU); }
constexpr shows cook_map(const std::int32_t* in_text) { return said_under(in_text, UNDER_COOK); }
constexpr shows ghost(const std::int32_t* in_text) { return said_over(in_text, OVER_GHOST); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 18> ROWS{{
    // The heroine's walk to the world's first stage.
    {0, hiding_msg(quiet()), block(), nothing(), after(2000)},
    {1, with_world_name(narration(&L::TXT_TUTO_WORLD2_START_1), WORLD_2), tap_dim_in(),
     state(E::STATE_WORLDMAP_SET_CHARACTER_POS), touch()},
    {2, quiet(), block_undim(), state(E::STATE_APPEAR_GHOST), after(2000)},
    {3, ghost(&L::TXT_TUTO_WORLD2_START_2), tap(), nothing(), touch()},
    {4, kolu_map(&L::TXT_TUTO_WORLD2_START_3), tap(), nothing(), touch()},
    {5, kolu_map(&L::TXT_TUTO_WORLD2_START_4), tap(), nothing(), touch()},
    {6, cook_map(&L::TXT_TUTO_WORLD2_START_5), tap(), nothing(), touch()},
    {7, kolu_map(&L::TXT_TUTO_WORLD2_START_6), tap(), nothing(), touch()},
    {8, kolu_map(&L::TXT_TUTO_WORLD2_START_7), tap(), nothing(), touch()},
    {9, ghost(&L::TXT_TUTO_WORLD2_START_8), tap(), nothing(), touch()},
    {10, kolu_map(&L::TXT_TUTO_WORLD2_START_9), tap(), nothing(), touch()},
    {11, ghost(&L::TXT_TUTO_WORLD2_START_10), tap(), nothing(), touch()},
    {12, ghost(&L::TXT_TUTO_WORLD2_START_11), tap(), nothing(), touch()},
    {13, kolu_map(&L::TXT_TUTO_WORLD2_START_12), tap(), nothing(), touch()},
    {14, with_world_name(narration(&L::TXT_TUTO_WORLD2_START_13), WORLD_2), tap_dim_in(), nothing(), touch()},
    {15, narration(&L::TXT_TUTO_WORLD2_START_14), tap_dim(), nothing(), touch()},
    {16, quiet(), block_undim(), nothing(), after(500)},
    {17, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD2_START), E::STATE_SHOW_START_INFO),
     ends()},
}};

}  // namespace

type_world2_start::type_world2_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD2_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world2
