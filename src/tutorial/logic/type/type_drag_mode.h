#pragma once
// The drag lesson, at every start of the stage that first asks for drags:
// the run stands still while the guide tells of the drag, and a finger
// shows it on the bottom row (a tile carried three cells to the right,
// where it completes a row that breaks) three times, then over and over
// until the player presses on; after a last word the row is whole again
// and the run starts.
#include <cstdint>

#include "tutorial/logic/type/board_lesson.h"

namespace tutorial::logic::type {

class type_drag_mode : public board_lesson {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_INTRO = 1;
    static constexpr std::uint32_t STEP_SHOW_ANI1 = 2;
    static constexpr std::uint32_t STEP_SHOW_ANI2 = 3;
    static constexpr std::uint32_t STEP_SHOW_ANI3 = 4;
    static constexpr std::uint32_t STEP_SHOW_ANI_LOOP = 5;
    static constexpr std::uint32_t STEP_OK = 6;
    static constexpr std::uint32_t STEP_PLAY = 7;
    static constexpr std::uint32_t STEP_END = 8;
    // The cell the finger lifts its tile from: the bottom row's second.
    static constexpr std::uint32_t POINTER_COL = 1;
    static constexpr std::uint32_t POINTER_ROW = 0;

    explicit type_drag_mode(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type
