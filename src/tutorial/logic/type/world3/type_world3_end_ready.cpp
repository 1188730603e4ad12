#include "tutorial/logic/type/world3/type_world3_end_ready.h"

#include <array>

#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type::world3 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;

// A line whose bubble the script places itself: its speakers stand at
// heights measured from the screen's foot.
constexpr shows placed_by_script(const std::int32_t* in_text) { return line(speaker::none, in_text); }

// Zizi stops where the heroine starts her runs; the heroine's chase stops
// her this far above the screen's foot.
constexpr double ZIZI_BUBBLE_ABOVE_FOOT = 590;
constexpr double CHASE_BUBBLE_ABOVE_FOOT = 770;
constexpr double BUBBLE_X = 50;
constexpr double POINTER_X = 300;

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 7> ROWS{{
    // Zizi's walk-in and her pause take the story to step 1.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, narration(&L::TXT_TUTO_WORLD3_END_READY_1), tap_dim_in(), nothing(), touch()},
    {2, placed_by_script(&L::TXT_TUTO_WORLD3_END_READY_2), tap(0.01, 0.5),
     state(E::STATE_WORLD3_END_READY_ZIZI_SURPRISE), touch()},
    {3, quiet(), block(), state(E::STATE_WORLD3_END_READY_ZIZI_RUNAWAY), by_state()},
    {4, placed_by_script(&L::TXT_TUTO_WORLD3_END_READY_3), tap(), nothing(), touch()},
    {5, quiet(), block(), state(E::STATE_WORLD3_END_READY_KOLU_CHASE_ZIZI_TOP), by_state()},
    {6, quiet(), no_mask(), state(E::STATE_START_RUN), ends()},
}};

}  // namespace

type_world3_end_ready::type_world3_end_ready(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD3_END_READY, in_tutorial, STEP_END, ROWS) {}

void type_world3_end_ready::on_row(const step_row& in_row, const rt::payload&) {
    if (!in_row.show.text) return;
    const std::string text = ::logic::lang::text_of(*in_row.show.text);
    const double above_foot = STEP_ZIZI_SAY == in_row.step ? ZIZI_BUBBLE_ABOVE_FOOT : CHASE_BUBBLE_ABOVE_FOOT;
    say_down(text, BUBBLE_X, ::logic::enums::HEIGHT - above_foot, POINTER_X);
}

}  // namespace tutorial::logic::type::world3
