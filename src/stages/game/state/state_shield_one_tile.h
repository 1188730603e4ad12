#pragma once
// The break-tile button's shield: only the heroine's own cell breaks, with
// the thunder shield's burst, sound and shake but no score; then the board
// crawls through a short time stop.
#include <cstddef>

#include "stages/game/state/shield_attack_state.h"

namespace stages::game::state {

class state_shield_one_tile : public shield_attack_state {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr std::size_t MAX_RANGE_ROW = 1;

    explicit state_shield_one_tile(guard) : shield_attack_state(MAX_RANGE_ROW, false) {}

    static state_shield_one_tile& getInstance();
};

}  // namespace stages::game::state
