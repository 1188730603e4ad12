#pragma once
// SHA-1 digests written as 40 upper-case hex digits.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt::sha1 {

std::string hex(std::span<const std::uint8_t> in_bytes);
std::string hex(std::string_view in_text);

}  // namespace rt::sha1
