#pragma once
// Base64 with the standard alphabet, "=" fill and no line breaks. Decoding is
// strict: anything an encoder would not have written is refused, so a damaged
// answer or store fails instead of turning into different bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt::base64 {

std::string encode(std::span<const std::uint8_t> in_bytes);
std::string encode(std::string_view in_text);

// Empty when the text holds a character outside the alphabet, a length that
// is not a multiple of 4, fill anywhere but the last one or two places, or
// fill bits that are not zero.
std::optional<std::vector<std::uint8_t>> decode(std::string_view in_text);

}  // namespace rt::base64
