/*
 * Packs font files into one byte string and unpacks them again. After the magic come a 16-bit
 * version and face count, then for each face its name length, name, face index, raw size, packed
 * size and zlib data, with integers stored low byte first. encode writes through the append
 * helpers and decode reads through reader, so a change to the field order must be made in both.
 * decode builds a local list and hands it over after the last check, so a failure leaves the
 * caller's list empty.
 */
#include "runtime/text/font_pack.h"

#include <zlib.h>

#include <cstring>

namespace rt {

namespace {
constexpr std::uint8_t MAGIC[4] = {'K', 'F', 'P', 'K'};

void append_u16(std::vector<std::uint8_t>& io_out, std::uint16_t in_value) {
    // The cast keeps the low eight bits, so 0x1234 is stored as 34 12.
    io_out.push_back(static_cast<std::uint8_t>(in_value));
    io_out.push_back(static_cast<std::uint8_t>(in_value >> 8));
}

void append_u32(std::vector<std::uint8_t>& io_out, std::uint32_t in_value) {
    for (int i = 0; i < 4; ++i) io_out.push_back(static_cast<std::uint8_t>(in_value >> (8 * i)));
}

// Walks the package bytes; every read fails once the data runs out.
class reader {
public:
    reader(const std::uint8_t* in_data, std::size_t in_size) : data_(in_data), size_(in_size) {}

    bool u16(std::uint16_t& out_value) {
        // at_ never passes size_, so this subtraction cannot wrap, whereas adding a huge count to
        // at_ could.
        if (size_ - at_ < 2) return false;
        out_value = static_cast<std::uint16_t>(data_[at_] | (data_[at_ + 1] << 8));
        at_ += 2;
        return true;
    }
    bool u32(std::uint32_t& out_value) {
        if (size_ - at_ < 4) return false;
        out_value = 0;
        for (int i = 0; i < 4; ++i) out_value |= std::uint32_t(data_[at_ + i]) << (8 * i);
        at_ += 4;
        return true;
    }
    // Returns a pointer into the caller's buffer, not a copy. A count of zero succeeds, so decode
    // has to refuse an empty name itself.
    const std::uint8_t* take(std::size_t in_count) {
        if (size_ - at_ < in_count) return nullptr;
        const std::uint8_t* out = data_ + at_;
        at_ += in_count;
        return out;
    }
    bool at_end() const { return at_ == size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};
}  // namespace

std::vector<std::uint8_t> font_pack::encode(const std::vector<font_pack_face>& in_faces) {
    // The count is stored in 16 bits; 65536 faces would be written as 0.
    if (in_faces.empty() || in_faces.size() > 0xFFFF) return {};
    std::vector<std::uint8_t> out(MAGIC, MAGIC + 4);
    append_u16(out, VERSION);
    append_u16(out, static_cast<std::uint16_t>(in_faces.size()));
    for (const font_pack_face& face : in_faces) {
        if (face.name.empty() || face.name.size() > 0xFFFF || face.file_bytes.empty() ||
            face.file_bytes.size() > MAX_FILE_SIZE)
            return {};
        append_u16(out, static_cast<std::uint16_t>(face.name.size()));
        out.insert(out.end(), face.name.begin(), face.name.end());
        append_u32(out, face.face_index);
        append_u32(out, static_cast<std::uint32_t>(face.file_bytes.size()));

        // packed_size goes into compress2 as the room available, here zlib's worst case, and comes
        // back as the length used. Only that many bytes are recorded and copied.
        uLongf packed_size = compressBound(static_cast<uLong>(face.file_bytes.size()));
        std::vector<std::uint8_t> packed(packed_size);
        if (compress2(packed.data(), &packed_size, face.file_bytes.data(), static_cast<uLong>(face.file_bytes.size()),
                      Z_BEST_COMPRESSION) != Z_OK)
            return {};
        append_u32(out, static_cast<std::uint32_t>(packed_size));
        out.insert(out.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed_size));
    }
    return out;
}

bool font_pack::decode(const std::uint8_t* in_data, std::size_t in_size, std::vector<font_pack_face>& out_faces,
                       std::string& out_error) {
    out_faces.clear();
    if (!in_data || in_size < 8 || std::memcmp(in_data, MAGIC, 4) != 0) {
        out_error = "not a font package";
        return false;
    }
    reader in(in_data + 4, in_size - 4);
    std::uint16_t version = 0, count = 0;
    // These two reads cannot fail: the size check above guarantees the four bytes that follow the
    // magic.
    in.u16(version);
    in.u16(count);
    if (version != VERSION) {
        out_error = "unknown font package version " + std::to_string(version);
        return false;
    }
    if (count == 0) {
        out_error = "font package holds no font";
        return false;
    }
    std::vector<font_pack_face> faces(count);
    for (font_pack_face& face : faces) {
        std::uint16_t name_size = 0;
        std::uint32_t raw_size = 0, packed_size = 0;
        const std::uint8_t* name = nullptr;
        const std::uint8_t* packed = nullptr;
        // The conditions run in file order and stop at the first read that fails, so each length
        // is known before the bytes it measures are taken.
        if (!in.u16(name_size) || !(name = in.take(name_size)) || !in.u32(face.face_index) || !in.u32(raw_size) ||
            !in.u32(packed_size) || !(packed = in.take(packed_size))) {
            out_error = "font package is truncated";
            return false;
        }
        // This must come before the resize below, so that a stated size cannot ask for more than
        // MAX_FILE_SIZE.
        if (name_size == 0 || raw_size == 0 || raw_size > MAX_FILE_SIZE) {
            out_error = "font package has an invalid face entry";
            return false;
        }
        face.name.assign(reinterpret_cast<const char*>(name), name_size);
        face.file_bytes.resize(raw_size);
        uLongf inflated = raw_size;
        // Data that inflates to more than raw_size makes uncompress fail for lack of room; data
        // that inflates to less is caught by the comparison.
        if (uncompress(face.file_bytes.data(), &inflated, packed, packed_size) != Z_OK || inflated != raw_size) {
            out_error = "font package face '" + face.name + "' does not inflate to its stated size";
            return false;
        }
    }
    if (!in.at_end()) {
        out_error = "font package has trailing bytes";
        return false;
    }
    out_faces = std::move(faces);
    return true;
}

}  // namespace rt
