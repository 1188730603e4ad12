#include "stages/game/state/tutorial/drag_mode/bottom_row.h"

#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::state::tutorial::drag_mode {

namespace {
constexpr int BOTTOM_ROW = 0;

stages::game::tile::container::container_tiles* grid_of(stages::game::stage_field& in_owner) {
    auto* tiles = in_owner.tile_list();
    return tiles ? tiles->container_tiles() : nullptr;
}
}  // namespace

std::shared_ptr<obj::tile::tile> bottom_tile(stages::game::stage_field& in_owner, int in_col) {
    auto* grid = grid_of(in_owner);
    return grid ? grid->get_tile(in_col, BOTTOM_ROW) : nullptr;
}

void move_bottom_tile(stages::game::stage_field& in_owner, int in_from_col, int in_to_col) {
    auto* grid = grid_of(in_owner);
    std::shared_ptr<obj::tile::tile> moved = grid ? grid->get_tile(in_from_col, BOTTOM_ROW) : nullptr;
    if (!moved) return;
    moved->set_position(obj::tile::util_tile::calc_tile_list_pos_x(in_to_col),
                        obj::tile::util_tile::calc_tile_list_pos_y(BOTTOM_ROW));
    moved->set_array_pos(in_to_col, BOTTOM_ROW);
    grid->set_tile(moved, in_to_col, BOTTOM_ROW);
    grid->set_tile(nullptr, in_from_col, BOTTOM_ROW);
}

}  // namespace stages::game::state::tutorial::drag_mode
