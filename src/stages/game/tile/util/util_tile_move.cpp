/*
 * Runs a swipe through a chain of checks and, when none refuses, turns it into a running tween
 * plus an update of the grid. The entry point settles whether a lesson is steering the board; the
 * shared checks follow, and the content of the target cell then picks a slide or a swap. Both
 * start their tweens first and write the grid and the tiles' own cell numbers afterwards, so the
 * board's data stands at the end of the move while the picture is still under way. No state is
 * kept here: everything lives in the board passed in.
 */
#include "stages/game/tile/util/util_tile_move.h"

#include "logic/coin/coin_enum.h"
#include "logic/coin/local_data.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/character/hero/ihero.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/help_tile/container_tile_guide.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_tile_list_tween.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::tile::util {

namespace {
using logic::tile::tile_enum;

bool is_movable(const obj::tile::tile& in_tile) {
    return logic::tile::tile_info_manager::getInstance().is_enable_move(in_tile.index());
}
}  // namespace

// A lesson that steers the board allows only the move its step registered;
// once made, the lesson goes on at once with the row the tile went to.
bool util_tile_move::move(tile_list& in_board, int in_col, int in_row, int in_to_col, int in_to_row,
                          std::uint32_t in_dir) const {
    auto& lessons = ::tutorial::logic::tutorial_manager::getInstance();
    if (!lessons.is_playing_game_tuto()) return move_any(in_board, in_col, in_row, in_to_col, in_to_row, in_dir);
    // Negative cells must be turned away before the casts: -1 would become 4294967295 and reach
    // the lesson's check as a cell number.
    if (0 > in_col || 0 > in_row ||
        !lessons.is_tile_swap_info_right(static_cast<std::uint32_t>(in_col), static_cast<std::uint32_t>(in_row), in_dir))
        return false;
    // The lesson advances after the move has started; a refused swipe leaves its step waiting for
    // another try.
    if (!move_any(in_board, in_col, in_row, in_to_col, in_to_row, in_dir)) return false;
    lessons.next_step(0, rt::payload(in_to_row));
    return true;
}

bool util_tile_move::move_any(tile_list& in_board, int in_col, int in_row, int in_to_col, int in_to_row,
                              std::uint32_t in_dir) const {
    if (MOVE_NONE == in_dir || !in_board.container_tiles()) return false;
    if (NO_CELL == in_col || NO_CELL == in_row) return false;
    if (in_col == in_to_col && in_row == in_to_row) return false;
    // A move runs along one axis: (3, 4) to (4, 4) goes on, (3, 4) to (4, 5) is dropped without a
    // shake.
    if (in_col != in_to_col && in_row != in_to_row) return false;
    auto current = in_board.container_tiles()->get_tile(in_col, in_row);
    if (!current || !is_movable(*current)) return false;
    // Either end can pin the move, so both cells are asked.
    if (in_board.has_not_enable_move_tile(in_col, in_row) || in_board.has_not_enable_move_tile(in_to_col, in_to_row)) {
        current->shake();
        return false;
    }
    // A move against the guide arrows is refused without a shake.
    if (const auto* guides = in_board.container_tile_guide();
        guides && !guides->check_guide(in_col, in_row, in_to_col, in_to_row, in_dir))
        return false;
    auto target = in_board.container_tiles()->get_tile(in_to_col, in_to_row);
    if (!target) return move_tile_internal(in_board, in_col, in_row, in_to_col, in_to_row);
    if (tile_enum::TILE_COIN == target->index()) {
        // The coin is taken before the slide is tried: a refused slide keeps it taken.
        if (istage_field* stage = in_board.owner())
            stage->take_coin(target.get(), logic::coin::local_data::getInstance().get_gold(0), 1, true, std::nullopt);
        return move_tile_internal(in_board, in_col, in_row, in_to_col, in_to_row);
    }
    // The tile in the target has to give up its cell, so it needs the same right to move as the
    // pressed one.
    if (!is_movable(*target)) {
        current->shake();
        return false;
    }
    return swap_tile(in_board, in_col, in_row, in_to_col, in_to_row);
}

bool util_tile_move::move_tile_internal(tile_list& in_board, int in_col, int in_row, int in_to_col,
                                        int in_to_row) const {
    auto& grid = *in_board.container_tiles();
    auto current = grid.get_tile(in_col, in_row);
    const std::uint32_t kind = logic::tile::tile_info_manager::getInstance().type(current->index());
    obj::character::hero::ihero* hero = in_board.owner() ? in_board.owner()->hero() : nullptr;
    // The hero's cell, judged by her lower row, accepts items and coins; another kind of tile
    // shakes and stays. Without a hero the test is skipped.
    if (hero && tile_enum::TYPE_ITEM != kind && tile_enum::TYPE_COIN != kind && hero->current_tile_x() == in_to_col &&
        hero->current_tile_y_btm() == in_to_row) {
        current->shake();
        return false;
    }
    // Last step that can refuse. The grid is still untouched here, so returning false leaves the
    // tile recorded in its old cell.
    if (!in_board.util_tile_list_tween()->start_tween(current, obj::tile::util_tile::calc_tile_list_pos_x(in_to_col),
                                                     obj::tile::util_tile::calc_tile_list_pos_y(in_to_row), true))
        return false;
    in_board.do_after_tile_move(in_col, in_row);
    // A coin still lying in the target (when taking it left it there) gives way.
    if (auto left = grid.get_tile(in_to_col, in_to_row)) grid.remove_tile_totally(left, false);
    // The shared pointer in current keeps the tile alive while neither cell holds it. Its own cell
    // numbers and its grid slot have to change together, or the two would disagree about where it
    // lies.
    grid.set_tile(nullptr, in_col, in_row);
    current->set_array_pos_x(in_to_col);
    current->set_array_pos_y(in_to_row);
    grid.set_tile(current, in_to_col, in_to_row);
    return true;
}

bool util_tile_move::swap_tile(tile_list& in_board, int in_col, int in_row, int in_to_col, int in_to_row) const {
    auto& grid = *in_board.container_tiles();
    // Both tiles are fetched before anything is written, because the writes below overwrite both
    // cells. The caller has already checked that each exists and is movable.
    auto current = grid.get_tile(in_col, in_row);
    auto target = grid.get_tile(in_to_col, in_to_row);
    auto& tweens = *in_board.util_tile_list_tween();
    if (!tweens.start_tween(current, obj::tile::util_tile::calc_tile_list_pos_x(in_to_col),
                            obj::tile::util_tile::calc_tile_list_pos_y(in_to_row), true) ||
        !tweens.start_tween(target, obj::tile::util_tile::calc_tile_list_pos_x(in_col),
                            obj::tile::util_tile::calc_tile_list_pos_y(in_row), true))
        return false;
    in_board.do_after_tile_move(in_col, in_row);
    current->set_array_pos_x(in_to_col);
    current->set_array_pos_y(in_to_row);
    target->set_array_pos_x(in_col);
    target->set_array_pos_y(in_row);
    grid.set_tile(current, in_to_col, in_to_row);
    grid.set_tile(target, in_col, in_row);
    // Comes last, so the board looks at the pair with both tiles already in their new cells.
    in_board.check_set_make_empty_tile_convert_type(current.get(), target.get());
    return true;
}

}  // namespace stages::game::tile::util
