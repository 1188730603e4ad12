#pragma once
// The board's vocabulary: every thing that can stand in a cell has one tile
// index, which the board, the figures, the missions and the screens share;
// the seven tile kinds the tile table sorts them into; and the board's
// fixed sizes and lines. Its resting line when a run starts follows the
// screen's height and stands with the layout sizes in logic/enums.
#include <cstdint>

namespace logic::tile {

// A tile index: its own numbers, apart from the other small numbers of the
// game (items, rewards, help types).
enum class tile_index : std::uint32_t {};

constexpr std::uint32_t to_number(tile_index in_index) { return static_cast<std::uint32_t>(in_index); }
constexpr tile_index to_tile_index(std::uint32_t in_number) { return tile_index{in_number}; }

struct tile_enum {
    static constexpr tile_index TILE_NONE{0};
    static constexpr tile_index TILE_NORMAL_1{1};
    static constexpr tile_index TILE_NORMAL_2{2};
    static constexpr tile_index TILE_NORMAL_3{3};
    static constexpr tile_index TILE_NORMAL_4{4};
    static constexpr tile_index TILE_NORMAL_5{5};
    static constexpr tile_index TILE_NORMAL_6{6};
    static constexpr tile_index TILE_NORMAL_7{7};
    // Row codes only: a creature with a box of one life over it.
    static constexpr tile_index TILE_NORMAL_1_LOCK{8};
    static constexpr tile_index TILE_NORMAL_7_LOCK{14};
    static constexpr tile_index TILE_LOCK{20};
    static constexpr tile_index TILE_WALL{21};
    static constexpr tile_index TILE_RANDOM_ITEM{22};
    static constexpr tile_index TILE_MAKE_EMPTY{23};
    static constexpr tile_index TILE_ONLY_NORMAL{24};
    static constexpr tile_index TILE_SPECIAL_TILE{25};
    static constexpr tile_index TILE_COIN{26};
    static constexpr tile_index TILE_KING_COIN{27};
    static constexpr tile_index TILE_COIN_SET{28};
    static constexpr tile_index TILE_COIN_BOX{29};
    static constexpr tile_index TILE_KING_COIN_LOCK{30};
    static constexpr tile_index TILE_COIN_SET_LOCK{31};
    static constexpr tile_index TILE_COIN_BOX_LOCK{32};
    static constexpr tile_index TILE_SPECIAL_TILEx2{33};
    static constexpr tile_index TILE_LOCK_HIDDEN{34};
    static constexpr tile_index TILE_ITEM_FEVER1{40};
    static constexpr tile_index TILE_ITEM_FEVER2{41};
    static constexpr tile_index TILE_ITEM_TIME{42};
    static constexpr tile_index TILE_ITEM_STAR{43};
    static constexpr tile_index TILE_ITEM_SUPER{44};
    static constexpr tile_index TILE_ITEMBOX_FEVER1{50};
    static constexpr tile_index TILE_ITEMBOX_FEVER2{51};
    static constexpr tile_index TILE_ITEMBOX_TIME{52};
    static constexpr tile_index TILE_ITEMBOX_STAR{53};
    static constexpr tile_index TILE_ITEMBOX_THUNDER{54};
    static constexpr tile_index TILE_ITEMBOX_BRIDGE{55};
    static constexpr tile_index TILE_ITEMBOX_FIREWORK{56};
    // Row codes only: a creature with a box of two lives over it.
    static constexpr tile_index TILE_NORMAL_1_LOCKx2{80};
    static constexpr tile_index TILE_NORMAL_7_LOCKx2{86};
    static constexpr tile_index TILE_BOMB{100};
    static constexpr tile_index TILE_PHOTO{101};
    static constexpr tile_index TILE_BRIDGE{102};
    static constexpr tile_index TILE_BRIDGE_START{103};
    static constexpr tile_index TILE_BRIDGE_END{104};
    static constexpr tile_index TILE_CANDY{110};
    static constexpr tile_index TILE_CANDY_BOX{111};
    static constexpr tile_index TILE_CHEESE{112};
    static constexpr tile_index TILE_CHEESE_BOX{113};
    static constexpr tile_index TILE_BREAD{114};
    static constexpr tile_index TILE_BREAD_BOX{115};
    static constexpr tile_index TILE_BOX_GREENBEAR{120};
    static constexpr tile_index TILE_TICKET{121};
    static constexpr tile_index TILE_HP_SMALL{122};
    static constexpr tile_index TILE_HP_MANY{123};

    // The seven kinds of the tile table.
    static constexpr std::uint32_t TYPE_NONE = 0;
    static constexpr std::uint32_t TYPE_NORMAL = 1;
    static constexpr std::uint32_t TYPE_COIN = 2;
    static constexpr std::uint32_t TYPE_ITEM = 3;
    static constexpr std::uint32_t TYPE_OBSTACLE = 4;
    static constexpr std::uint32_t TYPE_GAME_ITEM = 5;
    static constexpr std::uint32_t TYPE_TRANSPARENT = 6;

    static constexpr int TILE_START_X = 6;
    static constexpr int TILE_MAX_COL = 7;
    static constexpr int TILE_WIDTH = 108;
    static constexpr int TILE_HEIGHT = 108;
    static constexpr int TILE_WIDTH_HALF = 54;
    static constexpr int TILE_HEIGHT_HALF = 54;

    static constexpr std::uint32_t MATCH_COUNT_3 = 3;
    static constexpr std::uint32_t MATCH_COUNT_4 = 4;
    static constexpr std::uint32_t MATCH_COUNT_5 = 5;
    static constexpr std::int32_t MATCH_TILE_3 = 0;
    static constexpr std::int32_t MATCH_TILE_4 = 1;
    static constexpr std::int32_t MATCH_TILE_5 = 2;
    static constexpr std::int32_t MATCH_TILE_3x3 = 3;
    static constexpr std::uint32_t BREAK_TYPE_3TILE = 0;
    static constexpr std::uint32_t BREAK_TYPE_4TILE = 1;
    static constexpr std::uint32_t BREAK_TYPE_5TILE = 2;
    static constexpr std::uint32_t BREAK_TYPE_ETC = 3;

    static constexpr std::uint32_t START_ROW_COUNT = 5;
    static constexpr int START_TILE_Y = -118;
    static constexpr int TILE_BREK_LIMIT_Y = 22;
    static constexpr int RETRY_TILE_Y = 100;
    static constexpr double NORMAL_VELOCITY = 50;
    static constexpr int STOP_NEAR_GUIDE_INTERVAL = 324;
    static constexpr std::uint32_t TILE_4_EFFECT_1 = 0;
    static constexpr std::uint32_t TILE_4_EFFECT_2 = 1;
    static constexpr std::uint32_t TILE_4_EFFECT_3 = 2;
    static constexpr std::uint32_t TILE_4_EFFECT_4 = 3;
    static constexpr std::uint32_t TILE_4_EFFECT_5 = 4;
};

}  // namespace logic::tile
