#pragma once
// CRC-32 as ZIP archives store it, for checking unpacked entries.
#include <cstdint>
#include <span>
#include <string_view>

namespace rt {

std::uint32_t crc32_of(std::span<const std::uint8_t> in_bytes);
std::uint32_t crc32_of(std::string_view in_text);
// The CRC-32 of what in_so_far covered followed by in_bytes, for data that
// comes in pieces (0 before the first piece).
std::uint32_t crc32_after(std::uint32_t in_so_far, std::span<const std::uint8_t> in_bytes);

}  // namespace rt
