#pragma once
// The guided lesson of the board's two moves: the run starts with the
// guide beside it, stops at a guide for one guided swap, then teaches the
// drag on highlighted cells (touch the tile, touch it again to grab it,
// let it go where the second highlight shows), explains, and hands the run
// back. Nothing in the game starts it; started before a run, it plays as
// written.
#include <cstdint>

#include "tutorial/logic/type/board_lesson.h"

namespace tutorial::logic::type {

class type_move_count : public board_lesson {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_INTRO = 1;
    static constexpr std::uint32_t STEP_DESC1 = 2;
    static constexpr std::uint32_t STEP_DESC2 = 3;
    static constexpr std::uint32_t STEP_PLAY = 4;
    static constexpr std::uint32_t STEP_MATCHING = 5;
    static constexpr std::uint32_t STEP_DESC3 = 6;
    static constexpr std::uint32_t STEP_DRAG1 = 7;
    static constexpr std::uint32_t STEP_DRAG2 = 8;
    static constexpr std::uint32_t STEP_DRAG3 = 9;
    static constexpr std::uint32_t STEP_DESC4 = 10;
    static constexpr std::uint32_t STEP_DESC5 = 11;
    static constexpr std::uint32_t STEP_DESC6 = 12;
    static constexpr std::uint32_t STEP_GAME_START = 13;
    static constexpr std::uint32_t STEP_END = 14;
    // The tile to drag, and the cell to let it go in.
    static constexpr std::uint32_t DRAG_FROM_COL = 0;
    static constexpr std::uint32_t DRAG_TO_COL = 4;
    static constexpr std::uint32_t DRAG_ROW = 1;

    explicit type_move_count(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type
