/*
 * Packs a bitmap's pixels behind a fixed header and unpacks them again. The header holds the magic
 * at byte 0, the version at 4, a zero field at 6, width at 8, height at 12 and the packed size at
 * 16, low byte first whatever the processor. encode and decode each spell out these offsets, so
 * they must change together. Both report failure as an empty result, and decode checks the header
 * before it allocates.
 */
#include "runtime/render/atf_codec.h"

#include <zlib.h>

#include <cstring>

namespace rt {

namespace {
constexpr std::uint8_t MAGIC[4] = {'K', 'A', 'T', 'F'};
// zlib's own middle level: sheets come out about 3% larger than at the best
// level, in well under half the time the asset build spent packing them.
constexpr int PACK_LEVEL = 6;

// Writes in place; the vector must already reach past in_at + 1.
void put_u16(std::vector<std::uint8_t>& io_out, std::size_t in_at, std::uint16_t in_value) {
    io_out[in_at] = static_cast<std::uint8_t>(in_value);
    io_out[in_at + 1] = static_cast<std::uint8_t>(in_value >> 8);
}

void put_u32(std::vector<std::uint8_t>& io_out, std::size_t in_at, std::uint32_t in_value) {
    for (int i = 0; i < 4; ++i) io_out[in_at + i] = static_cast<std::uint8_t>(in_value >> (8 * i));
}

std::uint16_t get_u16(const std::uint8_t* in_at) { return static_cast<std::uint16_t>(in_at[0] | (in_at[1] << 8)); }

std::uint32_t get_u32(const std::uint8_t* in_at) {
    // Each byte is widened to unsigned before the shift, since a top byte of 0x80 or more would
    // not fit a signed int.
    return std::uint32_t(in_at[0]) | (std::uint32_t(in_at[1]) << 8) | (std::uint32_t(in_at[2]) << 16) |
           (std::uint32_t(in_at[3]) << 24);
}
}  // namespace

std::vector<std::uint8_t> atf_codec::encode(const bitmap& in_bitmap) {
    if (in_bitmap.empty()) return {};
    const uLong raw_size = static_cast<uLong>(in_bitmap.byte_size());
    // compressBound gives the worst case, so the packed data has room. compress2 then replaces
    // packed_size with the real length, to which the buffer is cut.
    uLongf packed_size = compressBound(raw_size);
    std::vector<std::uint8_t> out(HEADER_SIZE + packed_size);
    if (compress2(out.data() + HEADER_SIZE, &packed_size, in_bitmap.data(), raw_size, PACK_LEVEL) != Z_OK)
        return {};
    out.resize(HEADER_SIZE + packed_size);
    std::memcpy(out.data(), MAGIC, 4);
    put_u16(out, 4, VERSION);
    // decode does not look at this field.
    put_u16(out, 6, 0);
    put_u32(out, 8, static_cast<std::uint32_t>(in_bitmap.width()));
    put_u32(out, 12, static_cast<std::uint32_t>(in_bitmap.height()));
    put_u32(out, 16, static_cast<std::uint32_t>(packed_size));
    return out;
}

bool atf_codec::is_sheet(const std::vector<std::uint8_t>& in_data) {
    return in_data.size() >= sizeof MAGIC && std::memcmp(in_data.data(), MAGIC, sizeof MAGIC) == 0;
}

bitmap atf_codec::decode(const std::uint8_t* in_data, std::size_t in_size) {
    // The size test comes before any read and covers the fixed offsets below.
    if (!in_data || in_size < HEADER_SIZE || std::memcmp(in_data, MAGIC, 4) != 0) return {};
    if (get_u16(in_data + 4) != VERSION) return {};
    const std::uint32_t width = get_u32(in_data + 8);
    const std::uint32_t height = get_u32(in_data + 12);
    const std::uint32_t packed_size = get_u32(in_data + 16);
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return {};
    // Multiplied in 64 bits. 8192 × 1024 is exactly the limit and passes; 8192 × 8192 is refused
    // although each side is allowed.
    if (std::uint64_t{width} * height > MAX_PIXELS) return {};
    // Subtracting cannot wrap, as in_size is at least HEADER_SIZE here. Bytes after the payload
    // are tolerated.
    if (packed_size > in_size - HEADER_SIZE) return {};

    bitmap out(static_cast<int>(width), static_cast<int>(height));
    uLongf raw_size = static_cast<uLongf>(out.byte_size());
    // uncompress fails unless the stream is complete and fits, so a short or
    // oversized payload is refused rather than leaving part of the sheet blank.
    if (uncompress(out.data(), &raw_size, in_data + HEADER_SIZE, packed_size) != Z_OK) return {};
    // A complete stream holding fewer bytes than the bitmap still unpacks with Z_OK, so the length
    // is compared as well.
    if (raw_size != out.byte_size()) return {};
    return out;
}

}  // namespace rt
