/*
 * Packs entries as they are added and later lays out the whole ZIP archive in one buffer. add()
 * checks the limits, computes the CRC, deflates or stores the bytes and fixes the entry's offset
 * from the running archive size. write() emits the local records, the central directory and the
 * end record. The two must agree: records go out in the order added, and each must take exactly
 * the bytes add() counted for it, or the stored offsets point to the wrong place.
 */
#include "zip_writer.h"

#include "file_io.h"

#include <zlib.h>

namespace assetc {

namespace {
// A fixed time stamp (1980-01-01 00:00) keeps the archive identical for
// identical sources.
constexpr std::uint16_t DOS_TIME = 0;
// Month sits above bit 5 and day in the low five bits; both count from 1, so a plain 0 would be no
// valid date.
constexpr std::uint16_t DOS_DATE = (1 << 5) | 1;
constexpr std::uint16_t VERSION_NEEDED = 20;
constexpr std::size_t LOCAL_HEADER_SIZE = 30;
constexpr std::size_t CENTRAL_HEADER_SIZE = 46;

// ZIP fields are little-endian whatever the host: 0x1234 goes out as 0x34, 0x12.
void put16(std::vector<std::uint8_t>& io_out, std::uint16_t in_value) {
    io_out.push_back(static_cast<std::uint8_t>(in_value));
    io_out.push_back(static_cast<std::uint8_t>(in_value >> 8));
}

void put32(std::vector<std::uint8_t>& io_out, std::uint32_t in_value) {
    for (int i = 0; i < 4; ++i) io_out.push_back(static_cast<std::uint8_t>(in_value >> (8 * i)));
}

bool deflate_raw(std::span<const std::uint8_t> in_bytes, std::vector<std::uint8_t>& out_packed) {
    z_stream stream{};
    // Negative window bits: a bare deflate stream, as ZIP stores it.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    // Room for the worst case lets the single Z_FINISH call below complete; the buffer is then cut
    // to what was really written.
    out_packed.resize(deflateBound(&stream, static_cast<uLong>(in_bytes.size())));
    stream.next_in = const_cast<Bytef*>(in_bytes.data());
    stream.avail_in = static_cast<uInt>(in_bytes.size());
    stream.next_out = out_packed.data();
    stream.avail_out = static_cast<uInt>(out_packed.size());
    const int result = deflate(&stream, Z_FINISH);
    out_packed.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}
}  // namespace

bool zip_writer::add(const std::string& in_name, std::span<const std::uint8_t> in_bytes, std::string& out_error) {
    if (in_name.empty() || in_name.size() > 0xFFFF || entries_.size() >= MAX_ENTRIES || in_bytes.size() > MAX_SIZE) {
        out_error = "resource.zip: entry '" + in_name + "' does not fit the archive format";
        return false;
    }
    entry e;
    e.name = in_name;
    e.raw_size = static_cast<std::uint32_t>(in_bytes.size());
    e.crc = static_cast<std::uint32_t>(crc32(0, in_bytes.data(), static_cast<uInt>(in_bytes.size())));
    if (!deflate_raw(in_bytes, e.packed)) {
        out_error = "resource.zip: cannot deflate '" + in_name + "'";
        return false;
    }
    // What deflate hardly shrinks (pictures, tracks) is stored as it is:
    // inflating it would cost the phone's unpacking frames for nothing.
    if (e.packed.size() >= in_bytes.size() - in_bytes.size() / STORE_BELOW_SAVING) {
        // For 1600 raw bytes the limit is 1600 - 100 = 1500: a packed size of 1500 is stored, 1499
        // stays deflated. An empty entry has limit 0 and is stored.
        e.packed.assign(in_bytes.begin(), in_bytes.end());
        e.method = METHOD_STORE;
    }
    // Checked before any member changes, so a refused entry leaves the archive as it was, and the
    // offset below fits 32 bits.
    if (archive_size_ + LOCAL_HEADER_SIZE + in_name.size() + e.packed.size() > MAX_SIZE) {
        out_error = "resource.zip would exceed 4 GiB, which needs ZIP64";
        return false;
    }
    // With a five-letter name and 10 packed bytes at offset 0, the next entry starts at 30 + 5 +
    // 10 = 45.
    e.offset = static_cast<std::uint32_t>(archive_size_);
    archive_size_ += LOCAL_HEADER_SIZE + in_name.size() + e.packed.size();
    entries_.push_back(std::move(e));
    return true;
}

bool zip_writer::write(const std::filesystem::path& in_path, std::string& out_error) const {
    std::vector<std::uint8_t> out;
    // The 64 allows for a name in the central directory; longer names only make the buffer grow.
    // The 22 is the end record.
    out.reserve(archive_size_ + entries_.size() * (CENTRAL_HEADER_SIZE + 64) + 22);
    for (const entry& e : entries_) {
        put32(out, 0x04034b50);
        put16(out, VERSION_NEEDED);
        put16(out, 0);  // flags: sizes are here, so no data descriptor follows
        put16(out, e.method);
        put16(out, DOS_TIME);
        put16(out, DOS_DATE);
        put32(out, e.crc);
        put32(out, static_cast<std::uint32_t>(e.packed.size()));
        put32(out, e.raw_size);
        put16(out, static_cast<std::uint16_t>(e.name.size()));
        put16(out, 0);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), e.packed.begin(), e.packed.end());
    }
    const std::size_t central_start = out.size();
    for (const entry& e : entries_) {
        put32(out, 0x02014b50);
        // Two versions here, unlike the local header: made by, then needed to extract.
        put16(out, VERSION_NEEDED);
        put16(out, VERSION_NEEDED);
        put16(out, 0);
        put16(out, e.method);
        put16(out, DOS_TIME);
        put16(out, DOS_DATE);
        put32(out, e.crc);
        put32(out, static_cast<std::uint32_t>(e.packed.size()));
        put32(out, e.raw_size);
        put16(out, static_cast<std::uint16_t>(e.name.size()));
        put16(out, 0);  // extra field
        put16(out, 0);  // comment
        put16(out, 0);  // disk
        put16(out, 0);  // internal attributes
        put32(out, 0);  // external attributes
        put32(out, e.offset);
        out.insert(out.end(), e.name.begin(), e.name.end());
    }
    const std::size_t central_size = out.size() - central_start;
    // add() counts only the local records, so the directory and end record are checked here,
    // before the target is touched.
    if (out.size() + 22 > MAX_SIZE) {
        out_error = "resource.zip would exceed 4 GiB, which needs ZIP64";
        return false;
    }
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The count goes in twice, for this disk and for the whole archive, which are the same here.
    put16(out, static_cast<std::uint16_t>(entries_.size()));
    put16(out, static_cast<std::uint16_t>(entries_.size()));
    put32(out, static_cast<std::uint32_t>(central_size));
    put32(out, static_cast<std::uint32_t>(central_start));
    put16(out, 0);
    return write_file(in_path, out, out_error);
}

}  // namespace assetc
