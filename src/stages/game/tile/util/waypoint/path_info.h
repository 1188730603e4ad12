#pragma once
// One candidate way of the heroine: the column it runs up, how far its scan
// went, what it is worth and the nearest row on it holding a pickup.
#include <cstdint>

#include "stages/game/tile/util/waypoint/path_enum.h"

namespace stages::game::tile::util::waypoint {

class path_info {
public:
    static constexpr std::int32_t NO_COL = 999;

    void reset() { *this = path_info(); }

    std::int32_t find_col() const { return find_col_; }
    void set_find_col(std::int32_t in_col) { find_col_ = in_col; }
    std::int32_t max_y() const { return max_y_; }
    void set_max_y(std::int32_t in_row) { max_y_ = in_row; }
    std::int32_t score() const { return score_; }
    void set_score(std::int32_t in_score) { score_ = in_score; }
    void add_score(std::int32_t in_score) { score_ += in_score; }
    std::int32_t tile_game_item_type_min_row() const { return tile_game_item_type_min_row_; }
    bool has_item() const { return -1 != tile_game_item_type_min_row_; }
    // Keeps the nearest pickup row.
    void set_tile_game_item_type_min_row(std::int32_t in_row) {
        if (-1 == tile_game_item_type_min_row_ || in_row < tile_game_item_type_min_row_)
            tile_game_item_type_min_row_ = in_row;
    }
    // Takes another way's findings as they stand (no nearest-row rule).
    void copy_from(const path_info& in_other) { *this = in_other; }

private:
    std::int32_t find_col_ = NO_COL;
    std::int32_t max_y_ = -1;
    std::int32_t score_ = path_enum::DEFAULT_SCORE;
    std::int32_t tile_game_item_type_min_row_ = -1;
};

}  // namespace stages::game::tile::util::waypoint
