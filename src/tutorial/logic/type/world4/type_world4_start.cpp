/*
 * Fills the shared story::arrival frame with world 4's talk and gives the finished rows to
 * table_script, which plays them. Narration comes first, then the talk on the undimmed map, then
 * two more narrations and the start info. Zerizov speaks only between the waiting rows that show
 * and hide him, so a line of his moved outside them would have no speaker on the map.
 */
#include "tutorial/logic/type/world4/type_world4_start.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world4 {

namespace {

using namespace story::writing;
using self = type_world4_start;

// Goes to the second closing narration, step 35, which is the line that names the world.
constexpr std::int32_t WORLD_4 = 4;
// The map holds the heroine at its middle, Zerizov above her and the
// friends one behind the other below her.
constexpr auto kolu_map = over({180, 240, 297});
constexpr auto cook_map = under({200, 900, 370});
constexpr auto lock_killer_map = under({150, 1019, 420});
constexpr auto zerizov = over({180, 0, 252});

// The walk is step 0 and the first narration step 1, so this list starts at step 2. Text 5 falls
// on step 5, but the waiting row at 6 puts text 6 on step 7, and the one at 31 puts text 30 on
// step 32, so a text's number is no guide to its step. A line added before Zerizov's exit moves
// STEP_ZERIZOV_DISAPPEAR and the constants after it by one.
constexpr auto ROWS = story::arrival<self::STEP_END>(
    narration(&L::TXT_TUTO_WORLD4_START_1),
    {
        narrated_on(&L::TXT_TUTO_WORLD4_START_2),
        undimming(kolu_map(&L::TXT_TUTO_WORLD4_START_3)),
        kolu_map(&L::TXT_TUTO_WORLD4_START_4),
        cook_map(&L::TXT_TUTO_WORLD4_START_5),
        // Zerizov shows himself.
        waiting(E::STATE_APPEAR_GHOST, 1500),
        zerizov(&L::TXT_TUTO_WORLD4_START_6),
        zerizov(&L::TXT_TUTO_WORLD4_START_7),
        kolu_map(&L::TXT_TUTO_WORLD4_START_8),
        zerizov(&L::TXT_TUTO_WORLD4_START_9),
        zerizov(&L::TXT_TUTO_WORLD4_START_10),
        zerizov(&L::TXT_TUTO_WORLD4_START_11),
        cook_map(&L::TXT_TUTO_WORLD4_START_12),
        cook_map(&L::TXT_TUTO_WORLD4_START_13),
        lock_killer_map(&L::TXT_TUTO_WORLD4_START_14),
        cook_map(&L::TXT_TUTO_WORLD4_START_15),
        kolu_map(&L::TXT_TUTO_WORLD4_START_16),
        zerizov(&L::TXT_TUTO_WORLD4_START_17),
        kolu_map(&L::TXT_TUTO_WORLD4_START_18),
        kolu_map(&L::TXT_TUTO_WORLD4_START_19),
        kolu_map(&L::TXT_TUTO_WORLD4_START_20),
        zerizov(&L::TXT_TUTO_WORLD4_START_21),
        zerizov(&L::TXT_TUTO_WORLD4_START_22),
        zerizov(&L::TXT_TUTO_WORLD4_START_23),
        kolu_map(&L::TXT_TUTO_WORLD4_START_24),
        kolu_map(&L::TXT_TUTO_WORLD4_START_25),
        zerizov(&L::TXT_TUTO_WORLD4_START_26),
        zerizov(&L::TXT_TUTO_WORLD4_START_27),
        zerizov(&L::TXT_TUTO_WORLD4_START_28),
        kolu_map(&L::TXT_TUTO_WORLD4_START_29),
        // He is gone; the friends talk the heroine on.
        waiting(E::STATE_DISAPPEAR_GHOST, 1000),
        cook_map(&L::TXT_TUTO_WORLD4_START_30),
        lock_killer_map(&L::TXT_TUTO_WORLD4_START_31),
    },
    {narration(&L::TXT_TUTO_WORLD4_START_32),
     with_world_name(narration(&L::TXT_TUTO_WORLD4_START_33), WORLD_4)},
    H::TYPE_STORY_WORLD4_START);

}  // namespace

type_world4_start::type_world4_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD4_START, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world4
