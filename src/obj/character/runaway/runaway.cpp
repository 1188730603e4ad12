/*
 * Moves a runaway step by step, times its hurt state and decides which broken cells hurt it. The
 * cell test reads the stored tile position, which nothing here derives from x and y, so the caller
 * must set it first. set_hurt and set_escape are virtual, so a hit and its end also reach the
 * derived class.
 */
#include "obj/character/runaway/runaway.h"

#include <cmath>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/util/side_sweep.h"

namespace obj::character::runaway {

void runaway::update(double in_sec) {
    if (is_hurt_) {
        hurt_time_ += in_sec;
        if (hurt_time_ >= hurt_duration_) {
            hurt_time_ = 0;
            is_hurt_ = false;
            set_escape();
        }
    }
    // Tested again rather than with else, so the step that ends the hurt already moves sideways.
    if (!is_hurt_) set_x(logic::util::side_sweep::step(x(), dir_, SIDE_SPEED * in_sec, SWEEP_RIGHT_X));
    // Hurt, it is pushed toward the heroine: half again as fast downward, half as fast upward.
    const double speed = is_hurt_ ? vel_ + 0.5 * std::abs(vel_) : vel_;
    // A speed of -100 gives -50 while hurt, and 100 gives 150.
    set_y(y() + speed * in_sec);
    if (y() > max_y_) set_y(max_y_);
    if (y() < min_y_) {
        set_y(min_y_);
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_DEAD, DEAD_REASON_ESCAPE);
    }
}

bool runaway::reset(double in_hurt_duration) {
    hurt_duration_ = in_hurt_duration;
    return true;
}

bool runaway::check_hurt_using_vec(const std::vector<logic::util::position>& in_cells) {
    bool hit = false;
    // check_hurt stands first so that || cannot skip it once hit is true.
    for (const auto& cell : in_cells) hit = check_hurt(cell) || hit;
    return hit;
}

bool runaway::check_hurt(const logic::util::position& in_cell) {
    const auto col = static_cast<std::int64_t>(in_cell.x);
    const auto row = static_cast<std::int64_t>(in_cell.y);
    const bool in_cols = col == tile_x_ || col == static_cast<std::int64_t>(tile_x_) + 1;
    const bool in_rows = row == tile_y_ || row == tile_y_ - 1;
    if (!in_cols || !in_rows) return false;
    set_hurt();
    return true;
}

bool runaway::set_hurt() {
    is_hurt_ = true;
    // A new hit restarts the clock, so hurt times do not add up.
    hurt_time_ = 0;
    return true;
}

bool runaway::reset_hurt() {
    is_hurt_ = false;
    hurt_time_ = 0;
    return true;
}

bool runaway::set_pos_y_to_center() {
    set_y((min_y_ + max_y_) / 2);
    return true;
}

}  // namespace obj::character::runaway
