#pragma once
// The drag lesson's demonstration works on the board's bottom row: a tile
// jumps from cell to cell, and tiles hide and show again in their cells.
#include <memory>

namespace obj::tile {
class tile;
}
namespace stages::game {
class stage_field;
}

namespace stages::game::state::tutorial::drag_mode {

// The columns the demonstration uses: the lifted tile and the three it
// completes a row with.
inline constexpr int LIFTED_COL = 1;
inline constexpr int PUT_DOWN_COL = 4;
inline constexpr int ROW_END_COLS[] = {5, 6};

// The tile of that bottom-row cell; null for an empty cell.
std::shared_ptr<obj::tile::tile> bottom_tile(stages::game::stage_field& in_owner, int in_col);
// The tile of one bottom-row cell jumps to another, which it takes over;
// its own cell is left empty. Nothing for an empty cell.
void move_bottom_tile(stages::game::stage_field& in_owner, int in_from_col, int in_to_col);

}  // namespace stages::game::state::tutorial::drag_mode
