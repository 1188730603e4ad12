#pragma once
// The base of the runaways of a chase stage: it runs ahead of the heroine,
// weaving from side to side, at the vertical speed the game screen sets;
// breaks next to it hurt it and slow it for a while. Once it gets past its
// top limit it has escaped, and "event_dead" 3 goes out at every step that
// pushes it there.
#include <cstdint>
#include <vector>

#include "logic/util/position.h"
#include "runtime/display/container.h"
#include "runtime/render/geometry.h"

namespace obj::character::runaway {

class runaway : public rt::container {
public:
    static constexpr double SIDE_SPEED = 100;
    // Going right, it turns back once past this x.
    static constexpr double SWEEP_RIGHT_X = 600;
    static constexpr double SIZE = 180;
    // "event_dead" carries this reason for an escape.
    static constexpr std::int32_t DEAD_REASON_ESCAPE = 3;

    ~runaway() override = default;

    void update(double in_sec);
    virtual bool reset(double in_hurt_duration);
    // Each cell of the 2 x 2 block at and below its cell hurts it anew;
    // true when one did.
    bool check_hurt_using_vec(const std::vector<logic::util::position>& in_cells);
    bool check_hurt(const logic::util::position& in_cell);
    virtual bool set_hurt();
    bool reset_hurt();
    // Nothing in the base.
    virtual bool set_caught() { return false; }
    // Nothing in the base.
    virtual bool set_escape() { return false; }
    bool set_pos_y_to_center();
    virtual bool clear() { return true; }

    void set_vel(double in_vel) { vel_ = in_vel; }
    void set_tile_x(std::uint32_t in_col) { tile_x_ = in_col; }
    void set_tile_y(std::int32_t in_row) { tile_y_ = in_row; }
    double vel() const { return vel_; }
    double min_y() const { return min_y_; }
    double max_y() const { return max_y_; }
    std::uint32_t tile_x() const { return tile_x_; }
    std::int32_t tile_y() const { return tile_y_; }
    bool is_hurt() const { return is_hurt_; }
    double hurt_time() const { return hurt_time_; }
    int dir() const { return dir_; }
    rt::rect rect() const { return {x(), y(), SIZE, SIZE}; }

protected:
    runaway(double in_min_y, double in_max_y) : min_y_(in_min_y), max_y_(in_max_y) {}

private:
    double vel_ = 0;
    double min_y_;
    double max_y_;
    std::uint32_t tile_x_ = 0;
    std::int32_t tile_y_ = -1;
    double hurt_duration_ = 0;
    bool is_hurt_ = false;
    double hurt_time_ = 0;
    int dir_ = -1;
};

}  // namespace obj::character::runaway
