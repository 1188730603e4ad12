#pragma once
// The four coin kinds a coin tile pays as; the coin table prices each.
#include <cstdint>

namespace logic::coin {

struct coin_enum {
    static constexpr std::uint32_t TYPE_NORMAL = 0;
    static constexpr std::uint32_t TYPE_KING = 1;
    static constexpr std::uint32_t TYPE_SET = 2;
    static constexpr std::uint32_t TYPE_BOX = 3;
    static constexpr std::uint32_t TYPE_NONE = 999;

    // The coin kind of a tile, by the board's tile number (26 coin, 27 king
    // coin, 28 coin pot, 29 coin box); 999 for every other tile, the boxed
    // coins included: fold those to the coin they hold first.
    static constexpr std::uint32_t convert_type_from_tile_enum(std::uint32_t in_tile_number) {
        switch (in_tile_number) {
            case 26: return TYPE_NORMAL;
            case 27: return TYPE_KING;
            case 28: return TYPE_SET;
            case 29: return TYPE_BOX;
            default: return TYPE_NONE;
        }
    }
};

}  // namespace logic::coin
