#pragma once
// The move of a tile from cell to cell: a first leg that dips it to 60 %
// of its size halfway, a second that brings it back to full size in its
// new cell. A move started while the input drags runs at the drag's pace
// (0.15 s in all), any other at the normal pace. Landing outside a drag
// hands the tile to the board's match check. Tweens come from a small pool
// that never shrinks.
#include <memory>
#include <vector>

#include "runtime/anim/tween.h"

namespace obj::tile {
class tile;
}
namespace stages::game::tile {
class tile_list;
}

namespace stages::game::tile::util {

class util_tile_list_tween {
public:
    static constexpr double SCALE_OFFSET = 0.6;
    static constexpr std::size_t INIT_TWEEN_COUNT = 2;
    static constexpr double TOTAL_TWEEN_DURATION_DRAG_MODE = 0.15;
    static constexpr double TWEEN_DURATION_DRAG_MODE = 0.075;
    static constexpr double TOTAL_TWEEN_DURATION_NORMAL_MODE_PC = 0.18;
    static constexpr double TOTAL_TWEEN_DURATION_NORMAL_MODE_MOBILE = 0.13;

    explicit util_tile_list_tween(tile_list& in_owner);
    ~util_tile_list_tween();

    bool init_tween();
    // Both legs towards the point, or with in_is_down false only the second.
    bool start_tween(const std::shared_ptr<obj::tile::tile>& in_tile, double in_to_x, double in_to_y, bool in_is_down);
    // Lets the tile's tween go without landing; false when it has none.
    bool stop_tween(const obj::tile::tile* in_tile);
    // The board dropped its bottom row: every running move is aimed anew.
    bool update_tween_pos();
    bool clear();
    bool is_moving(const obj::tile::tile* in_tile) const;
    double tween_duration_normal() const { return tween_duration_normal_; }

private:
    struct move;

    move* get_tween_by_target(const obj::tile::tile* in_tile);
    // Whether the input drags now: a move started then keeps the drag's pace.
    bool is_drag_mode() const;
    double leg_duration(const move& in_move) const;
    void start_down(move& io_move, double in_to_x, double in_to_y);
    void start_up(move& io_move);
    void run_leg(move& io_move, bool in_is_down, double in_to_x, double in_to_y, double in_seconds);
    void land(move& io_move);
    void release(move& io_move);

    tile_list* owner_;
    double total_tween_duration_normal_;
    double tween_duration_normal_;
    std::vector<std::unique_ptr<move>> tween_vec_;
};

}  // namespace stages::game::tile::util
