/*
 * Builds four short scenes from one template, so that they differ only in their narration, lines,
 * speakers and help flag. miss_rows sets a fixed frame of six rows round the lines, four before
 * and two after, and each class passes its own finished table to table_script.
 */
#include "tutorial/logic/type/world5/type_world5_miss.h"

#include <array>
#include <cstddef>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world5 {

namespace {

using namespace story::writing;

constexpr auto kolu_at_reward = under(UNDER_KOLU_AT_REWARD);
constexpr auto cook_under = under(UNDER_COOK_AT_END);
constexpr auto lock_killer_under = under(UNDER_LOCK_KILLER_AT_END);

// The walk to the flowerpot, the narration and the lines said there
// (the first clearing the screen), then the run off and the result.
template <std::size_t N>
constexpr std::array<step_row, N> miss_rows(const std::int32_t* in_narration, const std::array<shows, N - 6>& in_lines,
                                            ::logic::help::help_type in_help) {
    // Six rows are fixed, which leaves N - 6 for lines: N = 7 gives one line at step 4, the run
    // off at 5 and the result at 6. An N below 6 would wrap round to a huge array size and not
    // compile.
    table<N> made;
    made.then(scene_rests())
        .then(waiting(E::STATE_KOLU_QUESTION, 1000))
        .then({quiet(), no_mask(), state(E::STATE_RESULT_GO_TO_REWARD), by_state()})
        .then(narrated(in_narration));
    for (std::size_t i = 0; i < in_lines.size(); ++i)
        made.then({in_lines[i], 0 == i ? tap(0, 0.5) : tap(), nothing(), touch()});
    return made.then(friends_run_off()).then(result(in_help)).rows();
}

// The 7 has to agree with STEP_END in the class; a second line would raise both to 8.
constexpr auto MISS1_ROWS =
    miss_rows<7>(&L::TXT_TUTO_WORLD5_MISS1_1, {kolu_at_reward(&L::TXT_TUTO_WORLD5_MISS1_2)}, H::TYPE_STORY_WORLD5_MISS1);
constexpr auto MISS2_ROWS =
    miss_rows<7>(&L::TXT_TUTO_WORLD5_MISS2_1, {kolu_at_reward(&L::TXT_TUTO_WORLD5_MISS2_2)}, H::TYPE_STORY_WORLD5_MISS2);
constexpr auto MISS3_ROWS =
    miss_rows<7>(&L::TXT_TUTO_WORLD5_MISS3_1, {cook_under(&L::TXT_TUTO_WORLD5_MISS3_2)}, H::TYPE_STORY_WORLD5_MISS3);
// The second line takes step 5, which pushes the run off to 6 and the result to 7.
constexpr auto MISS4_ROWS =
    miss_rows<8>(&L::TXT_TUTO_WORLD5_MISS4_1,
                 {kolu_at_reward(&L::TXT_TUTO_WORLD5_MISS4_2), lock_killer_under(&L::TXT_TUTO_WORLD5_MISS4_3)},
                 H::TYPE_STORY_WORLD5_MISS4);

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
