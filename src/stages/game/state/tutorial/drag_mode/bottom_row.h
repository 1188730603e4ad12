#pragma once
// The drag lesson's demonstration works on the board's bottom row: the
// lifted tile is put down three cells on, where it completes the row, and
// later goes back. Whatever stood in the put-down cell is set aside for
// the while and comes back with it, so the demonstration leaves the board
// as it found it.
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
// The lifted tile takes over the put-down cell, its own cell left empty;
// the tile it displaces is hidden and kept aside. Nothing for an empty
// lifted cell, nor while it is already put down.
void put_down_lifted(stages::game::stage_field& in_owner);
// The lifted tile back in its cell and the kept tile back in the put-down
// cell; nothing when nothing is put down.
void take_back_lifted(stages::game::stage_field& in_owner);

}  // namespace stages::game::state::tutorial::drag_mode
