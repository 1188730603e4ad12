#pragma once
// One row of the reinforce table: the gold that raises a card of a grade
// from a number of copies owned to the next.
#include <cstdint>

namespace logic::card::reinforce {

struct reinforce_data {
    std::int32_t grade = -1;
    // Copies owned of the card being raised.
    std::int32_t level = -1;
    std::int32_t cost = 0;
};

}  // namespace logic::card::reinforce
