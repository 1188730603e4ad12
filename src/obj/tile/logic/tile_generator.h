#pragma once
// Decides what stands in each cell of a new board row and makes the tiles
// for it: a running wall pattern's codes first, then a due magic dice, an
// automatic lock in the heroine's column, fever coins, a lock by the
// chapter's chance and last a random creature that never completes a line
// of three; a second pass lays boxes over creature cells. It also owns the
// board's tile pool and the animation frames shared by every tile of an
// index, and is the one place through which board tiles are made and given
// back.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "logic/tile/tile_enum.h"
#include "obj/tile/tile.h"
#include "obj/wall/wall_data.h"

namespace rt {
class container;
}
namespace stages::game {
class istage_field;
}
namespace stages::game::tile::util {
class chapter_data;
}

namespace obj::tile {
class tile_pool;
}

namespace obj::tile::logic {

// A board row, column 0 (left) to 6; none for an empty cell.
using tile_row = std::vector<std::shared_ptr<tile>>;
// The board's rows, row 0 nearest the heroine.
using tile_rows = std::vector<tile_row>;
using frame_list = std::vector<std::shared_ptr<rt::texture>>;

// What a new row is made on: the board's tiles and the boxes laid over
// them (rows of the same shape), the container the tiles are shown in and
// the game screen.
struct board_view {
    const tile_rows& tiles;
    const tile_rows& special_tiles;
    rt::container& parent;
    stages::game::istage_field& stage;
};

class tile_generator {
    struct guard {};

public:
    static constexpr int MATCH_RESULT_OK = 0;
    static constexpr int MATCH_RESULT_FAIL = 1;
    static constexpr int MATCH_RESULT_DOUBLE_FAIL = 2;
    // Rows on the board before an automatic lock or box may be placed.
    static constexpr std::size_t AUTO_MIN_ROWS = 7;
    // Redraws of a cell that keeps completing a line before it is left empty.
    static constexpr int MAX_REDRAW = 32;
    static constexpr double FEVER_FPS = 72;
    static constexpr int PERCENT_DRAW = 100;

    // Lays a box over the tile at a cell; true when it was made.
    using make_box_fn = std::function<bool(int in_col, int in_row, ::logic::tile::tile_index in_box)>;

    explicit tile_generator(guard);
    ~tile_generator();
    static tile_generator& getInstance();

    // The new row of seven entries; in_hero_col -1 when there is none.
    tile_row make_tiles(const board_view& in_board, int in_hero_col,
                        const stages::game::tile::util::chapter_data& in_rules,
                        const std::optional<wall::wall_row>& in_wall_row, bool in_make_dice);
    // Lays the boxes of row in_row (already on the board); the kind of the
    // last box made (25 or 33), 0 for none. out_boxes gets the seven
    // results in column order.
    ::logic::tile::tile_index make_special_tiles(const board_view& in_board, int in_row, int in_hero_col, double in_percent,
                                  bool in_auto_show, double in_x2_percent, bool in_x2_auto_show,
                                  const std::optional<wall::wall_row>& in_wall_row, const make_box_fn& in_make_box,
                                  std::array<::logic::tile::tile_index, ::logic::tile::tile_enum::TILE_MAX_COL>& out_boxes);
    // A shown tile, from the pool when one waits, else made and added (at
    // the back, or on top); none for index 0 or one without a class.
    std::shared_ptr<tile> make_tile_at_tile_list(::logic::tile::tile_index in_index, rt::container& in_parent, bool in_is_back = true);
    // A new tile added to the parent but not shown.
    std::shared_ptr<tile> make_new_tile(::logic::tile::tile_index in_index, rt::container& in_parent, bool in_is_back = true);
    // True when the pool took the tile back.
    bool remove_tile(const std::shared_ptr<tile>& in_tile);
    bool init_pool(rt::container& in_board);
    bool clear_pool();
    const tile_pool* pool() const { return pool_.get(); }
    const frame_list* get_idle_tex(::logic::tile::tile_index in_index);
    const frame_list* get_over_tex(::logic::tile::tile_index in_index);
    // Forgets every cached frame list (the frames stay in their atlas).
    bool clear_texture();

private:
    struct cell_context;
    ::logic::tile::tile_index get_tile_type(const cell_context& in_cell);
    ::logic::tile::tile_index random_tile_type(const cell_context& in_cell, ::logic::tile::tile_index in_wall_type, ::logic::tile::tile_index in_preset);
    bool check_use_wall_raw_type(::logic::tile::tile_index in_type) const;
    bool check_make_lock_tile(const cell_context& in_cell, ::logic::tile::tile_index in_wall_type) const;
    std::optional<::logic::tile::tile_index> check_make_coin_when_fever_mode(const cell_context& in_cell);
    bool is_lock_tile_using_probability(const cell_context& in_cell, ::logic::tile::tile_index in_wall_type);
    int is_exist_match_tile(const cell_context& in_cell, ::logic::tile::tile_index in_candidate) const;
    bool is_exist_lock_or_special_tile_near_hear(const board_view& in_board, int in_col, int in_row) const;
    void check_show_help(stages::game::istage_field& in_stage, const tile& in_tile) const;
    ::logic::tile::tile_index check_special_tile_type(const board_view& in_board, int in_col, int in_row, int in_hero_col,
                                       double in_percent, bool in_auto_show, double in_x2_percent,
                                       bool in_x2_auto_show, const std::optional<wall::wall_row>& in_wall_row);
    bool check_make_special_tile(const board_view& in_board, int in_col, int in_row, int in_hero_col,
                                 double in_percent, bool in_auto_show);
    bool need_make_auto_special_tile(const board_view& in_board, int in_col, int in_row, int in_hero_col) const;
    const frame_list* frames(std::map<std::uint32_t, frame_list>& io_cache, ::logic::tile::tile_index in_index, bool in_is_idle);

    std::unique_ptr<tile_pool> pool_;
    std::map<std::uint32_t, frame_list> idle_tex_;
    std::map<std::uint32_t, frame_list> over_tex_;
};

}  // namespace obj::tile::logic
