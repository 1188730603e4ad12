#pragma once
// How a run keeps its score-like values: never as plain numbers in memory
// but as the Base64 of their decimal digits, so that a memory scanner does
// not find the score or the gold by its value. A text that does not decode
// to a decimal number reads 0.
#include <cstdint>
#include <string>

namespace logic::game {

struct score_text {
    static std::string from_uint(std::uint32_t in_value);
    static std::string from_real(double in_value);
    static std::uint32_t to_uint(const std::string& in_text);
    static double to_real(const std::string& in_text);
};

// A sum of counts that stops at the largest count instead of wrapping to a
// small number.
std::uint32_t saturating_add(std::uint32_t in_a, std::uint64_t in_b);

}  // namespace logic::game
