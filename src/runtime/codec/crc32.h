#pragma once
// CRC-32 as ZIP archives store it, for checking unpacked entries.
#include <cstdint>
#include <span>
#include <string_view>

namespace rt {

std::uint32_t crc32_of(std::span<const std::uint8_t> in_bytes);
std::uint32_t crc32_of(std::string_view in_text);

}  // namespace rt
