#include "tutorial/logic/type/type_drag_mode.h"

#include <array>

#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type {

// The lesson's rows, in a namespace of their own: the short names below
// stay out of the sources compiled after this one.
namespace drag_mode_rows {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using T = type_drag_mode;

// Step | Shows | Mask | Raises | Advances by. No step sets the mask: the
// run below stands still by its pause state, not by a cover. The game's
// start state takes step 0 on; the finger takes steps 2 to 4 on by itself
// after one cycle and repeats at step 5.
const std::array<step_row, 8> ROWS{{
    {T::STEP_WILL_BE_START, hiding_msg(quiet()), no_mask(), nothing(), by_state()},
    {T::STEP_INTRO, with_portrait(msg(&L::TXT_TUTO_DRAG_MODE_1), E::MSG_CHARACTER_TYPE_RONI), no_mask(),
     state(E::STATE_PAUSE), next_button()},
    {T::STEP_SHOW_ANI1, msg(&L::TXT_TUTO_DRAG_MODE_2), no_mask(), nothing(), by_state()},
    {T::STEP_SHOW_ANI2, msg(&L::TXT_TUTO_DRAG_MODE_2), no_mask(), nothing(), by_state()},
    {T::STEP_SHOW_ANI3, msg(&L::TXT_TUTO_DRAG_MODE_2), no_mask(), nothing(), by_state()},
    {T::STEP_SHOW_ANI_LOOP, msg(&L::TXT_TUTO_DRAG_MODE_2), no_mask(), nothing(), next_button()},
    // The row is made whole again before the run starts.
    {T::STEP_OK, msg(&L::TXT_TUTO_DRAG_MODE_3), no_mask(), state(E::STATE_DRAG_MODE_RESET_TILE), next_button()},
    {T::STEP_PLAY, quiet(), no_mask(), state(E::STATE_PLAY_GAME), ends()},
}};

// The board column: the finger is made at the start, plays from the
// bottom row's second cell at steps 2 to 5, and is gone for the rest.
const std::array<board_step, 7> BOARD{{
    {T::STEP_WILL_BE_START, board_tool::make_pointer},
    {T::STEP_INTRO, board_tool::pointer_hidden},
    {T::STEP_SHOW_ANI1, board_tool::pointer_at, T::POINTER_COL, T::POINTER_ROW},
    {T::STEP_SHOW_ANI2, board_tool::pointer_at, T::POINTER_COL, T::POINTER_ROW},
    {T::STEP_SHOW_ANI3, board_tool::pointer_at, T::POINTER_COL, T::POINTER_ROW},
    {T::STEP_SHOW_ANI_LOOP, board_tool::pointer_at, T::POINTER_COL, T::POINTER_ROW},
    {T::STEP_OK, board_tool::pointer_hidden},
}};

}  // namespace drag_mode_rows

type_drag_mode::type_drag_mode(ui::tutorial& in_tutorial)
    : board_lesson(tutorial_enum::TYPE_DRAG_MODE, in_tutorial, STEP_END, drag_mode_rows::ROWS, drag_mode_rows::BOARD) {}

}  // namespace tutorial::logic::type
