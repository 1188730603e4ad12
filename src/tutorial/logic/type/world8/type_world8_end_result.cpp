#include "tutorial/logic/type/world8/type_world8_end_result.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world8 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using H = ::logic::help::help_enum;

// The companions stand left and right, Zizi caught between them above;
// once the heroine has gone up to Zizi her bubble hangs below her.
constexpr bubble_place OVER_COOK{80, 300, 180};
constexpr bubble_place OVER_LOCK_KILLER{200, 300, 300};
constexpr bubble_place OVER_ZIZI{200, 300, 150};
constexpr bubble_place UNDER_KOLU_BY_ZIZI{50, 800, 330};

constexpr shows cook(const std::int32_t* in_text) { return said_over(in_text, OVER_COOK); }
constexpr shows lock_killer(const std::int32_t* in_text) { return said_over(in_text, OVER_LOCK_KILLER); }
constexpr shows zizi(const std::int32_t* in_text) { return said_over(in_text, OVER_ZIZI); }
constexpr shows kolu_by_zizi(const std::int32_t* in_text) { return said_under(in_text, UNDER_KOLU_BY_ZIZI); }

// Step | Shows | Mask | Raises | Advances by.
const std::array<step_row, 38> ROWS{{
    // The end scene comes to rest.
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, cook(&L::TXT_TUTO_WORLD8_END_RESULT_1), tap(), nothing(), touch()},
    {2, lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_2), tap(), nothing(), touch()},
    {3, kolu(&L::TXT_TUTO_WORLD8_END_RESULT_3), tap(), nothing(), touch()},
    {4, zizi(&L::TXT_TUTO_WORLD8_END_RESULT_4), tap(), nothing(), touch()},
    {5, zizi(&L::TXT_TUTO_WORLD8_END_RESULT_5), tap(), nothing(), touch()},
    {6, kolu(&L::TXT_TUTO_WORLD8_END_RESULT_6), tap(), nothing(), touch()},
    {7, zizi(&L::TXT_TUTO_WORLD8_END_RESULT_7), tap(), nothing(), touch()},
    {8, narration(&L::TXT_TUTO_WORLD8_END_RESULT_8), tap_dim_in(), nothing(), touch()},
    {9, kolu(&L::TXT_TUTO_WORLD8_END_RESULT_9), tap_undim(), nothing(), touch()},
    {10, cook(&L::TXT_TUTO_WORLD8_END_RESULT_10), tap(), nothing(), touch()},
    {11, lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_11), tap(), nothing(), touch()},
    {12, kolu(&L::TXT_TUTO_WORLD8_END_RESULT_12), tap(), nothing(), touch()},
    {13, quiet(), block(), state(E::STATE_WORLD8_END_RESULT_KOLU_GO_TO_ZIZI), after(1500)},
    {14, narration(&L::TXT_TUTO_WORLD8_END_RESULT_13), tap_dim_in(), nothing(), touch()},
    {15, kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_14), tap_undim(), nothing(), touch()},
    {16, zizi(&L::TXT_TUTO_WORLD8_END_RESULT_15), tap(), nothing(), touch()},
    {17, quiet(), block(), state(E::STATE_WORLD8_END_RESULT_ZIZI_RUNAWAY), by_state()},
    {18, cook(&L::TXT_TUTO_WORLD8_END_RESULT_16), tap(), nothing(), touch()},
    {19, cook(&L::TXT_TUTO_WORLD8_END_RESULT_17), tap(), nothing(), touch()},
    {20, kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_18), tap(), nothing(), touch()},
    {21, lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_19), tap(), nothing(), touch()},
    {22, cook(&L::TXT_TUTO_WORLD8_END_RESULT_20), tap(), nothing(), touch()},
    {23, narration(&L::TXT_TUTO_WORLD8_END_RESULT_21), tap_dim_in(), nothing(), touch()},
    {24, kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_22), tap_undim(), nothing(), touch()},
    {25, cook(&L::TXT_TUTO_WORLD8_END_RESULT_23), tap(), nothing(), touch()},
    {26, lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_24), tap(), nothing(), touch()},
    {27, kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_25), tap(), nothing(), touch()},
    {28, kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_26), tap(), nothing(), touch()},
    {29, cook(&L::TXT_TUTO_WORLD8_END_RESULT_27), tap(), nothing(), touch()},
    {30, cook(&L::TXT_TUTO_WORLD8_END_RESULT_28), tap(), nothing(), touch()},
    {31, lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_29), tap(), nothing(), touch()},
    // The run off the top; what follows waits until the friends are there.
    {32, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()},
    {33, narration(&L::TXT_TUTO_WORLD8_END_RESULT_30), tap_dim_in(), nothing(), touch()},
    {34, narration(&L::TXT_TUTO_WORLD8_END_RESULT_31), tap_dim(), nothing(), touch()},
    {35, narration(&L::TXT_TUTO_WORLD8_END_RESULT_32), tap_dim(), nothing(), touch()},
    {36, quiet(), block_undim(), nothing(), after(500)},
    {37, quiet(), no_mask(), help_and_state(::logic::help::to_number(H::TYPE_STORY_WORLD8_END_RESULT), E::STATE_RESULT_STOP_HERO),
     ends()},
}};

}  // namespace

type_world8_end_result::type_world8_end_result(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_END_RESULT, in_tutorial, STEP_END, ROWS) {}

// The opening before the boss, which nothing starts, is marked told with
// the end, just before it.
void type_world8_end_result::on_row(const step_row& in_row, const rt::payload&) {
    if (STEP_RESULT_SHOW_RESULT == in_row.step)
        ::logic::help::help_manager::getInstance().push_data(H::TYPE_STORY_WORLD8_END_READY, true, true);
}

}  // namespace tutorial::logic::type::world8
