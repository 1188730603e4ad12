#pragma once
// Chooses the column the heroine heads for. She never moves up (the board
// comes down to her) and only steps sideways, so the way-finder scores her
// own column and the columns on each side over the next seven rows: rows
// she can enter count, walls, locks and boxes cost, pickups attract, the
// sideways distance costs, and moving enemies block cells and forbid a
// crossing that one of them would cut off. Nothing is kept between calls.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/render/geometry.h"
#include "stages/game/tile/util/waypoint/blocked_info.h"
#include "stages/game/tile/util/waypoint/path_info.h"

namespace obj::character::hero {
class ihero;
}
namespace stages::game::tile {
class tile_list;
}

namespace stages::game::tile::util::waypoint {

class util_tile_waypoint {
public:
    static constexpr std::uint32_t NO_TARGET = 999;
    static constexpr std::size_t PATH_INFO_VEC_COUNT = 3;
    static constexpr std::size_t PATH_INDEX_CENTER = 0;
    static constexpr std::size_t PATH_INDEX_LEFT = 1;
    static constexpr std::size_t PATH_INDEX_RIGHT = 2;
    // Rows ahead that a way is scanned over.
    static constexpr std::int32_t SCAN_ROWS = 7;
    // Slack added to her crossing time when judging an enemy's approach.
    static constexpr double CROSSING_MARGIN_SEC = 0.3;
    // Side columns farther than this only count when her own is blocked.
    static constexpr std::int32_t NEAR_COLS = 2;

    // A moving enemy as the way-finder sees it.
    struct enemy {
        // The cells it covers, in cell units: x the first column, y the
        // lowest row, right() the last column and bottom() the highest row,
        // all inclusive; none while it has no height.
        std::optional<rt::rect> cells;
        // Where it is drawn on screen.
        rt::rect rect;
        // Screen units per second downwards.
        double velocity = 0;
    };

    // A column 0 to 6, or NO_TARGET when there is no new way.
    std::uint32_t find_auto_move_target(const tile_list* in_board, const obj::character::hero::ihero* in_hero,
                                        const std::vector<enemy>& in_enemies);

private:
    bool find_path_center(std::int32_t in_col, std::int32_t in_row);
    // Straddling two rows (in_row above in_row_btm), a side must be open
    // from her feet and is then judged from the row she stands in.
    void find_path_left(std::int32_t in_row, std::int32_t in_row_btm);
    void find_path_right(std::int32_t in_row, std::int32_t in_row_btm);
    void find_path_from_rows(path_info& out_path, std::int32_t in_dir, std::int32_t in_row, std::int32_t in_row_btm);
    // One side from one row; false when the side stopped before taking any column.
    bool find_path_side(path_info& out_path, std::int32_t in_dir, std::int32_t in_row);
    // Scans a column upwards from a row for at most seven rows: its score,
    // last row examined and nearest pickup row (no column).
    path_info calc_path_info(std::int32_t in_col, std::int32_t in_row) const;
    std::optional<blocked_info> is_blocked(std::int32_t in_col, std::int32_t in_row,
                                           std::optional<logic::tile::tile_index>& out_index) const;
    bool is_blocked_by_enemy(std::int32_t in_col, std::int32_t in_row) const;
    // She can cross to the cell before any enemy reaches her there.
    bool check_enable_move(std::int32_t in_col, std::int32_t in_row, std::int32_t in_dir) const;
    bool will_be_collide_by_enemy(const rt::rect& in_at, double in_seconds) const;
    std::uint32_t find_best_path() const;

    std::array<path_info, PATH_INFO_VEC_COUNT> path_info_vec_{};
    const tile_list* board_ = nullptr;
    const obj::character::hero::ihero* hero_ = nullptr;
    std::int32_t hero_col_ = 0;
    std::vector<rt::rect> enemy_cells_;
    std::vector<rt::rect> enemy_rects_;
    std::vector<double> enemy_velocities_;
};

}  // namespace stages::game::tile::util::waypoint
