/*
 * Turns a tile index into the points it adds to or takes from a candidate column. The index is
 * first folded to its root tile, so variants share one entry, and the switch then groups tiles of
 * equal worth. The scan adds these points to those for entering a row, so the two scales have to
 * be weighed together.
 */
#include "stages/game/tile/util/waypoint/path_enum.h"

#include "obj/tile/util_tile.h"

namespace stages::game::tile::util::waypoint {

// A candy in a cell that can be entered brings 100 for itself and 100 for the row, 200 in all,
// while a wall takes 30 away. A tile not listed gives 0, so it neither attracts nor repels.
std::int32_t path_enum::get_score(logic::tile::tile_index in_index) {
    using logic::tile::tile_enum;
    // Both sides go through to_number, which must work at compile time because it forms the case
    // labels.
    switch (logic::tile::to_number(obj::tile::util_tile::get_root_tile_index(in_index))) {
        case logic::tile::to_number(tile_enum::TILE_WALL): return SCORE_WALL;
        case logic::tile::to_number(tile_enum::TILE_LOCK):
        case logic::tile::to_number(tile_enum::TILE_LOCK_HIDDEN): return SCORE_LOCK;
        case logic::tile::to_number(tile_enum::TILE_SPECIAL_TILE): return SCORE_SPECIAL_TILE;
        case logic::tile::to_number(tile_enum::TILE_COIN): return SCORE_COIN;
        case logic::tile::to_number(tile_enum::TILE_KING_COIN): return SCORE_KING_COIN;
        case logic::tile::to_number(tile_enum::TILE_COIN_SET): return SCORE_COIN_SET;
        case logic::tile::to_number(tile_enum::TILE_COIN_BOX): return SCORE_COIN_BOX;
        case logic::tile::to_number(tile_enum::TILE_ITEM_SUPER):
        case logic::tile::to_number(tile_enum::TILE_HP_SMALL): return SCORE_ITEM_SUPER;
        case logic::tile::to_number(tile_enum::TILE_MAKE_EMPTY):
        case logic::tile::to_number(tile_enum::TILE_TICKET):
        case logic::tile::to_number(tile_enum::TILE_HP_MANY): return SCORE_ITEM_MAKE_EMPTY;
        case logic::tile::to_number(tile_enum::TILE_ITEM_FEVER1): return SCORE_ITEM_FEVER_POTION1;
        case logic::tile::to_number(tile_enum::TILE_ITEM_FEVER2): return SCORE_ITEM_FEVER_POTION2;
        case logic::tile::to_number(tile_enum::TILE_ITEM_TIME): return SCORE_ITEM_TIME;
        case logic::tile::to_number(tile_enum::TILE_CANDY):
        case logic::tile::to_number(tile_enum::TILE_CHEESE):
        case logic::tile::to_number(tile_enum::TILE_BREAD): return SCORE_ITEM_CANDY;
        case logic::tile::to_number(tile_enum::TILE_ITEM_STAR): return SCORE_ITEM_STAR;
        case logic::tile::to_number(tile_enum::TILE_BRIDGE):
        case logic::tile::to_number(tile_enum::TILE_BRIDGE_START):
        case logic::tile::to_number(tile_enum::TILE_BRIDGE_END): return SCORE_ITEM_BRIDGE;
        default: return 0;
    }
}

}  // namespace stages::game::tile::util::waypoint
