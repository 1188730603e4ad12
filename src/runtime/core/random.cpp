/*
 * Generates repeatable draws from four state words: seed() fills them, next_u64() advances them,
 * and next() and next_int() scale its output. Only entropy_u64() reads the system's randomness.
 */
#include "runtime/core/random.h"

#include <random>

namespace rt {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must stay within 1..63, as a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

random::random(std::uint64_t in_seed) { seed(in_seed); }

std::uint64_t random::entropy_u64() {
    std::random_device dev;
    return (static_cast<std::uint64_t>(dev()) << 32) ^ dev();
}

random random::from_entropy() { return random(entropy_u64()); }

void random::seed(std::uint64_t in_seed) {
    std::uint64_t x = in_seed;
    // splitmix advances x on each call, so even seed 0 gives four different words; an all-zero
    // state would yield zeros for ever.
    for (auto& s : state_) s = splitmix(x);
}

// xoshiro256**: small, fast and good enough for game draws.
std::uint64_t random::next_u64() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

// The top 53 bits fill a double exactly, so the largest result is 1 - 2^-53.
double random::next() { return static_cast<double>(next_u64() >> 11) * 0x1.0p-53; }

int random::next_int(int in_n) {
    if (in_n <= 0) return 0;
    return static_cast<int>(next() * in_n);
}

}  // namespace rt
