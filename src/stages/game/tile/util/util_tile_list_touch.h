#pragma once
// The board's touch handler. A press and a short slide is a swipe: the
// tile moves one cell that way. A tap and a second press on it or next to
// it within 0.3 s is a drag: the tile is grabbed, follows the finger and is
// pushed through the board cell by cell until the finger lifts, when every
// line of three or more on the board breaks.
#include <cstdint>
#include <memory>

#include "logic/util/position.h"
#include "runtime/anim/tween.h"
#include "runtime/events/event_dispatcher.h"

namespace obj::tile {
class tile;
}
namespace rt {
struct touch;
}
namespace stages::game::tile {
class tile_list;
}

namespace stages::game::tile::util {

class util_tile_list_touch {
public:
    static constexpr double DOT_OFFSET = 0.5;
    static constexpr double DOT_OFFSET_MOBILE = 0.7;
    static constexpr std::uint32_t TILE_MOVE_DIST = 20;
    static constexpr std::uint32_t TILE_MOVE_DIST_MOBILE = 200;
    static constexpr double DOUBLE_TOUCH_INTERVAL = 0.3;
    static constexpr double GRAB_DURATION = 0.15;
    static constexpr double VIBRATE_MS = 50;
    static constexpr std::uint32_t MOVE_LEFT_TOP = 9;
    static constexpr std::uint32_t MOVE_RIGHT_TOP = 10;
    static constexpr std::uint32_t MOVE_LEFT_BOTTOM = 11;
    static constexpr std::uint32_t MOVE_RIGHT_BOTTOM = 12;

    explicit util_tile_list_touch(tile_list& in_owner);
    ~util_tile_list_touch();

    void add_touch_event();
    void remove_touch_event();
    // The drag step of a frame; false when nothing is grabbed.
    bool update(double in_dt, double in_board_y);
    // The release; none when the drag is cut short.
    void onTouchEnd(const rt::touch* in_touch);
    void reset(bool in_need_check_restore = true, bool in_need_reset_prev_select_tile = true);
    bool check_reset_select(const obj::tile::tile* in_tile);
    bool update_tile_pos();
    bool stop_grab_tween();
    bool clear();

    bool is_drag_mode() const { return is_drag_mode_; }
    const std::shared_ptr<obj::tile::tile>& select_tile() const { return select_tile_; }
    bool did_down() const { return did_down_; }

private:
    void on_touch(rt::event& in_event);
    void on_began(const rt::touch& in_touch);
    std::shared_ptr<obj::tile::tile> find_nearest_tile(double in_x, double in_y) const;
    bool is_movable_cell(int in_col, int in_row) const;
    // A second press within the interval, on the remembered tile or on a
    // cell next to it, grabs the remembered tile.
    void check_start_drag_mode(int in_col, int in_row);
    void start_grab();
    bool check_move_tile(double in_x_px, double in_y_px);
    bool is_enable_drag(int in_col, int in_row) const;
    void drag_mode_move_tile(int in_col, int in_row);
    void drag_mode_swap_tile(int in_col, int in_row);
    void drag_mode_move_none();
    // The release of a drag that moved its tile: every line it made breaks,
    // one move is counted, and the tile settles.
    void break_dragged();
    bool check_collision_hero_and_select_tile(bool in_reversal);
    void reverse_tile();
    void refuse_drag();
    void restore_select_tile();
    void place_under_finger();

    tile_list* owner_;
    double dot_offset_;
    std::uint32_t tile_move_dist_;
    std::shared_ptr<obj::tile::tile> select_tile_;
    double select_mouse_pos_origin_x_ = 0;
    double select_mouse_pos_origin_y_ = 0;
    double select_mouse_pos_convert_x_ = 0;
    double select_mouse_pos_convert_y_ = 0;
    bool did_down_ = false;
    bool is_drag_mode_ = false;
    bool did_moved_ = false;
    std::uint32_t move_dir_ = 0;
    int prev_tile_x_ = -1;
    int prev_tile_y_ = -1;
    bool is_origin_tile_type_unable_move_ = false;
    std::shared_ptr<obj::tile::tile> prev_select_tile_;
    double prev_select_tile_time_ = -1;
    std::shared_ptr<rt::tween> tween_grab_;
    bool is_playing_grab_tween_ = false;
    logic::util::position tween_grab_start_pos_;
    rt::subscription touch_listener_;
};

}  // namespace stages::game::tile::util
