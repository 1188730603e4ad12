#pragma once
// The layer of floating numbers over cells: the points of a break in the
// breaking creature's colour, or gold followed by "G". Each number pops in
// after 0.2 s, rises while it fades and removes itself.
#include <cstdint>
#include <memory>
#include <string>

#include "logic/util/position.h"
#include "runtime/display/container.h"

namespace stages::game::effect {

class score_effect : public rt::container {
public:
    static constexpr double BOX_WIDTH = 200;
    static constexpr double BOX_HEIGHT = 100;
    static constexpr double SCORE_SIZE = 35;
    static constexpr double GOLD_SIZE = 40;
    static constexpr std::uint32_t GOLD_COLOR = 0xFFC000;
    static constexpr double POP_DELAY = 0.2;
    static constexpr double POP_DURATION = 0.3;
    static constexpr double RISE = 30;
    static constexpr double SCORE_RISE_DURATION = 0.5;
    static constexpr double GOLD_RISE_DURATION = 1;

    score_effect() { set_touchable(false); }

    // in_cell: x column, y row. False and nothing for 0.
    bool make_effect(const logic::util::position& in_cell, std::uint32_t in_score, double in_board_y,
                     std::uint32_t in_color);
    bool make_gold_effect(const logic::util::position& in_cell, std::uint32_t in_gold, double in_board_y);

private:
    void show_number(const logic::util::position& in_cell, double in_board_y, std::string in_text, double in_size,
                     std::uint32_t in_color, double in_rise_duration);
};

}  // namespace stages::game::effect
