#pragma once
// The cells a match breaks after a delay, at most one record a cell, each
// broken when its time has run out; records on rows that scroll off the
// bottom go without breaking.
#include <cstdint>
#include <vector>

#include "logic/tile/tile_enum.h"

namespace stages::game::tile {
class tile_list;
}

namespace stages::game::tile::util::tile_break {

class tile_break_queue_info {
public:
    tile_break_queue_info(std::uint32_t in_tile_x = 0, std::int32_t in_tile_y = 0, double in_delay = 0,
                          std::uint32_t in_break_type = logic::tile::tile_enum::BREAK_TYPE_ETC,
                          bool in_need_make_coin = false,
                          logic::tile::tile_index in_coin_type = logic::tile::tile_enum::TILE_COIN)
        : tile_x_(in_tile_x), tile_y_(in_tile_y), delay_(in_delay), break_type_(in_break_type),
          need_make_coin_(in_need_make_coin), coin_type_(in_coin_type) {}

    std::uint32_t tile_x() const { return tile_x_; }
    std::int32_t tile_y() const { return tile_y_; }
    double delay() const { return delay_; }
    void set_delay(double in_delay) { delay_ = in_delay; }
    std::uint32_t break_type() const { return break_type_; }
    bool need_make_coin() const { return need_make_coin_; }
    logic::tile::tile_index coin_type() const { return coin_type_; }
    std::int32_t update_when_tile_row_removed() { return --tile_y_; }

private:
    std::uint32_t tile_x_;
    std::int32_t tile_y_;
    double delay_;
    std::uint32_t break_type_;
    bool need_make_coin_;
    logic::tile::tile_index coin_type_;
};

class tile_break_queue {
public:
    explicit tile_break_queue(tile_list& in_owner) : owner_(&in_owner) {}

    // False when the cell already has a record.
    bool add(const tile_break_queue_info& in_info);
    bool update(double in_dt);
    bool update_tile_pos();
    bool clear();
    const std::vector<tile_break_queue_info>& records() const { return vec_; }

private:
    void fire(const tile_break_queue_info& in_info);
    void remove_done();

    tile_list* owner_;
    std::vector<tile_break_queue_info> vec_;
};

}  // namespace stages::game::tile::util::tile_break
