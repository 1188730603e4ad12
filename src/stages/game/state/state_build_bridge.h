#pragma once
// The bridge booster: row by row, from the heroine's row upward, her column
// is cleared of obstacles and enemies and a bridge is laid for her, ending
// in a cleared landing; then play goes on.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state {

class state_build_bridge : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    // The time per step.
    static constexpr double DURATION = 0.1;
    // Rows from her row to the last cleared cell.
    static constexpr int LENGTH = 10;

    explicit state_build_bridge(guard) {}
    state_build_bridge(const state_build_bridge&) = delete;
    state_build_bridge& operator=(const state_build_bridge&) = delete;

    static state_build_bridge& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    unsigned target_col() const { return target_col_; }
    int start_row() const { return start_row_; }
    int end_row() const { return end_row_; }
    int target_row() const { return target_row_; }

private:
    void step(stage_field& in_stage);
    void clear_cell(stage_field& in_stage, int in_col, int in_row);

    unsigned target_col_ = 0;
    int start_row_ = 0;
    int end_row_ = 0;
    int target_row_ = 0;
    double total_time_ = 0;
};

}  // namespace stages::game::state
