#include "tutorial/logic/type/world4/type_world4_start.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world4 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

constexpr std::int32_t WORLD_4 = 4;
// The map holds the heroine at its middle, Zerizov above her and the
// friends one behind the other below her.
constexpr bubble_place OVER_KOLU{180, 240, 297};
constexpr bubble_place UNDER_COOK{200, 900, 370};
constexpr bubble_place OVER_LOCK_KILLER{150, 660, 420};
constexpr bubble_place OVER_ZERIZOV{180, 0, 252};

constexpr shows kolu_map(const std::int32_t* in_text) { return said_over(in_text, OVER_KOLU); }
constexpr shows cook_map(const std::int32_t* in_text) { return said_under(in_text, UNDER_COOK); }
constexpr shows lock_killer_map(const std::int32_t* in_text) { return said_over(in_text, OVER_LOCK_KILLER); }
constexpr shows zerizov(const std::int32_t* in_text) { return said_over(in_text, OVER_ZERIZOV); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 38> ROWS{{
    // The heroine's walk to the world's first stage.
    {0, hiding_msg(quiet()), block(), nothing(), after(2000)},
    {1, narration(&L::TXT_TUTO_WORLD4_START_1), tap_dim_in(), state(E::STATE_WORLDMAP_SET_CHARACTER_POS), touch()},
    {2, narration(&L::TXT_TUTO_WORLD4_START_2), tap_dim(), nothing(), touch()},
    {3, kolu_map(&L::TXT_TUTO_WORLD4_START_3), tap(0.01, 0.5), nothing(), touch()},
    {4, kolu_map(&L::TXT_TUTO_WORLD4_START_4), tap(), nothing(), touch()},
    {5, cook_map(&L::TXT_TUTO_WORLD4_START_5), tap(), nothing(), touch()},
    // Zerizov shows himself.
    {6, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(1500)},
    {7, zerizov(&L::TXT_TUTO_WORLD4_START_6), tap(), nothing(), touch()},
    {8, zerizov(&L::TXT_TUTO_WORLD4_START_7), tap(), nothing(), touch()},
    {9, kolu_map(&L::TXT_TUTO_WORLD4_START_8), tap(), nothing(), touch()},
    {10, zerizov(&L::TXT_TUTO_WORLD4_START_9), tap(), nothing(), touch()},
    {11, zerizov(&L::TXT_TUTO_WORLD4_START_10), tap(), nothing(), touch()},
    {12, zerizov(&L::TXT_TUTO_WORLD4_START_11), tap(), nothing(), touch()},
    {13, cook_map(&L::TXT_TUTO_WORLD4_START_12), tap(), nothing(), touch()},
    {14, cook_map(&L::TXT_TUTO_WORLD4_START_13), tap(), nothing(), touch()},
    {15, lock_killer_map(&L::TXT_TUTO_WORLD4_START_14), tap(), nothing(), touch()},
    {16, cook_map(&L::TXT_TUTO_WORLD4_START_15), tap(), nothing(), touch()},
    {17, kolu_map(&L::TXT_TUTO_WORLD4_START_16), tap(), nothing(), touch()},
    {18, zerizov(&L::TXT_TUTO_WORLD4_START_17), tap(), nothing(), touch()},
    {19, kolu_map(&L::TXT_TUTO_WORLD4_START_18), tap(), nothing(), touch()},
    {20, kolu_map(&L::TXT_TUTO_WORLD4_START_19), tap(), nothing(), touch()},
    {21, kolu_map(&L::TXT_TUTO_WORLD4_START_20), tap(), nothing(), touch()},
    {22, zerizov(&L::TXT_TUTO_WORLD4_START_21), tap(), nothing(), touch()},
    {23, zerizov(&L::TXT_TUTO_WORLD4_START_22), tap(), nothing(), touch()},
    {24, zerizov(&L::TXT_TUTO_WORLD4_START_23), tap(), nothing(), touch()},
    {25, kolu_map(&L::TXT_TUTO_WORLD4_START_24), tap(), nothing(), touch()},
    {26, kolu_map(&L::TXT_TUTO_WORLD4_START_25), tap(), nothing(), touch()},
    {27, zerizov(&L::TXT_TUTO_WORLD4_START_26), tap(), nothing(), touch()},
    {28, zerizov(&L::TXT_TUTO_WORLD4_START_27), tap(), nothing(), touch()},
    {29, zerizov(&L::TXT_TUTO_WORLD4_START_28), tap(), nothing(), touch()},
    {30, kolu_map(&L::TXT_TUTO_WORLD4_START_29), tap(), nothing(), touch()},
    // He is gone; the friends talk the heroine on.
    {31, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {32, cook_map(&L::TXT_TUTO_WORLD4_START_30), tap(), nothing(), touch()},
    {33, lock_killer_map(&L::TXT_TUTO_WORLD4_START_31), tap(), nothing(), touch()},
    {34, narration(&L::TXT_TUTO_WORLD4_START_32), tap_dim_in(), nothing(), touch()},
    {35, with_world_name(narration(&L::TXT_TUTO_WORLD4_START_33), WORLD_4), tap_dim(), nothing(), touch()},
    {36, quiet(), block_undim(), nothing(), after(500)},
    {37, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD4_START), E::STATE_SHOW_START_INFO),
     ends()},
}};

}  // namespace

type_world4_start::type_world4_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD4_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world4
