#pragma once
// After a revival: the board is pushed back six rows and comes forward
// again, the enemies and every tile behind the heroine but the coins are
// cleared, and the run goes on once the board is back at speed.
#include <cstdint>

#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state {

class state_charge : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    // The board height above which the charge ends.
    static constexpr double END_Y = -334;
    static constexpr int PUSH_BACK_ROWS = 6;
    static constexpr double ROW_HEIGHT = 108;
    // Seconds in the speed law of the push-back.
    static constexpr double PUSH_BACK_SEC = 1.3;
    // A sound every this many cleared tiles.
    static constexpr std::uint32_t SOUND_EVERY = 6;

    explicit state_charge(guard) {}
    state_charge(const state_charge&) = delete;
    state_charge& operator=(const state_charge&) = delete;

    static state_charge& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    std::uint32_t break_tile_count() const { return break_tile_count_; }

private:
    std::uint32_t break_tile_count_ = 0;
};

}  // namespace stages::game::state
