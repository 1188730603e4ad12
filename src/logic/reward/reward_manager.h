#pragma once
// Pays a reward on the device: gold and rubies straight into the player's
// record when asked, everything else as a gift in the message box from
// "a_gift", one message per card draw.
#include <cstdint>
#include <string>

namespace logic::reward {

class reward_manager {
    struct guard {};

public:
    explicit reward_manager(guard) {}
    static reward_manager& getInstance();

    // True when something was handed over (the box refuses the unlock
    // types, and a draw of 0 cards makes no message).
    bool take_reward(std::uint32_t in_type, std::int64_t in_count, bool in_is_direct);
    // "{name} x{count}" as the take notice words it; "" for a type without a name.
    std::string str_reward(std::uint32_t in_type, std::int64_t in_count) const;
};

}  // namespace logic::reward
