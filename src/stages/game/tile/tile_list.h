#pragma once
// The board of a run: one container holding every cell view of the
// seven-column field. It scrolls toward the heroine, makes a row at the
// top when its top row comes into view, drops the bottom row once it has
// passed her, and is the hub through which the board's parts and the game
// screen reach each other. Everything it holds dies with it.
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/tile/tile_enum.h"
#include "logic/util/position.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "stages/game/tile/util/chapter_data.h"
#include "stages/game/tile/util/util_physics.h"
#include "stages/game/tile/util/waypoint/util_tile_waypoint.h"

namespace obj::tile {
class tile;
}
namespace stages::game {
class istage_field;
}
namespace obj::character::hero {
class ihero;
}
namespace stages::game::chapter {
class chapter_data;
}
namespace stages::game::tile::container {
class container_tiles;
class special_tiles;
class bomb_tiles;
class bridge_tiles;
}  // namespace stages::game::tile::container

namespace stages::game::tile::help_tile {
class container_highlight;
class container_tile_guide;
class tile_guide;
}  // namespace stages::game::tile::help_tile

namespace stages::game::tile::util {
class util_tile_list_touch;
class util_tile_list_tween;
class util_tile_move;
}  // namespace stages::game::tile::util
namespace stages::game::tile::util::tile_break {
class util_tile_break;
class tile_break_queue;
}  // namespace stages::game::tile::util::tile_break

namespace stages::game::tile {

class backup_tiles;

class tile_list : public rt::container {
public:
    // Past the heroine's line by this much, the bottom row goes.
    static constexpr double OUT_OF_SIGHT_OFFSET = 100;
    static constexpr double START_ROW_INTERVAL_MS = 30;
    // A conversion's marked tiles break this long after they were marked.
    static constexpr double CONVERT_DELAY_MS = 500;
    static constexpr int STOP_NEAR_GUIDE_INTERVAL = 324;
    static constexpr int STOP_NEAR_GUIDE_ROWS = 3;
    using cell_list = std::vector<logic::util::position>;

    explicit tile_list(istage_field& in_owner);
    ~tile_list() override;

    bool init_pool();
    bool clear_pool();
    void reset();
    bool set_level(const chapter::chapter_data* in_chapter, logic::tile::tile_index in_ban_tile_index);
    // The five start rows, 30 ms apart.
    bool set_ready();
    bool retry(bool in_reset_y);
    bool set_fps(double in_fps);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Disposes everything; the board is not used again.
    bool clear();

    // One frame of the board, dt in seconds.
    void update(double in_dt);
    // The break queue or the touch input alone, for states that halt the board.
    void update_tile_break_queue(double in_dt);
    void update_tile_list_touch(double in_dt);
    void add_touch_event();
    void remove_touch_event();

    // A tile starts moving out of that cell.
    bool do_after_tile_move(int in_col, int in_row);
    // After a match: the heroine plans again; false for none or no cell.
    bool do_after_tile_break(const cell_list* in_cells);
    // A move tween ended: a dice goes off, else the tile's lines are checked.
    bool check_break_tile(const std::shared_ptr<obj::tile::tile>& in_tile, int in_prev_col, int in_prev_row);
    // Two tiles were swapped: a dice remembers what it was swapped with.
    bool check_set_make_empty_tile_convert_type(obj::tile::tile* in_first, obj::tile::tile* in_second);
    // Sets a dice off; false when the tile is no dice or was swapped with nothing.
    bool check_make_empty_tiles(const std::shared_ptr<obj::tile::tile>& in_tile, int in_prev_col, int in_prev_row);
    // Marks every tile of the kind (0: the most frequent creature) and breaks them 500 ms later.
    bool convert_same_type_to_empty_tile_start(logic::tile::tile_index in_kind);
    // Called by the grid for every tile it takes away.
    void before_tile_removed(const obj::tile::tile& in_tile);

    // A tile breaks: its explosion, one hit with mission counting, then
    // bread after a hidden lock or the asked coin in the emptied cell (a
    // boxed creature only loses a box life and keeps its cell, without coin).
    bool break_tile(const std::shared_ptr<obj::tile::tile>& in_tile, std::uint32_t in_break_type, bool in_make_coin,
                    logic::tile::tile_index in_coin_type);
    // By the chapter's bread chance the cell gets a bread box.
    bool check_make_bread(int in_col, int in_row);
    // A cell emptied outside the match road loses its highlight and guide.
    bool check_break_help_tile(int in_col, int in_row);
    // The guide that holds the board while the heroine stands near it: the
    // nearest on the three rows above hers whose cell lies at most
    // STOP_NEAR_GUIDE_INTERVAL above her, with row 0 no further than that
    // either; none otherwise.
    help_tile::tile_guide* find_stop_near_guide() const;
    // The guide stop's entry, made in every frame of a moving board, and its
    // exit, made after every move and break during the stop.
    bool check_stop_near_guide();
    bool check_leave_stop_near_guide();

    double tile_start_y() const { return y(); }
    std::size_t tile_length() const;
    // A box or a bridge lies on the cell: its tile may not be moved.
    bool has_not_enable_move_tile(int in_col, int in_row) const;
    bool has_bridge(int in_col, int in_hero_row) const;
    // The column the heroine should head for; 999 for none.
    std::uint32_t find_auto_move_target(const obj::character::hero::ihero* in_hero,
                                        const std::vector<util::waypoint::util_tile_waypoint::enemy>& in_enemies);
    using rt::container::remove_child;
    bool remove_child(obj::tile::tile* in_tile);

    istage_field* owner() const { return owner_; }
    util::util_physics& util_physics() { return util_physics_; }
    util::waypoint::util_tile_waypoint& util_tile_waypoint() { return util_tile_waypoint_; }
    const util::chapter_data& chapter_data() const { return chapter_data_; }
    stages::game::tile::container::container_tiles* container_tiles() const { return container_tiles_.get(); }
    stages::game::tile::container::special_tiles* container_special_tiles() const {
        return container_special_tiles_.get();
    }
    stages::game::tile::container::bomb_tiles* container_bomb_tiles() const { return container_bomb_tiles_.get(); }
    stages::game::tile::container::bridge_tiles* container_bridge_tiles() const {
        return container_bridge_tiles_.get();
    }
    help_tile::container_highlight* container_highlight() const { return container_highlight_.get(); }
    help_tile::container_tile_guide* container_tile_guide() const { return container_tile_guide_.get(); }
    tile::backup_tiles* backup_tiles() const { return backup_tiles_.get(); }
    util::util_tile_list_touch* util_tile_list_touch() const { return util_tile_list_touch_.get(); }
    util::util_tile_list_tween* util_tile_list_tween() const { return util_tile_list_tween_.get(); }
    util::util_tile_move* util_tile_move() const { return util_tile_move_.get(); }
    util::tile_break::util_tile_break* util_tile_break() const { return util_tile_break_.get(); }
    util::tile_break::tile_break_queue* tile_break_queue() const { return tile_break_queue_.get(); }
    double out_of_sight() const { return out_of_sight_; }

private:
    void on_added_to_stage();
    void clear_containers();
    bool make_row(int in_hero_col);
    void do_after_make_tiles();
    void make_help_tiles();
    void hurt_figures(const cell_list& in_cells);
    void find_next_wall();
    void make_tiles_if_needed();
    void remove_row_if_needed();
    void convert_same_type_to_empty_tile_end();
    static void reserve_dice_blast();
    // The board thinned out enough: the fast-up sweep starts; true then.
    bool check_start_fastup();
    logic::tile::tile_index calc_coin_type_when_fever_mode() const;

    istage_field* owner_;
    double out_of_sight_ = 0;
    util::util_physics util_physics_;
    util::waypoint::util_tile_waypoint util_tile_waypoint_;
    util::chapter_data chapter_data_;
    std::unique_ptr<stages::game::tile::container::container_tiles> container_tiles_;
    std::unique_ptr<stages::game::tile::container::special_tiles> container_special_tiles_;
    std::unique_ptr<stages::game::tile::container::bomb_tiles> container_bomb_tiles_;
    std::unique_ptr<stages::game::tile::container::bridge_tiles> container_bridge_tiles_;
    std::unique_ptr<help_tile::container_highlight> container_highlight_;
    std::unique_ptr<help_tile::container_tile_guide> container_tile_guide_;
    std::unique_ptr<tile::backup_tiles> backup_tiles_;
    std::unique_ptr<util::util_tile_move> util_tile_move_;
    std::unique_ptr<util::tile_break::util_tile_break> util_tile_break_;
    std::unique_ptr<util::util_tile_list_touch> util_tile_list_touch_;
    std::unique_ptr<util::util_tile_list_tween> util_tile_list_tween_;
    std::unique_ptr<util::tile_break::tile_break_queue> tile_break_queue_;
    // The pending conversions' ends; they die with reset and clear.
    std::vector<rt::timer_handle> convert_timers_;
    std::vector<rt::timer_handle> start_row_timers_;
    rt::subscription added_;
};

}  // namespace stages::game::tile
