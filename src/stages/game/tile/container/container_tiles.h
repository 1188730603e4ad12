#pragma once
// The board's grid: rows of seven cells (row 0 nearest the heroine, the
// newest row last), each cell a tile or none. It makes new rows through the
// row generator, decides what one hit on a cell removes when a box lies
// over the tile, counts removed tiles for the missions and answers the
// counts the fast-up and magic-dice rules read.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "stages/game/tile/container/icontainer.h"

namespace stages::game::tile {
class tile_list;
}

namespace stages::game::tile::container {

class container_tiles : public icontainer {
public:
    // The top rows of the grid that are not on screen yet.
    static constexpr int SCREEN_TOP_INVISIBLE_ROW = 2;

    explicit container_tiles(tile_list& in_board) : board_(in_board) {}

    // One new row at the top; in_hero_col -1 for none.
    bool make_tiles(int in_hero_col);
    // A view of that index at the cell, told its cell, not put in the grid.
    std::shared_ptr<obj::tile::tile> make_tile_internal(int in_col, int in_row, logic::tile::tile_index in_index);
    // None when the row does not exist, the column is outside it or the cell is taken.
    std::shared_ptr<obj::tile::tile> make_tile(int in_col, int in_row, logic::tile::tile_index in_index);
    std::shared_ptr<obj::tile::tile> get_tile(int in_col, int in_row) const;
    const obj::tile::logic::tile_row* get_row(int in_row) const;
    bool set_tile(std::shared_ptr<obj::tile::tile> in_tile, int in_col, int in_row);
    // One hit on the tile's cell; true only when the tile itself left the grid.
    bool remove_tile(const std::shared_ptr<obj::tile::tile>& in_tile, bool in_count);
    bool remove_tile_by_index(int in_col, int in_row, bool in_count);
    // Hits until the tile has left; only the first hit counts.
    bool remove_tile_totally(const std::shared_ptr<obj::tile::tile>& in_tile, bool in_count);
    bool remove_tile_totally_by_index(int in_col, int in_row, bool in_count);
    bool clear_row(int in_row, bool in_with_effect);
    // Appends a row built elsewhere (a retry's rows).
    void push_row(obj::tile::logic::tile_row in_row) { tiles_.push_back(std::move(in_row)); }
    // Takes row 0 out of the grid (after clear_row).
    void remove_first_row();
    void clear_tiles();
    bool update_tile_pos();
    // Mission and achievement counting of a removed tile; x and y inside the board.
    bool add_get_tile_count(logic::tile::tile_index in_index, int in_x, int in_y, bool in_count);
    std::uint32_t get_screen_tile_count() const;
    std::uint32_t get_screen_full_tile_count() const;
    // Creature index -> tiles of it on the whole grid, by ascending index.
    std::map<std::uint32_t, std::uint32_t> calc_normal_tile_count_in_screen() const;
    bool set_fps(double in_fps);
    const obj::tile::logic::tile_rows& tiles() const { return tiles_; }
    std::size_t length() const { return tiles_.size(); }

private:
    bool in_grid(int in_col, int in_row) const;
    void let_go(const std::shared_ptr<obj::tile::tile>& in_tile);
    // The boxes as rows of the grid's shape, for the row generator.
    void refresh_box_rows();

    tile_list& board_;
    obj::tile::logic::tile_rows tiles_;
    obj::tile::logic::tile_rows box_rows_;
};

}  // namespace stages::game::tile::container
