#pragma once
// The kinds of pet that run beside the heroine.
#include <cstdint>

namespace obj::pet {

struct pet_enum {
    static constexpr std::uint32_t TYPE_NONE = 0;
    static constexpr std::uint32_t TYPE_LOCK_KILLER = 1;
    static constexpr std::uint32_t TYPE_COOK = 2;
};

}  // namespace obj::pet
