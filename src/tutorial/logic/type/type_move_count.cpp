#include "tutorial/logic/type/type_move_count.h"

#include <array>

#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"

namespace tutorial::logic::type {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using T = type_move_count;

// Step | Shows | Mask | Raises | Advances by. The start state takes step
// 0 on; the board takes on the guide step (a guide in reach), the swap
// and the three drag steps (the touches on the highlighted cells).
const std::array<step_row, 14> ROWS{{
    {T::STEP_WILL_BE_START, hiding_msg(quiet()), no_mask(), nothing(), by_state()},
    {T::STEP_INTRO, with_portrait(msg(&L::TXT_TUTO_MOVE_COUNT_1), E::MSG_CHARACTER_TYPE_RONI), no_mask(),
     state(E::STATE_PLAY), after(1000)},
    {T::STEP_DESC1, msg(&L::TXT_TUTO_MOVE_COUNT_2), no_mask(), state(E::STATE_PAUSE), next_button()},
    {T::STEP_DESC2, msg(&L::TXT_TUTO_MOVE_COUNT_3), no_mask(), nothing(), next_button()},
    {T::STEP_PLAY, msg(&L::TXT_TUTO_MOVE_COUNT_4), no_mask(), state(E::STATE_PLAY), by_screen()},
    {T::STEP_MATCHING, msg(&L::TXT_TUTO_MOVE_COUNT_5), no_mask(), guide_and_state(E::STATE_STOP_NEAR_GUIDE),
     by_screen()},
    {T::STEP_DESC3, msg(&L::TXT_TUTO_MOVE_COUNT_6), no_mask(), state(E::STATE_PAUSE), next_button()},
    // Only the board's touches run while the drag is taught.
    {T::STEP_DRAG1, msg(&L::TXT_TUTO_MOVE_COUNT_7), no_mask(), state(E::STATE_DRAG_MODE), by_screen()},
    {T::STEP_DRAG2, msg(&L::TXT_TUTO_MOVE_COUNT_7), no_mask(), nothing(), by_screen()},
    {T::STEP_DRAG3, msg(&L::TXT_TUTO_MOVE_COUNT_7), no_mask(), nothing(), by_screen()},
    {T::STEP_DESC4, msg(&L::TXT_TUTO_MOVE_COUNT_8), no_mask(), state(E::STATE_PAUSE), next_button()},
    {T::STEP_DESC5, msg(&L::TXT_TUTO_MOVE_COUNT_9), no_mask(), nothing(), next_button()},
    {T::STEP_DESC6, msg(&L::TXT_TUTO_MOVE_COUNT_10), no_mask(), nothing(), next_button()},
    {T::STEP_GAME_START, quiet(), no_mask(), state(E::STATE_PLAY_GAME), ends()},
}};

// The board column: the tools are made at the start; the tile is touched
// twice where it stands, then let go where the drag ends.
const std::array<board_step, 4> BOARD{{
    {T::STEP_WILL_BE_START, board_tool::make_highlight},
    {T::STEP_DRAG1, board_tool::highlight_touch_at, T::DRAG_FROM_COL, T::DRAG_ROW},
    {T::STEP_DRAG2, board_tool::highlight_at, T::DRAG_FROM_COL, T::DRAG_ROW},
    {T::STEP_DRAG3, board_tool::highlight_at, T::DRAG_TO_COL, T::DRAG_ROW},
}};

}  // namespace

type_move_count::type_move_count(ui::tutorial& in_tutorial)
    : board_lesson(tutorial_enum::TYPE_MOVE_COUNT, in_tutorial, STEP_END, ROWS, BOARD) {}

}  // namespace tutorial::logic::type
