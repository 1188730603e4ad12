/*
 * Turns the highlight entries of a wall-pattern row into glow views on the board, and takes a
 * removed view off the board before clearing it.
 */
#include "stages/game/tile/help_tile/container_highlight.h"

#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"

namespace stages::game::tile::help_tile {

bool container_highlight::make(int in_row, const std::vector<obj::wall::highlight_data>& in_entries) {
    if (in_entries.empty()) return false;
    if (board_.owner() && board_.owner()->brain().is_tile_breaker_mode()) return false;
    for (const auto& entry : in_entries) add(std::make_shared<tile_highlight>(static_cast<int>(entry.col), in_row));
    return true;
}

void container_highlight::remove(tile_highlight& in_view) {
    // The base class holds a shared_ptr to the view through this call, so detaching it first
    // cannot destroy it before clear() runs.
    detach(in_view);
    in_view.clear();
}

}  // namespace stages::game::tile::help_tile
