#pragma once
// Builds small ZIP archives for the unpacker's tests: local headers with
// their sizes and CRC-32, each entry stored or deflated, and a central
// directory mark after them. Any header field can be falsified to make a
// damaged archive.
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace update_test {

struct zip_entry {
    std::string name;
    std::string content;
    bool deflate = true;
    std::optional<std::uint32_t> crc;          // the true CRC-32 unless given
    std::optional<std::uint32_t> stated_size;  // the true size unless given
};

inline void put16(std::vector<std::uint8_t>& io_out, std::uint32_t in_value) {
    io_out.push_back(static_cast<std::uint8_t>(in_value));
    io_out.push_back(static_cast<std::uint8_t>(in_value >> 8));
}

inline void put32(std::vector<std::uint8_t>& io_out, std::uint32_t in_value) {
    put16(io_out, in_value & 0xFFFF);
    put16(io_out, in_value >> 16);
}

inline std::vector<std::uint8_t> raw_deflate(const std::string& in_content) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(in_content.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in_content.data()));
    stream.avail_in = static_cast<uInt>(in_content.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The local entries, then the signature of a central directory header
// (the reader stops there; nothing after it is read).
inline std::vector<std::uint8_t> make_zip(const std::vector<zip_entry>& in_entries) {
    std::vector<std::uint8_t> out;
    for (const zip_entry& e : in_entries) {
        const std::vector<std::uint8_t> data =
            e.deflate ? raw_deflate(e.content) : std::vector<std::uint8_t>(e.content.begin(), e.content.end());
        const auto crc = static_cast<std::uint32_t>(
            ::crc32(0, reinterpret_cast<const Bytef*>(e.content.data()), static_cast<uInt>(e.content.size())));
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        put16(out, e.deflate ? 8 : 0);
        put16(out, 0);
        put16(out, 33);
        put32(out, e.crc.value_or(crc));
        put32(out, static_cast<std::uint32_t>(data.size()));
        put32(out, e.stated_size.value_or(static_cast<std::uint32_t>(e.content.size())));
        put16(out, static_cast<std::uint32_t>(e.name.size()));
        put16(out, 0);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), data.begin(), data.end());
    }
    put32(out, 0x02014b50);
    return out;
}

}  // namespace update_test
