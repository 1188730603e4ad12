#include "tutorial/logic/type/survival/type_survival_mode.h"

#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::survival {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// The ghost stands in the end scene where the gift box would, at (330, 450).
constexpr bubble_place OVER_GHOST{60, 200, 300};

constexpr shows ghost(const std::int32_t* in_text) { return said_over(in_text, OVER_GHOST); }

// On the bridge the ghost waits at the right, 642 above the foot of the
// screen, and the cook walks a column left of the heroine and a little
// behind her, near the foot: both lines stand over their speaker, the
// cook's over the heroine, who is silent then.
shows bridge_ghost(const std::int32_t* in_text) {
    return said_over(in_text, {110, ::logic::enums::HEIGHT - 880, 420});
}
shows bridge_cook(const std::int32_t* in_text) { return said_over(in_text, {20, ::logic::enums::HEIGHT - 486, 240}); }

}  // namespace

// Step | Shows | Mask | Raises | Advances by.
survival_mode_rows::survival_mode_rows()
    : rows{{
          // The end scene comes to rest before the ghost.
          {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
          {1, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(500)},
          {2, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_QUESTION), after(1000)},
          {3, kolu(&L::TXT_TUTO_SURVIVAL_MODE_1), tap(), nothing(), touch()},
          {4, cook_end(&L::TXT_TUTO_SURVIVAL_MODE_2), tap(), nothing(), touch()},
          {5, ghost(&L::TXT_TUTO_SURVIVAL_MODE_3), tap(), nothing(), touch()},
          {6, cook_end(&L::TXT_TUTO_SURVIVAL_MODE_4), tap(), nothing(), touch()},
          {7, ghost(&L::TXT_TUTO_SURVIVAL_MODE_5), tap(), nothing(), touch()},
          {8, kolu(&L::TXT_TUTO_SURVIVAL_MODE_6), tap(), nothing(), touch()},
          {9, cook_end(&L::TXT_TUTO_SURVIVAL_MODE_7), tap(), nothing(), touch()},
          {10, lock_killer_end(&L::TXT_TUTO_SURVIVAL_MODE_8), tap(), nothing(), touch()},
          {11, ghost(&L::TXT_TUTO_SURVIVAL_MODE_9), tap(), nothing(), touch()},
          {12, kolu(&L::TXT_TUTO_SURVIVAL_MODE_10), tap(), nothing(), touch()},
          {13, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(100)},
          {14, quiet(), block(), state(E::STATE_KOLU_AND_FRIENDS_HIDE), after(1000)},
          {15, narration(&L::TXT_TUTO_SURVIVAL_MODE_11), tap_dim_in(), nothing(), touch()},
          {16, quiet(), block_undim(), nothing(), after(500)},
          // The success screen; its next or close starts the survival
          // stage, whose bridge walk shows the next step.
          {17, quiet(), no_mask(), state(E::STATE_RESULT_STOP_HERO), by_screen()},
          {18, kolu(&L::TXT_TUTO_SURVIVAL_MODE_12), tap(), nothing(), touch()},
          {19, bridge_ghost(&L::TXT_TUTO_SURVIVAL_MODE_13), tap(), nothing(), touch()},
          {20, bridge_ghost(&L::TXT_TUTO_SURVIVAL_MODE_14), tap(), nothing(), touch()},
          {21, bridge_ghost(&L::TXT_TUTO_SURVIVAL_MODE_15), tap(), nothing(), touch()},
          {22, kolu(&L::TXT_TUTO_SURVIVAL_MODE_16), tap(), nothing(), touch()},
          {23, bridge_ghost(&L::TXT_TUTO_SURVIVAL_MODE_17), tap(), nothing(), touch()},
          {24, bridge_cook(&L::TXT_TUTO_SURVIVAL_MODE_18), tap(), nothing(), touch()},
          {25, bridge_ghost(&L::TXT_TUTO_SURVIVAL_MODE_19), tap(), nothing(), touch()},
          {26, kolu(&L::TXT_TUTO_SURVIVAL_MODE_20), tap(), nothing(), touch()},
          {27, narration(&L::TXT_TUTO_SURVIVAL_MODE_21), tap_dim_in(), nothing(), touch()},
          {28, quiet(), block_undim(), nothing(), after(500)},
          // The survival wait, which opens the lobby after its second.
          {29, quiet(), no_mask(), state(E::STATE_SURVIVAL_SHOW_READY_UI), ends()},
      }} {}

type_survival_mode::type_survival_mode(ui::tutorial& in_tutorial)
    : survival_mode_rows(), table_script(tutorial_enum::TYPE_SURVIVAL_MODE, in_tutorial, STEP_END, rows) {}

}  // namespace tutorial::logic::type::survival
