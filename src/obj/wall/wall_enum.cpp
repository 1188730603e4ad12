/*
 * Looks up the tile index for a pattern cell's code in a map that is built on the first call and
 * then shared by later ones. The fixed codes are listed by hand, and the numbered creature codes
 * are added by a loop.
 */
#include "obj/wall/wall_enum.h"

#include <map>

namespace obj::wall {

logic::tile::tile_index wall_enum::convert_type_to_tile_enum(const std::string& in_code) {
    using t = logic::tile::tile_enum;
    static const std::map<std::string, logic::tile::tile_index> CODES = [] {
        // Keys are compared as whole strings, so "D" and "D1" are separate entries. If a code
        // stood twice in this list, the first entry would win without any error.
        std::map<std::string, logic::tile::tile_index> codes = {
            {TYPE_WALL, t::TILE_WALL},
            {TYPE_LOCK, t::TILE_LOCK},
            {TYPE_LOCK_HIDDEN, t::TILE_LOCK_HIDDEN},
            {TYPE_EMPTY, t::TILE_NONE},
            {TYPE_NORMAL, t::TILE_ONLY_NORMAL},
            {TYPE_SPECIAL, t::TILE_SPECIAL_TILE},
            {TYPE_SPECIALx2, t::TILE_SPECIAL_TILEx2},
            {TYPE_COIN, t::TILE_COIN},
            {TYPE_KING_COIN, t::TILE_KING_COIN},
            {TYPE_COIN_SET, t::TILE_COIN_SET},
            {TYPE_COIN_BOX, t::TILE_COIN_BOX},
            {TYPE_KING_COIN_LOCK, t::TILE_KING_COIN_LOCK},
            {TYPE_COIN_SET_LOCK, t::TILE_COIN_SET_LOCK},
            {TYPE_COIN_BOX_LOCK, t::TILE_COIN_BOX_LOCK},
            {TYPE_GAME_ITEM_STAR, t::TILE_ITEM_STAR},
            {TYPE_GAME_ITEM_FEVER_10, t::TILE_ITEM_FEVER1},
            {TYPE_GAME_ITEM_FEVER_50, t::TILE_ITEM_FEVER2},
            {TYPE_GAME_ITEMBOX_STAR, t::TILE_ITEMBOX_STAR},
            {TYPE_GAME_ITEMBOX_FEVER_10, t::TILE_ITEMBOX_FEVER1},
            {TYPE_GAME_ITEMBOX_FEVER_50, t::TILE_ITEMBOX_FEVER2},
            {TYPE_ITEM_THUNDER, t::TILE_ITEMBOX_THUNDER},
            {TYPE_ITEM_BRIDGE, t::TILE_ITEMBOX_BRIDGE},
            {TYPE_ITEM_FIREWORK, t::TILE_ITEMBOX_FIREWORK},
            {TYPE_ITEM_MAGIC_DICE, t::TILE_MAKE_EMPTY},
            {TYPE_GAME_ITEM_CANDY, t::TILE_CANDY},
            {TYPE_GAME_ITEMBOX_CANDY, t::TILE_CANDY_BOX},
            {TYPE_GAME_ITEM_CHEESE, t::TILE_CHEESE},
            {TYPE_GAME_ITEMBOX_CHEESE, t::TILE_CHEESE_BOX},
            {TYPE_GAME_ITEM_BREAD, t::TILE_BREAD},
            {TYPE_GAME_ITEMBOX_BREAD, t::TILE_BREAD_BOX},
            {TYPE_DRESS_GREENBEAR, t::TILE_BOX_GREENBEAR},
            {TYPE_TICKET, t::TILE_TICKET},
            {TYPE_HP_SMALL, t::TILE_HP_SMALL},
            {TYPE_HP_MANY, t::TILE_HP_MANY},
        };
        // Relies on the boxed creatures having consecutive indices in creature order. For kind 3
        // it adds "T3" as 3, "L3" as TILE_NORMAL_1_LOCK + 2 and "K3" as TILE_NORMAL_1_LOCKx2 + 2.
        // Assigning through [] would replace a listed code of the same text, so fixed codes must
        // stay clear of T, L and K followed by 1 to 7.
        for (std::uint32_t kind = 1; kind <= 7; ++kind) {
            const std::string digit = std::to_string(kind);
            codes[std::string(1, TYPE_TILE) + digit] = logic::tile::to_tile_index(kind);
            codes[std::string(1, TYPE_TILE_LOCK) + digit] =
                logic::tile::to_tile_index(logic::tile::to_number(t::TILE_NORMAL_1_LOCK) + kind - 1);
            codes[std::string(1, TYPE_TILE_LOCKx2) + digit] =
                logic::tile::to_tile_index(logic::tile::to_number(t::TILE_NORMAL_1_LOCKx2) + kind - 1);
        }
        return codes;
    }();
    const auto found = CODES.find(in_code);
    // An unknown code gives the same result as "E", so callers cannot tell a mistyped code from an
    // empty cell.
    return found == CODES.end() ? t::TILE_NONE : found->second;
}

}  // namespace obj::wall
