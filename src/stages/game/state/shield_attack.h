#pragma once
// The attack of the two tile-breaking shields: rows of cells fixed from the
// heroine's cell on entry, broken one row at a time with a burst each,
// and the shake of the whole scene that goes with it.
#include <cstddef>
#include <vector>

#include "logic/util/position.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state {

class shield_attack {
public:
    // Frames of shaking, and seconds between two rows.
    static constexpr int SHAKE_COUNT = 10;
    static constexpr double DURATION = 0.1;

    // in_rows: how many target rows; in_score: whether broken tiles score.
    shield_attack(std::size_t in_rows, bool in_score);

    // Empties and refills the row lists from the heroine's cell (x, y).
    bool make_target_tile_info(int in_x, int in_y);
    void reset_target_tile_vec();
    // Breaks the next row that still holds cells; false when none is left.
    bool attack(stages::game::stage_field& in_stage);
    // Moves the scene by up to 15 px each way while frames of shaking are left.
    bool shake(stages::game::stage_field& in_stage);

    // Entry, frame and exit as both shields share them.
    void enter(stages::game::stage_field& in_stage);
    // True once every row is broken and the shaking is over.
    bool execute(stages::game::stage_field& in_stage, double in_elapsed);
    void exit(stages::game::stage_field& in_stage);

    const std::vector<std::vector<logic::util::position>>& target_tile_vec() const { return target_tile_vec_; }
    int shake_count() const { return shake_count_; }

private:
    bool attack_internal(stages::game::stage_field& in_stage, std::vector<logic::util::position>& io_row);
    void make_target_tile_info_internal(std::vector<logic::util::position>& io_row, int in_x, int in_y, bool in_wide);

    bool score_;
    double total_time_ = 0;
    int shake_count_ = 0;
    std::vector<std::vector<logic::util::position>> target_tile_vec_;
};

}  // namespace stages::game::state
