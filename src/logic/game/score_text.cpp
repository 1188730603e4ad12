/*
 * Turns counts and real numbers into Base64 of their decimal text and back, keeping no state. Both
 * readers share one decoding step and accept a text only if the whole of it parses; otherwise they
 * give 0, which a caller can't tell from a stored zero.
 */
#include "logic/game/score_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "runtime/codec/base64.h"

namespace logic::game {

namespace {

// None for bad Base64 and for an empty result alike.
std::optional<std::string> decoded(const std::string& in_text) {
    const auto bytes = rt::base64::decode(in_text);
    if (!bytes || bytes->empty()) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

std::string score_text::from_uint(std::uint32_t in_value) { return rt::base64::encode(std::to_string(in_value)); }

std::string score_text::from_real(double in_value) {
    // Infinity and NaN have no decimal digits; to_real would read them as 0 too.
    if (!std::isfinite(in_value)) in_value = 0;
    // Whole numbers without a fraction, others in their shortest form.
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
    // error code isn't needed.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, in_value).ptr;
    return rt::base64::encode(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

std::uint32_t score_text::to_uint(const std::string& in_text) {
    const auto digits = decoded(in_text);
    if (!digits) return 0;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
    // "12a" stops before the end and "4294967296" is out of range: both read 0.
    return std::errc{} == error && end == digits->data() + digits->size() ? value : 0;
}

double score_text::to_real(const std::string& in_text) {
    const auto digits = decoded(in_text);
    if (!digits) return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
    return std::errc{} == error && end == digits->data() + digits->size() && std::isfinite(value) ? value : 0;
}

std::uint32_t saturating_add(std::uint32_t in_a, std::uint64_t in_b) {
    constexpr std::uint64_t MAX = std::numeric_limits<std::uint32_t>::max();
    // Capping in_b first keeps the 64-bit sum from wrapping: 5 plus the largest 64-bit value would
    // otherwise come to 4.
    const std::uint64_t sum = static_cast<std::uint64_t>(in_a) + std::min<std::uint64_t>(in_b, MAX);
    return static_cast<std::uint32_t>(std::min(sum, MAX));
}

}  // namespace logic::game
