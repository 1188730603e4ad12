#pragma once
// A count the server keeps (money, tickets, item and card copies,
// experience) may stand below nothing: what a device spent offline beyond
// the server's figure stays as a debt, which later income of any kind pays
// first simply by being added. Every answer shows such a figure as no less
// than 0, and a purchase pays from what is shown, so a player in debt buys
// nothing that costs.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "support/game_server/whole_number.h"

namespace kolu_test {

inline std::int64_t shown(std::int64_t in_figure) { return std::max<std::int64_t>(0, in_figure); }

// An amount kept as text, shown; one that is no number shows 0.
inline std::string shown(const std::string& in_amount) {
    return std::to_string(shown(whole_number(in_amount).value_or(0)));
}

// The sum, held to the range of a figure rather than wrapping round.
inline std::int64_t saturated_sum(std::int64_t in_a, std::int64_t in_b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(in_a, in_b, &sum)) return sum;
    return in_b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Takes in_price off the amount when what it shows covers it; false, taking
// nothing, when it does not or the amount is no number.
inline bool pay(std::string& io_amount, std::int64_t in_price) {
    const std::optional<std::int64_t> held = whole_number(io_amount);
    if (!held || shown(*held) < in_price) return false;
    io_amount = std::to_string(*held - in_price);
    return true;
}

}  // namespace kolu_test
