#include "tutorial/logic/type/world3/type_world3_start.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::world3 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

constexpr std::int32_t WORLD_3 = 3;

// Where each speaker's bubble stands over the map.
constexpr shows zizi(const std::int32_t* in_text) { return bubble(speaker::bubble_down, in_text, 120, 193, 200); }
constexpr shows kolu_on_map(const std::int32_t* in_text) { return bubble(speaker::bubble_up, in_text, 140, 763, 180); }
constexpr shows zizi_with_box(const std::int32_t* in_text) { return bubble(speaker::bubble_up, in_text, 140, 253, 180); }
constexpr shows cook(const std::int32_t* in_text) { return bubble(speaker::bubble_up, in_text, 140, 850, 180); }
constexpr shows lock_killer(const std::int32_t* in_text) { return bubble(speaker::bubble_up, in_text, 140, 980, 180); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 28> ROWS{{
    // She arrives at the gate with the gold box, and Zizi is waiting.
    {0, hiding_msg(narration(&L::TXT_TUTO_WORLD3_START_1)), tap_dim_in(), state(E::STATE_WORLDMAP_SET_CHARACTER_POS),
     touch()},
    {1, zizi(&L::TXT_TUTO_WORLD3_START_2), tap(0.01, 0.5), nothing(), touch()},
    {2, zizi(&L::TXT_TUTO_WORLD3_START_3), tap(), nothing(), touch()},
    {3, kolu_on_map(&L::TXT_TUTO_WORLD3_START_4), tap(), nothing(), touch()},
    {4, kolu_on_map(&L::TXT_TUTO_WORLD3_START_5), tap(), nothing(), touch()},
    {5, kolu_on_map(&L::TXT_TUTO_WORLD3_START_6), tap(), nothing(), touch()},
    {6, zizi(&L::TXT_TUTO_WORLD3_START_7), tap(), nothing(), touch()},
    {7, kolu_on_map(&L::TXT_TUTO_WORLD3_START_8), tap(), nothing(), touch()},
    {8, zizi(&L::TXT_TUTO_WORLD3_START_9), tap(), nothing(), touch()},
    // The group looks away; Zizi takes the box, jumps off and runs.
    {9, kolu_on_map(&L::TXT_TUTO_WORLD3_START_10), tap(), state(E::STATE_WORLD3_START_KOLU_SHOW_BACK), touch()},
    {10, quiet(), block(), state(E::STATE_WORLD3_START_ZIZI_WALK), by_state()},
    {11, zizi_with_box(&L::TXT_TUTO_WORLD3_START_11), tap(), nothing(), touch()},
    {12, zizi_with_box(&L::TXT_TUTO_WORLD3_START_12), tap(), nothing(), touch()},
    {13, quiet(), block(), state(E::STATE_WORLD3_START_ZIZI_WALK_OUT), by_state()},
    {14, kolu_on_map(&L::TXT_TUTO_WORLD3_START_13), tap(), nothing(), touch()},
    {15, kolu_on_map(&L::TXT_TUTO_WORLD3_START_14), tap(), nothing(), touch()},
    {16, cook(&L::TXT_TUTO_WORLD3_START_15), tap(), nothing(), touch()},
    {17, cook(&L::TXT_TUTO_WORLD3_START_16), tap(), nothing(), touch()},
    {18, kolu_on_map(&L::TXT_TUTO_WORLD3_START_17), tap(), nothing(), touch()},
    // The bridge, and the walk to the first stage.
    {19, quiet(), block(), state(E::STATE_WORLD3_START_USE_BRIDGE), by_state()},
    {20, kolu_on_map(&L::TXT_TUTO_WORLD3_START_18), tap(), nothing(), touch()},
    {21, cook(&L::TXT_TUTO_WORLD3_START_19), tap(), nothing(), touch()},
    {22, lock_killer(&L::TXT_TUTO_WORLD3_START_20), tap(), nothing(), touch()},
    {23, quiet(), block(), state(E::STATE_WORLD3_START_KOLU_WALK), by_state()},
    {24, with_world_name(narration(&L::TXT_TUTO_WORLD3_START_21), WORLD_3), tap_dim_in(), nothing(), touch()},
    {25, narration(&L::TXT_TUTO_WORLD3_START_22), tap_dim(), nothing(), touch()},
    {26, quiet(), block_undim(), nothing(), after(500)},
    {27, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD3_START), E::STATE_SHOW_START_INFO),
     ends()},
}};

}  // namespace

type_world3_start::type_world3_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD3_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world3
