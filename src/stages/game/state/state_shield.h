#pragma once
// The thunder shield: eight cells round and ahead of the blocked or hit
// heroine break, one row every tenth of a second, each broken tile scoring,
// while the whole scene shakes; then the board crawls through a short time
// stop.
#include <cstddef>

#include "common_lib/state/state.h"
#include "stages/game/state/shield_attack.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::state {

class state_shield : public common_lib::state::state<stages::game::istage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr std::size_t MAX_RANGE_ROW = 4;

    explicit state_shield(guard) : attack_(MAX_RANGE_ROW, true) {}
    state_shield(const state_shield&) = delete;
    state_shield& operator=(const state_shield&) = delete;

    static state_shield& getInstance();

    void enter(stages::game::istage_field& in_owner) override;
    void execute(stages::game::istage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::istage_field& in_owner) override;

    const shield_attack& attack() const { return attack_; }

private:
    shield_attack attack_;
};

}  // namespace stages::game::state
