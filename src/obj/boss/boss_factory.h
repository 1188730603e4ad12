#pragma once
// Makes a boss by kind.
#include <cstdint>
#include <memory>

namespace obj::boss {

class boss;

class boss_factory {
    struct guard {};

public:
    explicit boss_factory(guard) {}
    static boss_factory& getInstance();

    // A boss of that kind standing in the column; none for an unknown kind.
    std::shared_ptr<boss> make(std::uint32_t in_type, std::uint32_t in_col) const;
};

}  // namespace obj::boss
