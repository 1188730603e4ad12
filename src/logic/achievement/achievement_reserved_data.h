#pragma once
// A count held back during a run: achievement, condition and the value
// reserved so far, committed when the run ends.
#include <cstdint>

namespace logic::achievement {

struct achievement_reserved_data {
    std::int32_t index = 0;
    std::int32_t condition_index = 0;
    std::int32_t value = 0;
};

}  // namespace logic::achievement
