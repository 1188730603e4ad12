#pragma once
// Builds small ZIP archives for the unpacker's tests: each entry stored or
// deflated, with its sizes and CRC-32 in its local header or (with a data
// descriptor) after its data, then the central directory and its end
// record. The CRC-32 and the uncompressed size can be falsified, in the
// local header and the directory alike, to make a damaged archive; the
// entry and directory offsets tell where to cut one.
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/codec/archive_manifest.h"

namespace update_test {

struct zip_entry {
    std::string name;
    std::string content;
    bool deflate = true;
    std::optional<std::uint32_t> crc{};          // the true CRC-32 unless given
    std::optional<std::uint32_t> stated_size{};  // the true size unless given
    bool data_descriptor = false;                // sizes after the data, zeros in the local header
};

struct zip_layout {
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> entry_at;  // where each entry's local header starts
    std::size_t directory_at = 0;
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

inline zip_layout lay_out_zip(const std::vector<zip_entry>& in_entries) {
    struct written {
        std::uint32_t crc, packed, size, at;
    };
    zip_layout zip;
    std::vector<std::uint8_t>& out = zip.bytes;
    std::vector<written> directory;
    for (const zip_entry& e : in_entries) {
        const std::vector<std::uint8_t> data =
            e.deflate ? raw_deflate(e.content) : std::vector<std::uint8_t>(e.content.begin(), e.content.end());
        const auto true_crc = static_cast<std::uint32_t>(
            ::crc32(0, reinterpret_cast<const Bytef*>(e.content.data()), static_cast<uInt>(e.content.size())));
        const written w{e.crc.value_or(true_crc), static_cast<std::uint32_t>(data.size()),
                        e.stated_size.value_or(static_cast<std::uint32_t>(e.content.size())),
                        static_cast<std::uint32_t>(out.size())};
        zip.entry_at.push_back(out.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, e.data_descriptor ? 8 : 0);
        put16(out, e.deflate ? 8 : 0);
        put16(out, 0);
        put16(out, 33);
        put32(out, e.data_descriptor ? 0 : w.crc);
        put32(out, e.data_descriptor ? 0 : w.packed);
        put32(out, e.data_descriptor ? 0 : w.size);
        put16(out, static_cast<std::uint32_t>(e.name.size()));
        put16(out, 0);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), data.begin(), data.end());
        if (e.data_descriptor) {
            put32(out, 0x08074b50);
            put32(out, w.crc);
            put32(out, w.packed);
            put32(out, w.size);
        }
        directory.push_back(w);
    }
    zip.directory_at = out.size();
    for (std::size_t i = 0; i < in_entries.size(); ++i) {
        const zip_entry& e = in_entries[i];
        const written& w = directory[i];
        put32(out, 0x02014b50);
        put16(out, 20);
        put16(out, 20);
        put16(out, e.data_descriptor ? 8 : 0);
        put16(out, e.deflate ? 8 : 0);
        put16(out, 0);
        put16(out, 33);
        put32(out, w.crc);
        put32(out, w.packed);
        put32(out, w.size);
        put16(out, static_cast<std::uint32_t>(e.name.size()));
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put32(out, 0);
        put32(out, w.at);
        out.insert(out.end(), e.name.begin(), e.name.end());
    }
    const std::size_t directory_size = out.size() - zip.directory_at;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(in_entries.size()));
    put16(out, static_cast<std::uint32_t>(in_entries.size()));
    put32(out, static_cast<std::uint32_t>(directory_size));
    put32(out, static_cast<std::uint32_t>(zip.directory_at));
    put16(out, 0);
    return zip;
}

inline std::vector<std::uint8_t> make_zip(const std::vector<zip_entry>& in_entries) {
    return lay_out_zip(in_entries).bytes;
}

// An archive as the asset build makes it: the entries, then the manifest
// naming every file among them.
inline std::vector<std::uint8_t> make_resource_zip(std::vector<zip_entry> in_entries) {
    std::vector<std::string> files;
    for (const zip_entry& e : in_entries)
        if (!e.name.empty() && e.name.back() != '/') files.push_back(e.name);
    in_entries.push_back({rt::archive_manifest::FILENAME, rt::archive_manifest::encode(files)});
    return make_zip(in_entries);
}

}  // namespace update_test
