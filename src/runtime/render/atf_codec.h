#pragma once
// Reads and writes the phone build's ".atf" texture sheet: a small header and
// the picture's RGBA pixels, zlib-deflated. The asset compiler writes it and
// the runtime reads it, so both go through this one class (docs/atf.md).
#include "runtime/render/bitmap.h"

#include <cstdint>
#include <vector>

namespace rt {

class atf_codec {
public:
    // The whole file for a picture; empty when the bitmap is empty.
    static std::vector<std::uint8_t> encode(const bitmap& in_bitmap);
    // The picture of a file; an empty bitmap when the bytes are not a valid sheet.
    static bitmap decode(const std::uint8_t* in_data, std::size_t in_size);
    static bitmap decode(const std::vector<std::uint8_t>& in_data) { return decode(in_data.data(), in_data.size()); }
    // Whether the bytes start as a sheet does (its magic), valid or not.
    static bool is_sheet(const std::vector<std::uint8_t>& in_data);

    static constexpr std::uint16_t VERSION = 1;
    static constexpr std::size_t HEADER_SIZE = 20;
    // Larger than any sheet a phone can hold; refuses absurd sizes before allocating.
    static constexpr std::uint32_t MAX_SIDE = 8192;
    // The pixels of one sheet at most: twice the 2048 × 2048 sheets the asset
    // build makes (32 MB decoded), so a header cannot make the reader
    // allocate a quarter of a gigabyte.
    static constexpr std::uint64_t MAX_PIXELS = std::uint64_t{4096} * 2048;
};

}  // namespace rt
