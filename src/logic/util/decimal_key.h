#pragma once
// Stores keep their records under member names that are decimal numbers
// (list positions, stage and world indices); this reads one back, refusing
// any name that is not wholly a number of the wanted type.
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace logic::util {

template <class T>
std::optional<T> decimal_key(std::string_view in_name) {
    T value{};
    const char* end = in_name.data() + in_name.size();
    const auto [ptr, ec] = std::from_chars(in_name.data(), end, value);
    if (std::errc() != ec || end != ptr) return std::nullopt;
    return value;
}

}  // namespace logic::util
