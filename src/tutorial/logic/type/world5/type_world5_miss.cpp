#include "tutorial/logic/type/world5/type_world5_miss.h"

#include <array>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/logic/type/story_speakers.h"

namespace tutorial::logic::type::world5 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using ::logic::help::help_enum;
using ::logic::help::to_number;

constexpr shows kolu_at_reward(const std::int32_t* in_text) { return said_under(in_text, UNDER_KOLU_AT_REWARD); }
constexpr shows cook_under(const std::int32_t* in_text) { return said_under(in_text, UNDER_COOK_AT_END); }
constexpr shows lock_killer_under(const std::int32_t* in_text) { return said_under(in_text, UNDER_LOCK_KILLER_AT_END); }

// The walk to the flowerpot, the narration and the lines said there
// (undimming the screen), then the run off and the result.
template <std::size_t N>
std::array<step_row, N> miss_rows(const std::int32_t* in_narration, const std::array<shows, N - 6>& in_lines,
                                  std::uint32_t in_help) {
    std::array<step_row, N> rows{{
        {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
        {1, quiet(), block(), state(E::STATE_KOLU_QUESTION), after(1000)},
        {2, quiet(), no_mask(), state(E::STATE_RESULT_GO_TO_REWARD), by_state()},
        {3, narration(in_narration), tap_dim_in(), nothing(), touch()},
    }};
    std::uint32_t step = 4;
    for (const shows& said : in_lines) {
        rows[step] = {step, said, 4 == step ? tap(0, 0.5) : tap(), nothing(), touch()};
        ++step;
    }
    rows[step] = {step, quiet(), no_mask(), state(E::STATE_RESULT_MOVE), by_state()};
    ++step;
    rows[step] = {step, quiet(), no_mask(), help_and_state(in_help, E::STATE_RESULT_STOP_HERO), ends()};
    return rows;
}

const std::array<step_row, 7> MISS1_ROWS = miss_rows<7>(
    &L::TXT_TUTO_WORLD5_MISS1_1, {kolu_at_reward(&L::TXT_TUTO_WORLD5_MISS1_2)}, to_number(help_enum::TYPE_STORY_WORLD5_MISS1));
const std::array<step_row, 7> MISS2_ROWS = miss_rows<7>(
    &L::TXT_TUTO_WORLD5_MISS2_1, {kolu_at_reward(&L::TXT_TUTO_WORLD5_MISS2_2)}, to_number(help_enum::TYPE_STORY_WORLD5_MISS2));
const std::array<step_row, 7> MISS3_ROWS = miss_rows<7>(
    &L::TXT_TUTO_WORLD5_MISS3_1, {cook_under(&L::TXT_TUTO_WORLD5_MISS3_2)}, to_number(help_enum::TYPE_STORY_WORLD5_MISS3));
const std::array<step_row, 8> MISS4_ROWS =
    miss_rows<8>(&L::TXT_TUTO_WORLD5_MISS4_1,
                 {kolu_at_reward(&L::TXT_TUTO_WORLD5_MISS4_2), lock_killer_under(&L::TXT_TUTO_WORLD5_MISS4_3)},
                 to_number(help_enum::TYPE_STORY_WORLD5_MISS4));

}  // namespace

type_world5_miss1::type_world5_miss1(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD5_MISS1, in_tutorial, STEP_END, MISS1_ROWS) {}
type_world5_miss2::type_world5_miss2(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD5_MISS2, in_tutorial, STEP_END, MISS2_ROWS) {}
type_world5_miss3::type_world5_miss3(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD5_MISS3, in_tutorial, STEP_END, MISS3_ROWS) {}
type_world5_miss4::type_world5_miss4(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD5_MISS4, in_tutorial, STEP_END, MISS4_ROWS) {}

}  // namespace tutorial::logic::type::world5
