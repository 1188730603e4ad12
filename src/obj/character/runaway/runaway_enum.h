#pragma once
// The runaway kinds and where the runaway stands when play begins.
#include <cstdint>

namespace obj::character::runaway {

class runaway_enum {
public:
    static constexpr std::uint32_t TYPE_RABBIT = 0;
    static constexpr double START_Y = 150;
};

}  // namespace obj::character::runaway
