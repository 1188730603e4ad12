#pragma once
// What a finished run uploads and books: the settled result of the run.
#include <cstdint>

namespace logic::game {

struct run_result {
    double total_score = 0;
    std::int32_t total_gold = 0;
    std::int32_t gold = 0;
    std::int32_t exp = 0;
    std::uint32_t star_count = 0;
    // Stars the stage had before this run.
    std::uint32_t prev_star_count = 0;
    // How far the heroine got.
    std::int32_t dist = 0;
};

}  // namespace logic::game
