/*
 * Looks views up by the cell each one stores, in a linear search where the oldest match wins, and
 * removes them in two steps: first out of the list, then through let_go to the pool or off the
 * board. Both get_tile and clear_tile rest on find, whose answer equals the list's size when
 * nothing matches.
 */
#include "stages/game/tile/container/container_etc_tiles.h"

#include "obj/tile/logic/tile_generator.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::tile::container {

bool container_etc_tiles::push(std::shared_ptr<obj::tile::tile> in_tile) {
    tiles_.push_back(std::move(in_tile));
    return true;
}

std::size_t container_etc_tiles::find(int in_col, int in_row) const {
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (tiles_[i]->array_pos_x() == in_col && tiles_[i]->array_pos_y() == in_row) return i;
    return tiles_.size();
}

std::shared_ptr<obj::tile::tile> container_etc_tiles::get_tile(int in_col, int in_row) const {
    const std::size_t at = find(in_col, in_row);
    return at < tiles_.size() ? tiles_[at] : nullptr;
}

bool container_etc_tiles::clear_tile(int in_col, int in_row) {
    const std::size_t at = find(in_col, in_row);
    if (at == tiles_.size()) return false;
    // Holds a reference of its own, since the erase below destroys the list's and let_go still
    // needs the view.
    std::shared_ptr<obj::tile::tile> gone = tiles_[at];
    tiles_.erase(tiles_.begin() + static_cast<std::ptrdiff_t>(at));
    let_go(gone);
    return true;
}

void container_etc_tiles::clear_tiles() {
    std::vector<std::shared_ptr<obj::tile::tile>> gone;
    // Empties the list before the first view goes, so code reached from let_go finds no
    // half-cleared list.
    gone.swap(tiles_);
    for (const auto& each : gone) let_go(each);
}

bool container_etc_tiles::update_tile_pos() {
    for (const auto& each : tiles_) each->update_when_tile_row_removed();
    return true;
}

void container_etc_tiles::let_go(const std::shared_ptr<obj::tile::tile>& in_tile) {
    if (obj::tile::logic::tile_generator::getInstance().remove_tile(in_tile)) return;
    board_.remove_child(in_tile.get());
    in_tile->clear();
}

}  // namespace stages::game::tile::container
