#include "tutorial/logic/type/world5/type_world5_start.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::world5 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Where each speaker's bubble stands over the map; Torung's voice comes
// from above.
constexpr shows torung(const std::int32_t* in_text) { return bubble(speaker::bubble_down, in_text, 130, 220, 290); }
constexpr shows kolu_on_map(const std::int32_t* in_text) { return bubble(speaker::bubble_up, in_text, 130, 750, 250); }
constexpr shows cook(const std::int32_t* in_text) { return bubble(speaker::bubble_up, in_text, 180, 863, 190); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 35> ROWS{{
    // Her walk to the new stage may still be on.
    {0, hiding_msg(quiet()), block(), nothing(), after(2000)},
    {1, narration(&L::TXT_TUTO_WORLD5_START_1), tap_dim_in(), state(E::STATE_WORLDMAP_SET_CHARACTER_POS), touch()},
    {2, narration(&L::TXT_TUTO_WORLD5_START_2), tap_dim(), nothing(), touch()},
    {3, narration(&L::TXT_TUTO_WORLD5_START_3), tap_dim(), nothing(), touch()},
    {4, torung(&L::TXT_TUTO_WORLD5_START_4), tap(0.01, 0.5), nothing(), touch()},
    {5, kolu_on_map(&L::TXT_TUTO_WORLD5_START_5), tap(), nothing(), touch()},
    {6, torung(&L::TXT_TUTO_WORLD5_START_6), tap(), nothing(), touch()},
    {7, torung(&L::TXT_TUTO_WORLD5_START_7), tap(), nothing(), touch()},
    {8, kolu_on_map(&L::TXT_TUTO_WORLD5_START_8), tap(), nothing(), touch()},
    {9, torung(&L::TXT_TUTO_WORLD5_START_9), tap(), nothing(), touch()},
    {10, torung(&L::TXT_TUTO_WORLD5_START_10), tap(), nothing(), touch()},
    {11, kolu_on_map(&L::TXT_TUTO_WORLD5_START_11), tap(), nothing(), touch()},
    {12, kolu_on_map(&L::TXT_TUTO_WORLD5_START_12), tap(), nothing(), touch()},
    {13, kolu_on_map(&L::TXT_TUTO_WORLD5_START_13), tap(), nothing(), touch()},
    {14, cook(&L::TXT_TUTO_WORLD5_START_14), tap(), nothing(), touch()},
    {15, torung(&L::TXT_TUTO_WORLD5_START_15), tap(), nothing(), touch()},
    {16, torung(&L::TXT_TUTO_WORLD5_START_16), tap(), nothing(), touch()},
    {17, torung(&L::TXT_TUTO_WORLD5_START_17), tap(), nothing(), touch()},
    {18, kolu_on_map(&L::TXT_TUTO_WORLD5_START_18), tap(), nothing(), touch()},
    {19, torung(&L::TXT_TUTO_WORLD5_START_19), tap(), nothing(), touch()},
    {20, torung(&L::TXT_TUTO_WORLD5_START_20), tap(), nothing(), touch()},
    {21, torung(&L::TXT_TUTO_WORLD5_START_21), tap(), nothing(), touch()},
    {22, torung(&L::TXT_TUTO_WORLD5_START_22), tap(), nothing(), touch()},
    {23, torung(&L::TXT_TUTO_WORLD5_START_23), tap(), nothing(), touch()},
    // The whole group startled, for a second; no touch takes it on.
    {24, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
    {25, kolu_on_map(&L::TXT_TUTO_WORLD5_START_24), tap(), nothing(), touch()},
    {26, kolu_on_map(&L::TXT_TUTO_WORLD5_START_25), tap(), nothing(), touch()},
    {27, torung(&L::TXT_TUTO_WORLD5_START_26), tap(), nothing(), touch()},
    {28, torung(&L::TXT_TUTO_WORLD5_START_27), tap(), nothing(), touch()},
    {29, kolu_on_map(&L::TXT_TUTO_WORLD5_START_28), tap(), nothing(), touch()},
    {30, cook(&L::TXT_TUTO_WORLD5_START_29), tap(), nothing(), touch()},
    {31, narration(&L::TXT_TUTO_WORLD5_START_30), tap_dim_in(), nothing(), touch()},
    {32, narration(&L::TXT_TUTO_WORLD5_START_31), tap_dim(), nothing(), touch()},
    {33, quiet(), block_undim(), nothing(), after(500)},
    {34, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD5_START), E::STATE_SHOW_START_INFO),
     ends()},
}};

}  // namespace

type_world5_start::type_world5_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD5_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world5
