#pragma once
// The one random source of the game: uniform reals in [0, 1), seedable so
// that tests can replay a run exactly.
#include <cstdint>

namespace rt {

class random {
public:
    explicit random(std::uint64_t in_seed = 1);
    // A source seeded from the operating system's entropy.
    static random from_entropy();
    // A 64-bit value straight from the operating system's entropy source.
    static std::uint64_t entropy_u64();

    void seed(std::uint64_t in_seed);
    // Uniform in [0, 1).
    double next();
    // floor(next() * n), 0 when n <= 0.
    int next_int(int in_n);

private:
    std::uint64_t state_[4];
    std::uint64_t next_u64();
};

}  // namespace rt
