/*
 * Drives a whole stage as one lesson: a table for steps 1 to 56 that table_script plays, plus one
 * hook for a line that has to wait for a game event. Talk rows go on by touch, while the rows of
 * the run switch the game between play, pause and stop-near-guide states and mostly wait for the
 * screen. At step 44 on_row subscribes to goal_in_view on the game bus, and the handler fills the
 * bubble that the row left hidden. The next row drops that subscription before the closing scene
 * talks.
 */
#include "tutorial/logic/type/world1/type_world1_start.h"

#include <array>

#include "logic/game/game_bus.h"
#include "logic/game/goal_in_view.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/ui/tools/msg.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type::world1 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// Step | Shows | Mask | Raises | Advances by. Step 0 has no row: the
// heroine's walk-in takes the lesson to step 1.
const std::array<step_row, 56> ROWS{{
    // The heroine arrives and meets her companions.
    {1, hiding_msg(kolu(&L::TXT_TUTO_WORLD1_START_1)), tap(), nothing(), touch()},
    {2, kolu(&L::TXT_TUTO_WORLD1_START_2), tap(), nothing(), touch()},
    {3, quiet(), block(), state(E::STATE_WORLD1_START_FRIENDS_RUN_DOWN), by_state()},
    {4, cook_start(&L::TXT_TUTO_WORLD1_START_3), tap(), nothing(), touch()},
    {5, lock_killer_start(&L::TXT_TUTO_WORLD1_START_4), tap(), nothing(), touch()},
    {6, kolu(&L::TXT_TUTO_WORLD1_START_5), tap(), nothing(), touch()},
    {7, kolu(&L::TXT_TUTO_WORLD1_START_6), tap(), nothing(), touch()},
    {8, cook_start(&L::TXT_TUTO_WORLD1_START_7), tap(), nothing(), touch()},
    {9, cook_start(&L::TXT_TUTO_WORLD1_START_8), tap(), nothing(), touch()},
    {10, lock_killer_start(&L::TXT_TUTO_WORLD1_START_9), tap(), nothing(), touch()},
    {11, kolu(&L::TXT_TUTO_WORLD1_START_10), tap(), nothing(), touch()},
    {12, lock_killer_start(&L::TXT_TUTO_WORLD1_START_11), tap(), nothing(), touch()},
    {13, cook_start(&L::TXT_TUTO_WORLD1_START_12), tap(), nothing(), touch()},
    {14, cook_start(&L::TXT_TUTO_WORLD1_START_13), tap(), nothing(), touch()},
    // The chaser shows up; the companions run off.
    {15, kolu(&L::TXT_TUTO_WORLD1_START_14), block(), state(E::STATE_WORLD1_START_CHASER_APPEAR), after(2000)},
    {16, kolu(&L::TXT_TUTO_WORLD1_START_15), block(), state(E::STATE_WORLD1_START_FRIENDS_RUN_UP), after(2000)},
    {17, kolu(&L::TXT_TUTO_WORLD1_START_16), tap(), nothing(), touch()},
    {18, kolu(&L::TXT_TUTO_WORLD1_START_17), block(), state(E::STATE_WORLD1_START_KOLU_SURPRISE), after(2000)},
    {19, narration(&L::TXT_TUTO_WORLD1_START_18), tap_dim_in(), nothing(), touch()},
    {20, narration(&L::TXT_TUTO_WORLD1_START_19), tap_dim(), nothing(), touch()},
    // The run starts with the guide: she runs by herself.
    {21, quiet(), block_undim(), state(E::STATE_START_RUN), by_state()},
    {22, with_portrait(msg(&L::TXT_TUTO_INTRO), E::MSG_CHARACTER_TYPE_RONI), no_mask(), state(E::STATE_PLAY),
     after(1000)},
    {23, with_circle(msg(&L::TXT_TUTO_CHASER)), no_mask(), state(E::STATE_PAUSE), next_button()},
    {24, with_arrow(msg(&L::TXT_TUTO_AUTO_MOVE), 350, 200), no_mask(), state(E::STATE_PLAY), by_screen()},
    {25, msg(&L::TXT_TUTO_AUTO_MOVE2), no_mask(), nothing(), by_screen()},
    {26, msg(&L::TXT_TUTO_AUTO_MOVE3), no_mask(), nothing(), by_screen()},
    // Lesson 1: move the creature in her way aside.
    {27, msg(&L::TXT_TUTO_MATCHING1_1), no_mask(), guide_and_state(E::STATE_STOP_NEAR_GUIDE), by_screen()},
    {28, msg(&L::TXT_TUTO_MATCHING1_2), no_mask(), state(E::STATE_PAUSE), next_button()},
    {29, hiding_msg(quiet()), no_mask(), state(E::STATE_PLAY), by_screen()},
    // Lesson 2: three in a row break.
    {30, msg(&L::TXT_TUTO_MATCHING2_1), no_mask(), match_guide_and_state(E::STATE_STOP_NEAR_GUIDE), by_screen()},
    {31, msg(&L::TXT_TUTO_MATCHING2_2), no_mask(), state(E::STATE_PAUSE), next_button()},
    {32, hiding_msg(quiet()), no_mask(), state(E::STATE_PLAY), by_screen()},
    // Lesson 3: two moves in a row, into an empty cell.
    {33, msg(&L::TXT_TUTO_MATCHING3_1), no_mask(), guide_and_state(E::STATE_STOP_NEAR_GUIDE), by_screen()},
    {34, quiet(), no_mask(), state(E::STATE_PLAY), by_screen()},
    {35, msg(&L::TXT_TUTO_MATCHING3_2), no_mask(), guide_and_state(E::STATE_STOP_NEAR_GUIDE), by_screen()},
    {36, msg(&L::TXT_TUTO_MATCHING3_3), no_mask(), state(E::STATE_PLAY), by_screen()},
    // Lesson 4: the same with another creature.
    {37, msg(&L::TXT_TUTO_MATCHING4_1), no_mask(), guide_and_state(E::STATE_STOP_NEAR_GUIDE), by_screen()},
    {38, msg(&L::TXT_TUTO_MATCHING4_2), no_mask(), state(E::STATE_PLAY), by_screen()},
    // Lesson 5: swap two different creatures.
    {39, msg(&L::TXT_TUTO_MATCHING5_1), no_mask(), guide_and_state(E::STATE_STOP_NEAR_GUIDE), by_screen()},
    {40, msg(&L::TXT_TUTO_MATCHING5_2), no_mask(), state(E::STATE_PLAY), by_screen()},
    // Lesson 6: two moves in a row, ending at the arrival.
    {41, msg(&L::TXT_TUTO_MATCHING6_1), no_mask(), guide_and_state(E::STATE_STOP_NEAR_GUIDE), by_screen()},
    {42, quiet(), no_mask(), state(E::STATE_PLAY), by_screen()},
    {43, msg(&L::TXT_TUTO_MATCHING6_2), no_mask(), guide_and_state(E::STATE_STOP_NEAR_GUIDE), by_screen()},
    // The goal's line comes with the goal (on_row).
    {44, hiding_msg(quiet()), no_mask(), state(E::STATE_PLAY), by_screen()},
    // The goal: the companions come back, and the story closes.
    {45, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {46, cook_end(&L::TXT_TUTO_WORLD1_START_20), tap(), nothing(), touch()},
    {47, lock_killer_end(&L::TXT_TUTO_WORLD1_START_21), tap(), nothing(), touch()},
    {48, kolu(&L::TXT_TUTO_WORLD1_START_22), tap(), nothing(), touch()},
    {49, cook_end(&L::TXT_TUTO_WORLD1_START_23), tap(), nothing(), touch()},
    {50, kolu(&L::TXT_TUTO_WORLD1_START_24), tap(), nothing(), touch()},
    {51, cook_end(&L::TXT_TUTO_WORLD1_START_25), tap(), nothing(), touch()},
    {52, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {53, narration(&L::TXT_TUTO_WORLD1_START_26), tap_dim_in(), nothing(), touch()},
    {54, narration(&L::TXT_TUTO_WORLD1_START_27), tap_dim(), nothing(), touch()},
    {55, quiet(), block_undim(), nothing(), after(500)},
    {56, quiet(), no_mask(), state(E::STATE_RESULT_STOP_HERO), ends()},
}};

}  // namespace

// STEP_END is 57 although the table has 56 rows, because step 0 counts as a step without having a
// row. So is_playing(56) holds for the last row and step 57 is past the end. Inserting a row
// shifts the numbers after it, and the header's constants repeat some of them:
// STEP_MATCHING_TILE6_4 must stay the number of the row that waits for the goal, now 44.
type_world1_start::type_world1_start(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD1_START, in_tutorial, STEP_END, ROWS) {}

// Works from the row's step number alone; the data passed with the step is not used. It shows
// nothing itself, it only decides whether the goal event is listened for while this row stands.
void type_world1_start::on_row(const step_row& in_row, const rt::payload&) {
    // Dropped before the step is tested, so every other row ends the listening. When step 45
    // follows step 44, a goal event that comes late can no longer write the lesson's line over the
    // closing scene, and showing step 44 twice leaves one listener, not two.
    goal_listener_.reset();
    if (STEP_MATCHING_TILE6_4 != in_row.step) return;
    // The subscription is kept in a member because the handler captures this: it has to end no
    // later than the script does. The event's content is ignored, its arrival is the whole signal,
    // and a second one during the same step would only set the same text again.
    goal_listener_ = ::logic::game::game_bus::on<::logic::game::goal_in_view>(
        [this](const ::logic::game::goal_in_view&) { show_goal_line(); });
}

// Called from the goal listener, so it runs during step 44 at a moment the game picks. It changes
// the words only: the step stays the same and still waits for the screen to go on.
void type_world1_start::show_goal_line() {
    // clear() in the base sets tutorial_ to null and on_row is not run by it, so an event may
    // still find the listener there after the overlay is gone; the test then makes it do nothing.
    // The text is looked up here, when the goal appears, not when the step begins.
    if (tutorial_ && tutorial_->msg()) tutorial_->msg()->set_info(::logic::lang::text_of(L::TXT_TUTO_MATCHING6_3));
}

}  // namespace tutorial::logic::type::world1
