#pragma once
// One row of the chapter table: how long a chapter of a run is, how fast
// the board scrolls through it, which creatures and how many locks and
// boxes it makes, which wall patterns and enemies it draws and how many
// item tiles its walls may place.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/codec/json_codec.h"

namespace stages::game::chapter {

// The most item tiles a chapter's wall patterns may place.
class chapter_item_data {
public:
    static constexpr const char* KEY_COUNT = "count";
    void load(const rt::json_value& in_row);
    std::uint32_t count() const { return count_; }

private:
    std::uint32_t count_ = 0;
};

// One entry of a chapter's wall or enemy pool: a pattern number or enemy
// kind and its copies in the pool.
class chapter_obstacle_data {
public:
    static constexpr const char* KEY_TYPE = "type";
    static constexpr const char* KEY_COUNT = "count";
    void load(const rt::json_value& in_entry);
    std::uint32_t type() const { return type_; }
    std::uint32_t count() const { return count_; }

private:
    std::uint32_t type_ = 0;
    std::uint32_t count_ = 0;
};

class chapter_data {
public:
    static constexpr const char* KEY_INDEX = "index";
    static constexpr const char* KEY_NAME = "name";
    static constexpr const char* KEY_DIST = "dist";
    static constexpr const char* KEY_SPEED_START = "speed_start";
    static constexpr const char* KEY_SPEED_END = "speed_end";
    static constexpr const char* KEY_CLEAR = "clear";
    static constexpr const char* KEY_SCORE_OFFSET = "o";
    static constexpr const char* KEY_LOCK = "lock";
    static constexpr const char* KEY_LOCK_AUTO_SHOW = "lock_auto_show";
    static constexpr const char* KEY_SPECIAL_TILE = "special_tile";
    static constexpr const char* KEY_SPECIAL_TILE_AUTO_SHOW = "sas";
    static constexpr const char* KEY_SPECIAL_TILE_X2 = "sx2";
    static constexpr const char* KEY_SPECIAL_TILE_X2_AUTO_SHOW = "sx2a";
    static constexpr const char* KEY_BREAD_APPEAR_RATIO = "p_r";
    static constexpr const char* KEY_TILE = "tile";
    static constexpr const char* KEY_WALL = "wall";
    static constexpr const char* KEY_MONSTER = "monster";
    static constexpr const char* KEY_MAX = "max";
    // A creature flag is on only when it reads exactly this.
    static constexpr const char* FLAG_ON = "1";

    // Reads a row; "" when read, else why the row cannot be (a creature
    // list that is not a text). A real that is missing or no number reads 0.
    std::string load(const rt::json_value& in_row);

    std::int32_t index() const { return index_; }
    void set_index(std::int32_t in_value) { index_ = in_value; }
    const std::string& name() const { return name_; }
    std::uint32_t dist() const { return dist_; }
    double speed_start() const { return speed_start_; }
    double speed_end() const { return speed_end_; }
    // The fast-up threshold in percent; 0 turns it off.
    double clear_probability() const { return clear_; }
    std::uint32_t score_offset() const { return score_offset_; }
    double lock() const { return lock_; }
    bool lock_auto_show() const { return lock_auto_show_; }
    double special_tile() const { return special_tile_; }
    bool special_tile_auto_show() const { return special_tile_auto_show_; }
    double special_tile_x2() const { return special_tile_x2_; }
    bool special_tile_x2_auto_show() const { return special_tile_x2_auto_show_; }
    double bread_appear_ratio() const { return bread_appear_ratio_; }
    // Flag i enables creature kind i + 1.
    const std::vector<bool>& tiles() const { return tiles_; }
    std::uint32_t enable_tile_count() const { return enable_tile_count_; }
    const chapter_item_data& item_data() const { return item_data_; }
    const std::vector<chapter_obstacle_data>& wall_data() const { return wall_data_; }
    std::uint32_t wall_max_count() const { return wall_max_count_; }
    const std::vector<chapter_obstacle_data>& monster_data() const { return monster_data_; }
    std::uint32_t monster_max_count() const { return monster_max_count_; }

private:
    static void load_pool(const rt::json_value* in_pool, std::uint32_t& out_max,
                          std::vector<chapter_obstacle_data>& out_entries);

    std::int32_t index_ = -1;
    std::string name_;
    std::uint32_t dist_ = 0;
    double speed_start_ = 0;
    double speed_end_ = 0;
    double clear_ = 0;
    std::uint32_t score_offset_ = 1;
    double lock_ = 0;
    bool lock_auto_show_ = false;
    double special_tile_ = 0;
    bool special_tile_auto_show_ = false;
    double special_tile_x2_ = 0;
    bool special_tile_x2_auto_show_ = false;
    double bread_appear_ratio_ = 0;
    std::vector<bool> tiles_;
    std::uint32_t enable_tile_count_ = 0;
    chapter_item_data item_data_;
    std::vector<chapter_obstacle_data> wall_data_;
    std::uint32_t wall_max_count_ = 0;
    std::vector<chapter_obstacle_data> monster_data_;
    std::uint32_t monster_max_count_ = 0;
};

}  // namespace stages::game::chapter
