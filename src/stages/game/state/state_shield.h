#pragma once
// The thunder shield: eight cells round and ahead of the blocked or hit
// heroine break, one row every tenth of a second, each broken tile scoring,
// while the whole scene shakes; then the board crawls through a short time
// stop.
#include <cstddef>

#include "stages/game/state/shield_attack_state.h"

namespace stages::game::state {

class state_shield : public shield_attack_state {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr std::size_t MAX_RANGE_ROW = 4;

    explicit state_shield(guard) : shield_attack_state(MAX_RANGE_ROW, true) {}

    static state_shield& getInstance();
};

}  // namespace stages::game::state
