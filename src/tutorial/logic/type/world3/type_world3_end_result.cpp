#include "tutorial/logic/type/world3/type_world3_end_result.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::world3 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using ::logic::help::help_enum;

// Where each speaker's bubble stands over the end scene.
constexpr shows cook(const std::int32_t* in_text) { return bubble(speaker::bubble_down, in_text, 130, 300, 100); }
constexpr shows zizi_caught(const std::int32_t* in_text) { return bubble(speaker::bubble_down, in_text, 200, 300, 150); }
constexpr shows zizi_freed(const std::int32_t* in_text) { return bubble(speaker::bubble_up, in_text, 50, 270, 300); }

// Step | Shows | Mask | Raises | Advances by. The game screen waits
// between the states; the carpet's stop takes step 0 on.
const std::array<step_row, 24> ROWS{{
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, cook(&L::TXT_TUTO_WORLD3_END_RESULT_1), tap(), nothing(), touch()},
    {2, cook(&L::TXT_TUTO_WORLD3_END_RESULT_2), tap(), nothing(), touch()},
    {3, kolu(&L::TXT_TUTO_WORLD3_END_RESULT_3), tap(), state(E::STATE_KOLU_QUESTION), touch()},
    {4, zizi_caught(&L::TXT_TUTO_WORLD3_END_RESULT_4), tap(), nothing(), touch()},
    {5, kolu(&L::TXT_TUTO_WORLD3_END_RESULT_5), tap(), nothing(), touch()},
    {6, kolu(&L::TXT_TUTO_WORLD3_END_RESULT_6), tap(), nothing(), touch()},
    {7, kolu(&L::TXT_TUTO_WORLD3_END_RESULT_7), tap(), nothing(), touch()},
    {8, zizi_caught(&L::TXT_TUTO_WORLD3_END_RESULT_8), tap(), nothing(), touch()},
    {9, kolu(&L::TXT_TUTO_WORLD3_END_RESULT_9), tap(), nothing(), touch()},
    {10, zizi_caught(&L::TXT_TUTO_WORLD3_END_RESULT_10), tap(), nothing(), touch()},
    // Let go, she leaves the box and runs off, the screen open.
    {11, quiet(), block(), state(E::STATE_WORLD3_END_RESULT_ZIZI_FREE), by_state()},
    {12, zizi_freed(&L::TXT_TUTO_WORLD3_END_RESULT_11), tap(), nothing(), touch()},
    {13, quiet(), no_mask(), state(E::STATE_WORLD3_END_RESULT_ZIZI_RUNAWAY), by_state()},
    {14, cook(&L::TXT_TUTO_WORLD3_END_RESULT_12), tap(), nothing(), touch()},
    {15, kolu(&L::TXT_TUTO_WORLD3_END_RESULT_13), tap(), nothing(), touch()},
    {16, cook(&L::TXT_TUTO_WORLD3_END_RESULT_14), tap(), nothing(), touch()},
    {17, cook(&L::TXT_TUTO_WORLD3_END_RESULT_15), tap(), nothing(), touch()},
    {18, kolu(&L::TXT_TUTO_WORLD3_END_RESULT_16), tap(), nothing(), touch()},
    {19, kolu(&L::TXT_TUTO_WORLD3_END_RESULT_17), tap(), nothing(), touch()},
    // The walk to the reward takes as long as the player keeps its popup.
    {20, quiet(), no_mask(), state(E::STATE_RESULT_GO_TO_REWARD), by_state()},
    {21, narration(&L::TXT_TUTO_WORLD3_END_RESULT_18), tap_dim_in(), nothing(), touch()},
    {22, quiet(), block_undim(), nothing(), after(500)},
    {23, quiet(), no_mask(),
     help_and_state(::logic::help::to_number(help_enum::TYPE_STORY_WORLD3_END_RESULT), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world3_end_result::type_world3_end_result(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD3_END_RESULT, in_tutorial, STEP_END, ROWS) {}

// The story before the boss run is told no more once this one has been.
void type_world3_end_result::on_row(const step_row& in_row, const rt::payload&) {
    if (STEP_RESULT_SHOW_RESULT == in_row.step)
        ::logic::help::help_manager::getInstance().push_data(help_enum::TYPE_STORY_WORLD3_END_READY, true, true);
}

}  // namespace tutorial::logic::type::world3
