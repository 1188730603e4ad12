/*
 * Names the text codes that pattern data uses for cells and declares their lookup. The texts have
 * to match the data files exactly, and a new code also needs an entry in the lookup's map, or it
 * reads as an empty cell.
 */
#pragma once
// The cell codes of the wall patterns and the tile each stands for.
#include <string>

#include "logic/tile/tile_enum.h"

namespace obj::wall {

struct wall_enum {
    static constexpr const char* TYPE_WALL = "W";
    // Only the bare letter; with a digit from 1 to 7 after it, the code means a boxed creature.
    static constexpr const char* TYPE_LOCK = "L";
    // The digit is part of the code: the "D" codes with digits are tiles of their own, unrelated
    // to plain "D".
    static constexpr const char* TYPE_LOCK_HIDDEN = "D2";
    static constexpr const char* TYPE_EMPTY = "E";
    static constexpr const char* TYPE_NORMAL = "N";
    static constexpr const char* TYPE_SPECIAL = "S";
    static constexpr const char* TYPE_SPECIALx2 = "R";
    static constexpr const char* TYPE_COIN = "C";
    static constexpr const char* TYPE_KING_COIN = "Q";
    static constexpr const char* TYPE_COIN_SET = "M";
    static constexpr const char* TYPE_COIN_BOX = "O";
    static constexpr const char* TYPE_KING_COIN_LOCK = "V";
    static constexpr const char* TYPE_COIN_SET_LOCK = "X";
    static constexpr const char* TYPE_COIN_BOX_LOCK = "Y";
    static constexpr const char* TYPE_GAME_ITEM_STAR = "G";
    static constexpr const char* TYPE_GAME_ITEM_FEVER_10 = "I";
    static constexpr const char* TYPE_GAME_ITEM_FEVER_50 = "J";
    static constexpr const char* TYPE_GAME_ITEMBOX_STAR = "A";
    static constexpr const char* TYPE_GAME_ITEMBOX_FEVER_10 = "B";
    static constexpr const char* TYPE_GAME_ITEMBOX_FEVER_50 = "D";
    static constexpr const char* TYPE_ITEM_THUNDER = "I1";
    static constexpr const char* TYPE_ITEM_BRIDGE = "I2";
    static constexpr const char* TYPE_ITEM_FIREWORK = "I3";
    // Maps to TILE_MAKE_EMPTY, while plain "M" is the coin set.
    static constexpr const char* TYPE_ITEM_MAGIC_DICE = "M1";
    static constexpr const char* TYPE_GAME_ITEM_CANDY = "G2";
    // For candy and cheese, 2 is the open item and 1 its box; for bread, "D3" is the open item and
    // "D4" its box.
    static constexpr const char* TYPE_GAME_ITEMBOX_CANDY = "G1";
    static constexpr const char* TYPE_GAME_ITEM_CHEESE = "C2";
    static constexpr const char* TYPE_GAME_ITEMBOX_CHEESE = "C1";
    static constexpr const char* TYPE_GAME_ITEM_BREAD = "D3";
    static constexpr const char* TYPE_GAME_ITEMBOX_BREAD = "D4";
    static constexpr const char* TYPE_DRESS_GREENBEAR = "D1";
    static constexpr const char* TYPE_TICKET = "D5";
    static constexpr const char* TYPE_HP_SMALL = "D6";
    static constexpr const char* TYPE_HP_MANY = "D7";
    // "T1" ... "T7" a given creature, "L1" ... "L7" under a box of one life,
    // "K1" ... "K7" under a box of two lives.
    static constexpr char TYPE_TILE = 'T';
    // A single char to be joined with a digit. "T" and "K" alone are not in the table, whereas "L"
    // alone is TYPE_LOCK.
    static constexpr char TYPE_TILE_LOCK = 'L';
    static constexpr char TYPE_TILE_LOCKx2 = 'K';

    // 0 (an empty cell) for a code outside the table.
    static logic::tile::tile_index convert_type_to_tile_enum(const std::string& in_code);
};

}  // namespace obj::wall
