/*
 * Keeps hidden tiles waiting in one list per index so that they can be used again. init fills the
 * lists, pop hands a tile out and remove takes it back. Waiting tiles stay children of the
 * container, so a popped tile only needs placing and showing.
 */
#include "obj/tile/tile_pool.h"

#include "obj/tile/tile_factory.h"

namespace obj::tile {

using ::logic::tile::tile_enum;
using ::logic::tile::tile_index;
using ::logic::tile::to_tile_index;

void tile_pool::init(rt::container& in_container) {
    for (std::uint32_t index : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 26u, 21u}) fill(in_container, to_tile_index(index));
}

void coin_pool::init(rt::container& in_container) { fill(in_container, tile_enum::TILE_COIN); }

void tile_pool::fill(rt::container& in_container, tile_index in_index) {
    std::vector<std::shared_ptr<tile>>& list = lists_[to_number(in_index)];
    for (std::size_t count = 0; count < INIT_COUNT; ++count) {
        std::shared_ptr<tile> made = tile_factory::getInstance().make(in_index);
        if (!made) return;
        // Hidden before it is added, so a waiting tile is not drawn.
        made->hide();
        in_container.add_child_at(made, 0);
        list.push_back(std::move(made));
    }
}

// Takes the tile returned last; null when none waits, and the caller then has to make one.
std::shared_ptr<tile> tile_pool::pop(tile_index in_index) {
    const auto found = lists_.find(to_number(in_index));
    if (found == lists_.end() || found->second.empty()) return nullptr;
    std::shared_ptr<tile> taken = std::move(found->second.back());
    found->second.pop_back();
    return taken;
}

// Files the tile under the index given, not the tile's own, so the two must match. False, with the
// tile left untouched, when the index has no list or the list already holds more than MAX_COUNT.
bool tile_pool::remove(tile_index in_index, const std::shared_ptr<tile>& in_tile) {
    if (!in_tile) return false;
    const auto found = lists_.find(to_number(in_index));
    if (found == lists_.end() || MAX_COUNT < found->second.size()) return false;
    in_tile->hide();
    found->second.push_back(in_tile);
    return true;
}

// Releases only the waiting tiles, not those handed out. With the lists gone, remove refuses tiles
// until init runs again.
bool tile_pool::clear() {
    if (lists_.empty()) return false;
    for (auto& [index, list] : lists_)
        for (const auto& waiting_tile : list) {
            waiting_tile->remove_from_parent();
            waiting_tile->clear();
        }
    lists_.clear();
    return true;
}

std::size_t tile_pool::waiting(tile_index in_index) const {
    const auto found = lists_.find(to_number(in_index));
    return found == lists_.end() ? 0 : found->second.size();
}

}  // namespace obj::tile
