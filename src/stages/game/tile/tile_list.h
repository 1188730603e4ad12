#pragma once
// The board of a run: one container holding every cell view of the
// seven-column field. It scrolls toward the heroine, makes a row at the
// top when its top row comes into view, drops the bottom row once it has
// passed her, and is the hub through which the board's parts and the game
// screen reach each other. Everything it holds dies with it.
#include <cstdint>
#include <memory>
#include <vector>

#include "obj/tile/tile_enum.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "stages/game/tile/util/chapter_data.h"
#include "stages/game/tile/util/util_physics.h"

namespace obj::tile {
class tile;
}
namespace stages::game {
class istage_field;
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

namespace stages::game::tile {

class backup_tiles;

class tile_list : public rt::container {
public:
    // Past the heroine's line by this much, the bottom row goes.
    static constexpr double OUT_OF_SIGHT_OFFSET = 100;
    static constexpr double START_ROW_INTERVAL_MS = 30;

    explicit tile_list(istage_field& in_owner);
    ~tile_list() override;

    bool init_pool();
    bool clear_pool();
    void reset();
    bool set_level(const chapter::chapter_data* in_chapter, obj::tile::tile_index in_ban_tile_index);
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

    // A tile breaks: its explosion, one hit with mission counting, then
    // bread after a hidden lock or the asked coin in the emptied cell.
    bool break_tile(const std::shared_ptr<obj::tile::tile>& in_tile, std::uint32_t in_break_type, bool in_make_coin,
                    obj::tile::tile_index in_coin_type);
    // By the chapter's bread chance the cell gets a bread box.
    bool check_make_bread(int in_col, int in_row);

    double tile_start_y() const { return y(); }
    std::size_t tile_length() const;
    // A box or a bridge lies on the cell: its tile may not be moved.
    bool has_not_enable_move_tile(int in_col, int in_row) const;
    bool has_bridge(int in_col, int in_hero_row) const;
    using rt::container::remove_child;
    bool remove_child(obj::tile::tile* in_tile);

    istage_field* owner() const { return owner_; }
    util::util_physics& util_physics() { return util_physics_; }
    const util::chapter_data& chapter_data() const { return chapter_data_; }
    stages::game::tile::container::container_tiles* container_tiles() const { return container_tiles_.get(); }
    stages::game::tile::container::special_tiles* container_special_tiles() const { return container_special_tiles_.get(); }
    stages::game::tile::container::bomb_tiles* container_bomb_tiles() const { return container_bomb_tiles_.get(); }
    stages::game::tile::container::bridge_tiles* container_bridge_tiles() const { return container_bridge_tiles_.get(); }
    tile::backup_tiles* backup_tiles() const { return backup_tiles_.get(); }
    double out_of_sight() const { return out_of_sight_; }

private:
    void on_added_to_stage();
    void clear_containers();
    bool make_row(int in_hero_col);
    void do_after_make_tiles();
    void find_next_wall();
    void make_tiles_if_needed();
    void remove_row_if_needed();

    istage_field* owner_;
    double out_of_sight_ = 0;
    util::util_physics util_physics_;
    util::chapter_data chapter_data_;
    std::unique_ptr<stages::game::tile::container::container_tiles> container_tiles_;
    std::unique_ptr<stages::game::tile::container::special_tiles> container_special_tiles_;
    std::unique_ptr<stages::game::tile::container::bomb_tiles> container_bomb_tiles_;
    std::unique_ptr<stages::game::tile::container::bridge_tiles> container_bridge_tiles_;
    std::unique_ptr<tile::backup_tiles> backup_tiles_;
    std::vector<rt::timer_handle> start_row_timers_;
    rt::subscription added_;
};

}  // namespace stages::game::tile
