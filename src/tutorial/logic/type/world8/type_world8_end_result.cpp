/*
 * Plays the story after the last boss from a compile-time table completed by end_scene, and marks
 * a second story told when the result step is reached. The figures change place during the talk,
 * so which placement a line may use depends on where it stands in the table. Two rows raise states
 * that belong to this scene alone: the heroine's walk and the escape.
 */
#include "tutorial/logic/type/world8/type_world8_end_result.h"

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/story_speakers.h"
#include "tutorial/logic/type/story_table.h"

namespace tutorial::logic::type::world8 {

namespace {

using namespace story::writing;
using self = type_world8_end_result;

// The companions stand left and right, Zizi caught between them above;
// once the heroine has gone up to Zizi her bubble hangs below her.
constexpr auto cook = over({80, 300, 180});
// The companions get placements of their own here, in place of the cook_end and lock_killer_end
// that the world 7 scenes use.
constexpr auto lock_killer = over({200, 300, 300});
// Zizi's last line is step 16, just before the row in which she runs away, so no later line should
// use this.
constexpr auto zizi = over({200, 300, 150});
// For the heroine's lines after the walk at step 13; up to then she speaks through kolu.
constexpr auto kolu_by_zizi = under({50, 800, 330});

// Twelve lines fill steps 1 to 12, the walk is 13, three lines follow and the escape is 17. That
// row is written out by hand because it ends by_state(), not after a set wait like the walk's
// 1500, so the next line depends on the scene reporting back. Fourteen lines then fill 18 to 31.
// Each narrated row in the talk is followed at once by an undimming one.
constexpr auto ROWS = story::end_scene<self::STEP_END>(
    {
        cook(&L::TXT_TUTO_WORLD8_END_RESULT_1),
        lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_2),
        kolu(&L::TXT_TUTO_WORLD8_END_RESULT_3),
        zizi(&L::TXT_TUTO_WORLD8_END_RESULT_4),
        zizi(&L::TXT_TUTO_WORLD8_END_RESULT_5),
        kolu(&L::TXT_TUTO_WORLD8_END_RESULT_6),
        zizi(&L::TXT_TUTO_WORLD8_END_RESULT_7),
        narrated(&L::TXT_TUTO_WORLD8_END_RESULT_8),
        undimming(kolu(&L::TXT_TUTO_WORLD8_END_RESULT_9)),
        cook(&L::TXT_TUTO_WORLD8_END_RESULT_10),
        lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_11),
        kolu(&L::TXT_TUTO_WORLD8_END_RESULT_12),
        waiting(E::STATE_WORLD8_END_RESULT_KOLU_GO_TO_ZIZI, 1500),
        narrated(&L::TXT_TUTO_WORLD8_END_RESULT_13),
        undimming(kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_14)),
        zizi(&L::TXT_TUTO_WORLD8_END_RESULT_15),
        {quiet(), block(), state(E::STATE_WORLD8_END_RESULT_ZIZI_RUNAWAY), by_state()},
        cook(&L::TXT_TUTO_WORLD8_END_RESULT_16),
        cook(&L::TXT_TUTO_WORLD8_END_RESULT_17),
        kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_18),
        lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_19),
        cook(&L::TXT_TUTO_WORLD8_END_RESULT_20),
        narrated(&L::TXT_TUTO_WORLD8_END_RESULT_21),
        undimming(kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_22)),
        cook(&L::TXT_TUTO_WORLD8_END_RESULT_23),
        lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_24),
        kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_25),
        kolu_by_zizi(&L::TXT_TUTO_WORLD8_END_RESULT_26),
        cook(&L::TXT_TUTO_WORLD8_END_RESULT_27),
        cook(&L::TXT_TUTO_WORLD8_END_RESULT_28),
        lock_killer(&L::TXT_TUTO_WORLD8_END_RESULT_29),
    },
    {narration(&L::TXT_TUTO_WORLD8_END_RESULT_30),
     narration(&L::TXT_TUTO_WORLD8_END_RESULT_31),
     narration(&L::TXT_TUTO_WORLD8_END_RESULT_32)},
    H::TYPE_STORY_WORLD8_END_RESULT);
// The talk has 31 rows after end_scene's opening step, so STEP_RUN has to be 32 for this to hold.
static_assert(E::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world8_end_result::type_world8_end_result(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_END_RESULT, in_tutorial, STEP_END, ROWS) {}

// The opening before the boss, which nothing starts, is marked told with
// the end, just before it.
void type_world8_end_result::on_row(const step_row& in_row, const rt::payload&) {
    // The test keeps the push to one step; without it the opening would be marked told from the
    // first row that reaches on_row, even if the player left the story early.
    if (STEP_RESULT_SHOW_RESULT == in_row.step)
        ::logic::help::help_manager::getInstance().push_data(H::TYPE_STORY_WORLD8_END_READY, true, true);
}

}  // namespace tutorial::logic::type::world8
