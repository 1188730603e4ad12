#pragma once
// The first-clear reward of the current stage: what the stage pays the
// first time it is cleared, and its delivery on the device for a player
// who plays offline (a logged-in player gets it from the server with the
// run's upload).
#include <optional>

#include "logic/reward/reward_data.h"

namespace stages::game::state::game_end {

struct first_clear_reward {
    // None without a current stage or a numbered record of the player on
    // it, for a stage cleared before, or when the stage pays nothing.
    static std::optional<logic::reward::reward_data> find();
    // A booster reward is added to the items, selected for the next run and
    // not yet used; any other arrives in the message box as a gift. False
    // when nothing was handed over (an item without a record, or an unlock,
    // which the box refuses).
    static bool take_local(const logic::reward::reward_data& in_reward);
};

}  // namespace stages::game::state::game_end
