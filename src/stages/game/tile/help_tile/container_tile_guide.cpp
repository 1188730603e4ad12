/*
 * Builds guide arrows from a wall-pattern row and answers whether a move obeys them. A guide is
 * created through make_one(), either for a new row or as the second step of a two-step guide, and
 * is then looked up by its cell. The board calls check_make_x2() before it removes the old guide,
 * because the follow-up is derived from that guide.
 */
#include "stages/game/tile/help_tile/container_tile_guide.h"

#include "obj/tile/tile.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/util/util_tile_move.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::tile::help_tile {

namespace {
using move = util::util_tile_move;
}  // namespace

bool container_tile_guide::make(int in_row, const std::vector<obj::wall::guide_data>& in_entries) {
    if (in_entries.empty()) return false;
    if (board_.owner() && board_.owner()->brain().is_tile_breaker_mode()) return false;
    for (const auto& entry : in_entries) {
        const int col = static_cast<int>(entry.col);
        auto cell = board_.container_tiles() ? board_.container_tiles()->get_tile(col, in_row) : nullptr;
        make_one(entry.type, cell ? cell->index() : logic::tile::tile_enum::TILE_NONE, col, in_row);
    }
    return true;
}

bool container_tile_guide::make_one(std::uint32_t in_type, logic::tile::tile_index in_tile_index, int in_col,
                                    int in_row) {
    auto made = std::make_shared<tile_guide>(in_type, in_tile_index, in_col, in_row);
    add(made);
    // A lesson shows each guide only when the heroine comes near it.
    if (::tutorial::logic::tutorial_manager::getInstance().is_playing_game_tuto()) made->hide();
    return true;
}

bool container_tile_guide::check_make_x2(int in_col, int in_row) {
    const tile_guide* guide = get_tile(in_col, in_row);
    if (!guide) return false;
    // A guide of type 6 on column 2, row 5 points right and has follow-up 2, so a one-step guide
    // is made on column 3, row 5. Types 1 to 4 give 0 and leave nothing.
    const std::uint32_t next = tile_guide::follow_up_type(guide->type());
    if (0 == next) return false;
    int col = in_col;
    int row = in_row;
    switch (guide->dir()) {
        case move::MOVE_LEFT: --col; break;
        case move::MOVE_RIGHT: ++col; break;
        case move::MOVE_TOP: ++row; break;
        // Just the downward guide gets here, since a type without a direction has no follow-up and
        // has returned above.
        default: --row; break;
    }
    return make_one(next, guide->tile_index(), col, row);
}

tile_guide* container_tile_guide::get_tile(int in_col, int in_row) const {
    for (const auto& view : views_)
        if (view->check_break(in_col, in_row)) return view.get();
    return nullptr;
}

bool container_tile_guide::check_guide(int in_col, int in_row, int in_to_col, int in_to_row,
                                       std::uint32_t in_dir) const {
    // A guide on the starting cell decides alone, so its tile may enter another guided cell if the
    // direction matches.
    if (const tile_guide* here = get_tile(in_col, in_row)) return here->dir() == in_dir;
    return !get_tile(in_to_col, in_to_row);
}

void container_tile_guide::remove(tile_guide& in_view) {
    in_view.clear();
    detach(in_view);
}

}  // namespace stages::game::tile::help_tile
