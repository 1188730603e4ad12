/*
 * Turns a tile index into an object of the class that shows it. The new tile has no cell, parent
 * or picture yet: those come from the caller and from its first arrival on the stage.
 */
#include "obj/tile/tile_factory.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/tile/tile_kinds.h"
#include "obj/tile/util_tile.h"

namespace obj::tile {

using ::logic::tile::tile_index;

tile_factory& tile_factory::getInstance() {
    return common_lib::owner::application().get<tile_factory>(
        [] { return std::unique_ptr<tile_factory>(new tile_factory(guard{})); });
}

// Indices that is_normal accepts become a plain tile before the switch is reached. Callers must be
// ready for null, as tile_pool::fill is.
std::shared_ptr<tile> tile_factory::make(tile_index in_index) const {
    if (util_tile::is_normal(in_index)) return std::make_shared<tile>(in_index);
    switch (to_number(in_index)) {
        case 20: return std::make_shared<tile_lock>();
        case 21: return std::make_shared<tile_wall>();
        case 22: return std::make_shared<tile_random_item>();
        case 23: return std::make_shared<tile_make_empty>();
        // The argument is the number of lives, from which the class picks its own index: 1 here, 2
        // for index 33.
        case 25: return std::make_shared<tile_special_tile>(1);
        case 26: return std::make_shared<tile_coin>();
        case 27:
        case 28:
        // One class serves several indices here, so the index is passed on; the classes made
        // without an argument fix their own.
        case 29: return std::make_shared<tile_special_coin>(in_index);
        case 30:
        case 31:
        case 32:
        case 50:
        case 51:
        case 52:
        case 53:
        case 54:
        case 55:
        case 56:
        case 111:
        case 113:
        case 115: return std::make_shared<tile_itembox>(in_index);
        case 33: return std::make_shared<tile_special_tile>(2);
        case 34: return std::make_shared<tile_lock_hidden>();
        case 40:
        case 41:
        case 42:
        case 43:
        case 44:
        case 110:
        case 112:
        case 114:
        case 120:
        case 121:
        case 122:
        case 123: return std::make_shared<tile_item>(in_index);
        case 100: return std::make_shared<tile_bomb>();
        case 102:
        case 103:
        case 104: return std::make_shared<tile_bridge>(in_index);
        default: return nullptr;
    }
}

}  // namespace obj::tile
