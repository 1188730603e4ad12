#pragma once
// One row of the compose table: the gold that composes two cards of a
// grade into a card of the next grade.
#include <cstdint>

namespace logic::card::compose {

struct compose_data {
    // The grade of the two cards put in.
    std::int32_t grade = -1;
    std::int32_t cost = 0;
};

}  // namespace logic::card::compose
