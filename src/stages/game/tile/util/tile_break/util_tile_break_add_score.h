#pragma once
// The points and the combo step of each scored match: a line of three,
// four or five, or three across and three down through one cell.
#include <cstdint>

namespace stages::game::tile {
class tile_list;
}

namespace stages::game::tile::util::tile_break {

class util_tile_break_add_score {
public:
    bool check_add_score(tile_list& in_board, std::uint32_t in_horizontal, std::uint32_t in_vertical,
                         std::uint32_t in_kind, bool in_is_fever) const;

private:
    void add_line(tile_list& in_board, std::uint32_t in_size, bool in_is_fever) const;
};

}  // namespace stages::game::tile::util::tile_break
