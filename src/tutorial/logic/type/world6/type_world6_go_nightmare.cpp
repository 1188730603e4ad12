#include "tutorial/logic/type/world6/type_world6_go_nightmare.h"

#include <algorithm>
#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/stage_reward_step.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type::world6 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Jack stands at the door at the top of the scene; Billy comes up behind
// the heroine, low on the screen.
constexpr bubble_place UNDER_JACK{260, 330, 200};
constexpr bubble_place OVER_BILLY{20, 560, 140};

constexpr shows jack(const std::int32_t* in_text) { return said_under(in_text, UNDER_JACK); }
constexpr shows billy(const std::int32_t* in_text) { return said_over(in_text, OVER_BILLY); }

// Richard's bubbles are the scene's own: the steps after his lines that
// take them down.
constexpr std::array<std::uint32_t, 4> RICHARD_QUIET_STEPS{6, 9, 12, 20};

// Step | Shows | Mask | Raises | Advances by. Richard's bubbles come down
// in the script's own code; step 30, the reward, is the script's own.
const std::array<step_row, 31> ROWS{{
    // The end scene comes to rest at the door.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, kolu(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_1), tap(), nothing(), touch()},
    {2, jack(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_2), tap(), nothing(), touch()},
    {3, kolu(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_3), tap(), nothing(), touch()},
    {4, jack(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_4), tap(), nothing(), touch()},
    {5, quiet(), tap(), state(E::STATE_RICHARD_TALK_SHOW), touch()},
    {6, jack(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_5), tap(), nothing(), touch()},
    {7, kolu(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_6), tap(), nothing(), touch()},
    {8, quiet(), tap(), state(E::STATE_RICHARD_TALK_SHOW), touch()},
    {9, cook_end(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_7), tap(), nothing(), touch()},
    {10, lock_killer_end(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_8), tap(), nothing(), touch()},
    {11, quiet(), tap(), state(E::STATE_RICHARD_TALK_SHOW), touch()},
    {12, kolu(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_9), tap(), nothing(), touch()},
    {13, kolu(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_10), tap(), nothing(), touch()},
    // Billy creeps up behind her.
    {14, quiet(), block(), state(E::STATE_APPEAR_GHOST), after(1500)},
    {15, billy(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_11), tap(), nothing(), touch()},
    {16, jack(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_12), tap(), nothing(), touch()},
    {17, quiet(), tap(), state(E::STATE_RICHARD_TALK_SHOW), touch()},
    {18, quiet(), tap(), state(E::STATE_RICHARD_TALK_SHOW), touch()},
    {19, quiet(), tap(), state(E::STATE_RICHARD_TALK_SHOW), touch()},
    {20, billy(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_13), tap(), nothing(), touch()},
    {21, jack(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_14), tap(), nothing(), touch()},
    {22, kolu(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_15), tap(), nothing(), touch()},
    {23, kolu(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_16), tap(), nothing(), touch()},
    {24, jack(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_17), tap(), nothing(), touch()},
    // Into the nightmare, Billy at their heels; the state calls on once they are gone.
    {25, quiet(), block(), state(E::STATE_RUN_TO_NIGHTMARE), by_state()},
    {26, jack(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_18), tap(), nothing(), touch()},
    {27, cook_end(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_19), tap(), nothing(), touch()},
    {28, narration(&L::TXT_TUTO_WORLD6_GO_NIGHTMARE_20), tap_dim_in(), nothing(), touch()},
    {29, quiet(), block_undim(), nothing(), after(500)},
    {31, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_WORLD6_GO_NIGHTMARE),
                    E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world6_go_nightmare::type_world6_go_nightmare(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD6_GO_NIGHTMARE, in_tutorial, STEP_END, ROWS) {}

void type_world6_go_nightmare::on_row(const step_row& in_row, const rt::payload&) {
    if (RICHARD_QUIET_STEPS.end() == std::find(RICHARD_QUIET_STEPS.begin(), RICHARD_QUIET_STEPS.end(), in_row.step))
        return;
    if (tutorial_->tuto_mgr()) tutorial_->tuto_mgr()->dispatch_state_change_event(E::STATE_RICHARD_TALK_HIDE);
}

bool type_world6_go_nightmare::set_step_by_code(std::uint32_t in_step, const rt::payload&) {
    if (STEP_SHOW_REWARD != in_step) return false;
    show_stage_reward(tutorial_->tuto_mgr());
    return true;
}

}  // namespace tutorial::logic::type::world6
