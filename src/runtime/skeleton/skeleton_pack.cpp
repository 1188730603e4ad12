/*
 * Writes and reads the binary pack that carries a skeleton's JSON, its atlas XML and its sheet in
 * one block of bytes. The layout is a four-byte mark, a 16-bit version, 16 bits of flags, then the
 * three sections, each led by its 32-bit length. Numbers are stored low byte first whatever the
 * machine. The writer and the reader must keep the same section order, as nothing in the bytes
 * tells one section from another.
 */
#include "runtime/skeleton/skeleton_pack.h"

#include <cstring>
#include <limits>

namespace rt {

namespace {

constexpr char MAGIC[4] = {'K', 'S', 'K', 'P'};

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t in_v) {
    out.push_back(static_cast<std::uint8_t>(in_v));
    out.push_back(static_cast<std::uint8_t>(in_v >> 8));
}

// Low byte first: 300 is written as 2C 01 00 00.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t in_v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(in_v >> shift));
}

// The length is narrowed to 32 bits here, so write() checks the sizes beforehand.
template <class Bytes>
void put_section(std::vector<std::uint8_t>& out, const Bytes& in_bytes) {
    put_u32(out, static_cast<std::uint32_t>(in_bytes.size()));
    const auto* p = reinterpret_cast<const std::uint8_t*>(in_bytes.data());
    out.insert(out.end(), p, p + in_bytes.size());
}

// Walks the file front to back; every read checks what is left first.
class byte_reader {
public:
    byte_reader(const std::uint8_t* in_data, std::size_t in_size) : data_(in_data), left_(in_size) {}

    // A failed read consumes nothing. The copy is skipped for zero bytes because memcpy must not
    // be given a null pointer even then.
    bool take(void* out, std::size_t in_n) {
        if (in_n > left_) return false;
        if (in_n > 0) std::memcpy(out, data_, in_n);
        data_ += in_n;
        left_ -= in_n;
        return true;
    }
    bool u16(std::uint16_t& out) {
        std::uint8_t b[2];
        if (!take(b, 2)) return false;
        out = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
        return true;
    }
    bool u32(std::uint32_t& out) {
        std::uint8_t b[4];
        if (!take(b, 4)) return false;
        // Widened to unsigned before shifting, since a high byte of 0x80 or more would run into
        // the sign bit of an int.
        out = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
              (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        return true;
    }
    // A section of at least one byte that fits in what is left.
    template <class Bytes>
    bool section(Bytes& out) {
        std::uint32_t n = 0;
        // The length is compared with what is left before resizing, so a damaged length cannot ask
        // for gigabytes.
        if (!u32(n) || n == 0 || n > left_) return false;
        out.resize(n);
        return take(out.data(), n);
    }
    bool at_end() const { return left_ == 0; }

private:
    const std::uint8_t* data_;
    std::size_t left_;
};

}  // namespace

// An empty result means failure: an empty section is refused here just as the reader would refuse
// it.
std::vector<std::uint8_t> skeleton_pack::write(const skeleton_pack& in_pack) {
    constexpr std::size_t LIMIT = std::numeric_limits<std::uint32_t>::max();
    for (std::size_t n : {in_pack.json.size(), in_pack.atlas_xml.size(), in_pack.sheet.size()})
        if (n == 0 || n > LIMIT) return {};
    std::vector<std::uint8_t> out;
    // The 12 is the three length fields of 4 bytes each.
    out.reserve(HEADER_SIZE + 12 + in_pack.json.size() + in_pack.atlas_xml.size() + in_pack.sheet.size());
    out.insert(out.end(), MAGIC, MAGIC + 4);
    put_u16(out, VERSION);
    put_u16(out, 0);
    put_section(out, in_pack.json);
    put_section(out, in_pack.atlas_xml);
    put_section(out, in_pack.sheet);
    return out;
}

std::optional<skeleton_pack> skeleton_pack::read(const std::uint8_t* in_data, std::size_t in_size) {
    if (!in_data) return std::nullopt;
    byte_reader in(in_data, in_size);
    char magic[4];
    std::uint16_t version = 0, flags = 0;
    if (!in.take(magic, 4) || std::memcmp(magic, MAGIC, 4) != 0) return std::nullopt;
    // Only the exact version is accepted, while the flags are read past without looking at their
    // value.
    if (!in.u16(version) || version != VERSION || !in.u16(flags)) return std::nullopt;
    skeleton_pack pack;
    if (!in.section(pack.json) || !in.section(pack.atlas_xml) || !in.section(pack.sheet)) return std::nullopt;
    // Bytes after the last section make the whole pack invalid.
    if (!in.at_end()) return std::nullopt;
    return pack;
}

}  // namespace rt
