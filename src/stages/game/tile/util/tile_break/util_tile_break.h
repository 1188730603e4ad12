#pragma once
// Which cells break after the player moved a creature, and breaking them.
// A line of three or more equal creatures through the examined cell is a
// match; its size picks the cells it breaks (more in fever or with super
// power), the coins it leaves, the magic dice of five; two lines through
// one cell leave the super item. No gravity, no refill, no cascade.
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/tile/tile_enum.h"
#include "logic/util/position.h"
#include "stages/game/tile/util/tile_break/tile_break_data.h"
#include "stages/game/tile/util/tile_break/util_tile_break_add_score.h"

namespace obj::tile {
class tile;
}
namespace stages::game::tile {
class tile_list;
}

namespace stages::game::tile::util::tile_break {

class util_tile_break {
public:
    using cell_list = std::vector<logic::util::position>;
    static constexpr double GROUP_DELAY = 0.15;
    // The costume set that breaks a corner next to a crossing.
    static constexpr std::uint32_t CORNER_FULL_SET = 2;

    // The swipe road: the moved tile's lines.
    cell_list break_tile(tile_list& in_board, const std::shared_ptr<obj::tile::tile>& in_tile, int in_col, int in_row,
                         int in_prev_col, int in_prev_row);
    // The drag road: the dragged tile's lines, then every line of the board.
    cell_list break_all(tile_list& in_board, int in_col, int in_row, std::uint32_t in_dir);
    // Group i breaks 0.15 s x i after the call.
    bool make_break_tile_using_data(tile_list& in_board, const std::vector<tile_break_data>& in_groups, int in_col_step,
                                    int in_row_step, cell_list& io_broken, std::uint32_t in_break_type,
                                    bool in_make_coin);
    bool make_coin_tile(tile_list& in_board, const logic::util::position& in_start, int in_col_step, int in_row_step,
                        std::uint32_t in_count, logic::tile::tile_index in_coin);
    bool make_coin_tile_using_data(tile_list& in_board, int in_col_step, int in_row_step,
                                   const std::vector<make_coin_data>* in_coins);
    // The box on the cell scores; false when none lies there.
    bool check_break_special_tile(tile_list& in_board, int in_col, int in_row, std::uint32_t in_points,
                                  std::uint32_t in_double_points);
    void clear() {}

private:
    struct run {
        int col = 0;
        int row = 0;
        int length = 0;
    };
    struct context {
        tile_list& board;
        bool is_fever;
        bool is_wide;
        std::uint32_t dir;
        cell_list& broken;
    };

    run find_run(tile_list& in_board, logic::tile::tile_index in_kind, int in_col, int in_row, bool in_horizontal) const;
    bool is_suitable_tile(tile_list& in_board, int in_col, int in_row) const;
    // The line of creature in_kind through the cell; its rule size.
    std::uint32_t break_line(context& io, int in_col, int in_row, bool in_horizontal, logic::tile::tile_index in_kind);
    void make_match_5_tile(context& io, const run& in_run, bool in_horizontal, logic::tile::tile_index in_kind,
                           int in_col, int in_row);
    void lay_coins(context& io, const run& in_run, bool in_horizontal, std::uint32_t in_size);
    std::uint32_t break_all_internal(context& io, int in_col, int in_row);
    void check_crossing(context& io, const cell_list& in_cells);
    bool is_enable_break_tile(const obj::tile::tile* in_tile) const;

    util_tile_break_add_score add_score_;
};

}  // namespace stages::game::tile::util::tile_break
