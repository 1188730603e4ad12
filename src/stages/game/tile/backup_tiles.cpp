/*
 * Records rows as plain tile numbers, 0 standing for an empty cell, in two lists that run side by
 * side: the tiles and the boxes over them. Entry i of one list belongs with entry i of the other,
 * so a new row goes in with push first and push_special_tiles second. restore_tiles turns the
 * numbers back into views through the board's containers and ends by emptying both lists.
 */
#include "stages/game/tile/backup_tiles.h"

#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::tile {

namespace {
using logic::tile::tile_enum;
constexpr int COLS = tile_enum::TILE_MAX_COL;
}  // namespace

bool backup_tiles::push(const obj::tile::logic::tile_row* in_row) {
    if (!in_row) return false;
    index_row kept;
    kept.reserve(in_row->size());
    for (const auto& cell : *in_row) kept.push_back(cell ? logic::tile::to_number(cell->index()) : 0);
    vec_.push_back(std::move(kept));
    if (MAX_ROW < vec_.size()) {
        vec_.erase(vec_.begin());
        // When rows come one at a time, the new row's boxes are not in yet: the box list holds
        // fifteen rows, drops to fourteen here, and the push_special_tiles that follows brings it
        // level with the tiles again.
        if (!special_tiles_vec_.empty()) special_tiles_vec_.erase(special_tiles_vec_.begin());
    }
    return true;
}

bool backup_tiles::push_special_tiles(const std::array<logic::tile::tile_index, COLS>& in_row) {
    index_row kept;
    for (const auto box : in_row) kept.push_back(logic::tile::to_number(box));
    special_tiles_vec_.push_back(std::move(kept));
    return true;
}

bool backup_tiles::reset() {
    vec_.clear();
    special_tiles_vec_.clear();
    return true;
}

bool backup_tiles::backup_all_tiles(const tile_list* in_board) {
    if (!in_board || !in_board->container_tiles()) return false;
    const auto& rows = in_board->container_tiles()->tiles();
    for (const auto& row : rows) push(&row);
    const container::special_tiles* boxes = in_board->container_special_tiles();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        std::array<logic::tile::tile_index, COLS> kept{};
        for (int col = 0; col < COLS; ++col)
            if (boxes && boxes->get_tile(col, row)) kept[static_cast<std::size_t>(col)] = tile_enum::TILE_SPECIAL_TILE;
        push_special_tiles(kept);
    }
    return true;
}

bool backup_tiles::restore_tiles(tile_list& in_board) {
    container::container_tiles* grid = in_board.container_tiles();
    if (!grid) return true;
    for (const auto& kept : vec_) {
        // The grid's length before the push is the row number, so the first kept row becomes row 0
        // of an emptied grid and matches box row 0 below.
        const int row = static_cast<int>(grid->length());
        obj::tile::logic::tile_row cells(COLS);
        for (int col = 0; col < COLS && col < static_cast<int>(kept.size()); ++col)
            if (0 != kept[static_cast<std::size_t>(col)])
                cells[static_cast<std::size_t>(col)] =
                    grid->make_tile_internal(col, row, logic::tile::to_tile_index(kept[static_cast<std::size_t>(col)]));
        grid->push_row(std::move(cells));
    }
    // Boxes come after all the tiles, since special_tiles::make refuses a cell with no tile
    // beneath.
    for (std::size_t row = 0; row < special_tiles_vec_.size(); ++row)
        for (std::size_t col = 0; col < special_tiles_vec_[row].size(); ++col)
            if (0 != special_tiles_vec_[row][col])
                in_board.container_special_tiles()->make(static_cast<int>(col), static_cast<int>(row),
                                                         logic::tile::to_tile_index(special_tiles_vec_[row][col]));
    return reset();
}

}  // namespace stages::game::tile
