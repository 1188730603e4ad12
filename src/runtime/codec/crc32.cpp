/*
 * Runs zlib's CRC-32 over bytes or text, in one go or carried on from an earlier result.
 */
#include "runtime/codec/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace rt {

std::uint32_t crc32_of(std::span<const std::uint8_t> in_bytes) { return crc32_after(0, in_bytes); }

// Feeding A and then B with A's result equals one pass over both. Empty input skips the loop and
// returns in_so_far unchanged; zlib, handed a null pointer, would restart at 0.
std::uint32_t crc32_after(std::uint32_t in_so_far, std::span<const std::uint8_t> in_bytes) {
    uLong crc = in_so_far;
    // zlib takes lengths as uInt; feed large inputs in pieces.
    for (std::size_t pos = 0; pos < in_bytes.size();) {
        const std::size_t piece = std::min<std::size_t>(UINT_MAX, in_bytes.size() - pos);
        crc = ::crc32(crc, in_bytes.data() + pos, static_cast<uInt>(piece));
        pos += piece;
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t crc32_of(std::string_view in_text) {
    return crc32_of(std::span(reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size()));
}

}  // namespace rt
