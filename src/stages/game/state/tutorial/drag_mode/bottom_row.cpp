/*
 * Moves one tile of the bottom row to another cell and back, keeping both affected tiles in a
 * record that belongs to the run. put_down_lifted fills the record and take_back_lifted empties
 * it, so the two calls take turns, and a call out of turn changes nothing. Without a tile list or
 * a grid, both leave board and record alone and bottom_tile gives null.
 */
#include "stages/game/state/tutorial/drag_mode/bottom_row.h"

#include "common_lib/owner/owners.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::state::tutorial::drag_mode {

namespace {
constexpr int BOTTOM_ROW = 0;

// What the demonstration has moved, for one run.
struct put_down_record {
    // A non-null lifted also serves as the mark that the demonstration is under way; displaced may
    // be null even then, when the put-down cell was empty.
    std::shared_ptr<obj::tile::tile> lifted;
    std::shared_ptr<obj::tile::tile> displaced;
};
put_down_record& record() {
    return common_lib::owner::run().get<put_down_record>([] { return std::make_unique<put_down_record>(); });
}

stages::game::tile::container::container_tiles* grid_of(stages::game::stage_field& in_owner) {
    auto* tiles = in_owner.tile_list();
    return tiles ? tiles->container_tiles() : nullptr;
}

void place(stages::game::tile::container::container_tiles& in_grid, const std::shared_ptr<obj::tile::tile>& in_tile,
           int in_col) {
    // The grid cell, the tile's position and its own column and row are set together so that they
    // agree; a null tile just empties the cell.
    in_grid.set_tile(in_tile, in_col, BOTTOM_ROW);
    if (!in_tile) return;
    in_tile->set_position(obj::tile::util_tile::calc_tile_list_pos_x(in_col),
                          obj::tile::util_tile::calc_tile_list_pos_y(BOTTOM_ROW));
    in_tile->set_array_pos(in_col, BOTTOM_ROW);
}
}  // namespace

std::shared_ptr<obj::tile::tile> bottom_tile(stages::game::stage_field& in_owner, int in_col) {
    auto* grid = grid_of(in_owner);
    return grid ? grid->get_tile(in_col, BOTTOM_ROW) : nullptr;
}

void put_down_lifted(stages::game::stage_field& in_owner) {
    auto* grid = grid_of(in_owner);
    put_down_record& moved = record();
    if (!grid || moved.lifted) return;
    moved.lifted = grid->get_tile(LIFTED_COL, BOTTOM_ROW);
    if (!moved.lifted) return;
    moved.displaced = grid->get_tile(PUT_DOWN_COL, BOTTOM_ROW);
    if (moved.displaced) moved.displaced->hide();
    // The record already holds the tile, so emptying its cell does not lose it.
    grid->set_tile(nullptr, LIFTED_COL, BOTTOM_ROW);
    place(*grid, moved.lifted, PUT_DOWN_COL);
}

void take_back_lifted(stages::game::stage_field& in_owner) {
    auto* grid = grid_of(in_owner);
    put_down_record& moved = record();
    if (!grid || !moved.lifted) return;
    // Cells the board has changed since are left to it.
    if (grid->get_tile(PUT_DOWN_COL, BOTTOM_ROW) == moved.lifted && !grid->get_tile(LIFTED_COL, BOTTOM_ROW)) {
        place(*grid, moved.lifted, LIFTED_COL);
        // Runs second because column 4 still holds the lifted tile until now; a null displaced
        // empties that cell again.
        place(*grid, moved.displaced, PUT_DOWN_COL);
        if (moved.displaced) moved.displaced->show();
    }
    // Cleared even when the cells were left alone, otherwise the next put_down_lifted would do
    // nothing.
    moved = {};
}

}  // namespace stages::game::state::tutorial::drag_mode
