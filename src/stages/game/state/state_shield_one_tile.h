#pragma once
// The break-tile button's shield: only the heroine's own cell breaks, with
// the thunder shield's burst, sound and shake but no score; then the board
// crawls through a short time stop.
#include <cstddef>

#include "common_lib/state/state.h"
#include "stages/game/state/shield_attack.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::state {

class state_shield_one_tile : public common_lib::state::state<stages::game::istage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr std::size_t MAX_RANGE_ROW = 1;

    explicit state_shield_one_tile(guard) : attack_(MAX_RANGE_ROW, false) {}
    state_shield_one_tile(const state_shield_one_tile&) = delete;
    state_shield_one_tile& operator=(const state_shield_one_tile&) = delete;

    static state_shield_one_tile& getInstance();

    void enter(stages::game::istage_field& in_owner) override;
    void execute(stages::game::istage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::istage_field& in_owner) override;

    const shield_attack& attack() const { return attack_; }

private:
    shield_attack attack_;
};

}  // namespace stages::game::state
