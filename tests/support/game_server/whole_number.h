#pragma once
// The stand-in server reads a request's figures as a real server would:
// a whole number written out in full, or nothing.
#include <cstdint>
#include <optional>
#include <string>

namespace kolu_test {

inline std::optional<std::int64_t> whole_number(const std::string& in_text) {
    try {
        std::size_t used = 0;
        const std::int64_t value = std::stoll(in_text, &used);
        if (used == in_text.size()) return value;
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace kolu_test
