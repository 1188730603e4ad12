#pragma once
// The boss kinds.
#include <cstdint>

namespace obj::boss {

class boss_enum {
public:
    static constexpr std::uint32_t TYPE_1 = 0;
};

}  // namespace obj::boss
