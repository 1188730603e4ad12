/*
 * Turns the bytes of a ZIP archive into a list of file entries, and later hands out the content of
 * one entry. The end record gives the bounds of the central directory, whose records are read,
 * sorted by local offset and then checked one by one against their local headers. A running offset
 * shows that the entries touch one another without a gap. The first check that fails leaves its
 * reason in out_error and ends the reading. Content is judged only in read_content, which takes
 * its offsets from entries made by read_entries for the same archive.
 */
#include "update/zip_reader.h"

#include <algorithm>

#include "runtime/codec/crc32.h"
#include "runtime/io/join_path.h"

namespace update {

namespace {

// The fields of a ZIP64 archive hold these in the classic records.
constexpr std::uint32_t ZIP64_MARK_32 = 0xFFFFFFFF;
constexpr std::uint32_t ZIP64_MARK_16 = 0xFFFF;
constexpr std::size_t MAX_COMMENT = 0xFFFF;
constexpr std::size_t DESCRIPTOR_SIZE = 12;

// Puts the low byte first, as ZIP does, and reads bytewise, so in_at need not be aligned. There is
// no bounds check: callers must first show that both bytes lie inside the span.
std::uint32_t read16(std::span<const std::uint8_t> in_bytes, std::size_t in_at) {
    return static_cast<std::uint32_t>(in_bytes[in_at]) | static_cast<std::uint32_t>(in_bytes[in_at + 1]) << 8;
}

// The low half comes first: the bytes 50 4b 03 04 give 0x4b50 and 0x0403, together 0x04034b50, the
// local header signature. Four bytes must be there.
std::uint32_t read32(std::span<const std::uint8_t> in_bytes, std::size_t in_at) {
    return read16(in_bytes, in_at) | read16(in_bytes, in_at + 2) << 16;
}

// One record of the central directory.
struct directory_record {
    std::string name;
    std::uint32_t flags = 0;
    std::uint32_t method = 0;
    std::uint32_t crc = 0;
    std::size_t packed_size = 0;
    std::size_t size = 0;
    std::size_t local_at = 0;
};

// Where the directory lies, as the end record says.
struct directory_place {
    std::size_t at = 0;
    std::size_t end = 0;
    std::size_t count = 0;
};

// The result is false every time, so a check can store its reason and fail in one return
// statement.
bool refuse(std::string& out_error, std::string in_reason) {
    out_error = std::move(in_reason);
    return false;
}

// The end record is the last one whose comment runs exactly to the end.
std::optional<std::size_t> find_end_record(std::span<const std::uint8_t> in_archive) {
    // Without this test the subtraction below would wrap round for an archive shorter than an end
    // record.
    if (in_archive.size() < zip_reader::END_RECORD_SIZE) return std::nullopt;
    const std::size_t last = in_archive.size() - zip_reader::END_RECORD_SIZE;
    // The comment's length is a 16-bit field, so the record cannot begin more than 65535 bytes
    // before the last possible place. For 100000 bytes, last is 99978 and the search stops at
    // 34443.
    const std::size_t first = last > MAX_COMMENT ? last - MAX_COMMENT : 0;
    // The comparison comes before the decrement, so both last and first are tried, and a first of
    // 0 ends the loop without at wrapping round inside the body.
    for (std::size_t at = last + 1; at-- > first;) {
        if (read32(in_archive, at) == zip_reader::END_RECORD_SIGNATURE &&
            at + zip_reader::END_RECORD_SIZE + read16(in_archive, at + 20) == in_archive.size())
            return at;
    }
    return std::nullopt;
}

bool read_end_record(std::span<const std::uint8_t> in_archive, directory_place& out_place, std::string& out_error) {
    const std::optional<std::size_t> end = find_end_record(in_archive);
    if (!end) return refuse(out_error, "the archive has no end record: it is cut short or no archive");
    const std::size_t at = *end;
    const std::uint32_t count = read16(in_archive, at + 10);
    const std::uint32_t size = read32(in_archive, at + 12);
    const std::uint32_t offset = read32(in_archive, at + 16);
    // These marks mean that the real value stands in a ZIP64 record, so they must be caught before
    // the numbers are used as offsets. An archive of exactly 65535 entries is refused with them.
    if (count == ZIP64_MARK_16 || size == ZIP64_MARK_32 || offset == ZIP64_MARK_32)
        return refuse(out_error, "ZIP64 archives are not read");
    if (read16(in_archive, at + 4) != 0 || read16(in_archive, at + 6) != 0 || read16(in_archive, at + 8) != count)
        return refuse(out_error, "the archive spans several disks");
    // One summand is widened so that a 64-bit size_t adds without wrapping at 32 bits. A directory
    // of 92 bytes at 500 needs its end record at 592; this also places the whole directory before
    // that record.
    if (std::size_t{offset} + size != at)
        return refuse(out_error, "the central directory does not end where the end record begins");
    out_place = {offset, at, count};
    return true;
}

// The position at moves only after the record's full length has been checked, so in_place.end - at
// cannot wrap. A count of zero reads nothing and passes only when the directory is empty too.
bool read_directory(std::span<const std::uint8_t> in_archive, const directory_place& in_place,
                    std::vector<directory_record>& out_records, std::string& out_error) {
    std::size_t at = in_place.at;
    for (std::size_t i = 0; i < in_place.count; ++i) {
        if (in_place.end - at < zip_reader::DIRECTORY_HEADER_SIZE ||
            read32(in_archive, at) != zip_reader::DIRECTORY_HEADER_SIGNATURE)
            return refuse(out_error, "the central directory holds fewer records than its end record counts");
        directory_record record;
        record.flags = read16(in_archive, at + 8);
        record.method = read16(in_archive, at + 10);
        record.crc = read32(in_archive, at + 16);
        record.packed_size = read32(in_archive, at + 20);
        record.size = read32(in_archive, at + 24);
        const std::size_t name_length = read16(in_archive, at + 28);
        // Name, extra field and comment follow the fixed header. Only the name is kept, but all
        // three lengths are needed to find the next record.
        const std::size_t rest = name_length + read16(in_archive, at + 30) + read16(in_archive, at + 32);
        record.local_at = read32(in_archive, at + 42);
        if (record.packed_size == ZIP64_MARK_32 || record.size == ZIP64_MARK_32 || record.local_at == ZIP64_MARK_32)
            return refuse(out_error, "ZIP64 archives are not read");
        // This has to come before the name is copied, since name_length is still an unchecked
        // number from the archive. With a 9-byte name and nothing else, the next record begins 55
        // bytes on.
        if (in_place.end - at - zip_reader::DIRECTORY_HEADER_SIZE < rest)
            return refuse(out_error, "a central directory record runs past the directory");
        record.name.assign(reinterpret_cast<const char*>(in_archive.data() + at + zip_reader::DIRECTORY_HEADER_SIZE),
                           name_length);
        at += zip_reader::DIRECTORY_HEADER_SIZE + rest;
        out_records.push_back(std::move(record));
    }
    if (at != in_place.end) return refuse(out_error, "the central directory holds more than its end record counts");
    return true;
}

// Checks the entry's local header (and data descriptor) against its record;
// gives where its data begins and where the entry ends.
bool check_local_entry(std::span<const std::uint8_t> in_archive, const directory_record& in_record,
                       std::size_t in_limit, std::size_t& out_data_at, std::size_t& out_end, std::string& out_error) {
    const std::string what = "entry " + in_record.name + ": ";
    const std::size_t at = in_record.local_at;
    // in_limit is where the central directory begins. The first condition keeps the subtraction in
    // the second from wrapping, and both must hold before the signature is read.
    if (in_limit < zip_reader::LOCAL_HEADER_SIZE || at > in_limit - zip_reader::LOCAL_HEADER_SIZE ||
        read32(in_archive, at) != zip_reader::LOCAL_HEADER_SIGNATURE)
        return refuse(out_error, what + "no local header where the directory places it");
    // Only these two flags are compared, since they decide how the entry is read; other flag bits
    // may differ between the two headers.
    const std::uint32_t kept_flags = zip_reader::FLAG_ENCRYPTED | zip_reader::FLAG_DATA_DESCRIPTOR;
    if ((read16(in_archive, at + 6) & kept_flags) != (in_record.flags & kept_flags) ||
        read16(in_archive, at + 8) != in_record.method)
        return refuse(out_error, what + "its local header and its directory record disagree");
    const std::size_t name_length = read16(in_archive, at + 26);
    const std::size_t data_at = at + zip_reader::LOCAL_HEADER_SIZE + name_length + read16(in_archive, at + 28);
    // data_at is compared first so that the subtraction cannot wrap. Passing also proves that the
    // local name lies inside the archive, which the comparison below relies on.
    if (data_at > in_limit || in_limit - data_at < in_record.packed_size)
        return refuse(out_error, what + "its data runs past the entries");
    if (name_length != in_record.name.size() ||
        !std::equal(in_record.name.begin(), in_record.name.end(),
                    in_archive.begin() + static_cast<std::ptrdiff_t>(at + zip_reader::LOCAL_HEADER_SIZE)))
        return refuse(out_error, what + "its local header names another file");

    std::size_t end = data_at + in_record.packed_size;
    // CRC-32, packed size and full size stand in the same order here and in a data descriptor, so
    // moving stated_at lets one comparison serve both.
    std::size_t stated_at = at + 14;
    if (in_record.flags & zip_reader::FLAG_DATA_DESCRIPTOR) {
        // The sizes follow the data, after an optional signature.
        if (in_limit - end >= 4 && read32(in_archive, end) == zip_reader::DATA_DESCRIPTOR_SIGNATURE) end += 4;
        if (in_limit - end < DESCRIPTOR_SIZE) return refuse(out_error, what + "its data descriptor is missing");
        stated_at = end;
        end += DESCRIPTOR_SIZE;
    }
    if (read32(in_archive, stated_at) != in_record.crc || read32(in_archive, stated_at + 4) != in_record.packed_size ||
        read32(in_archive, stated_at + 8) != in_record.size)
        return refuse(out_error, what + "its sizes or CRC-32 disagree with its directory record");
    out_data_at = data_at;
    out_end = end;
    return true;
}

// io_total carries the sum over all files checked so far, so one call judges both its own entry
// and the archive up to it.
bool check_file(const directory_record& in_record, std::size_t& io_total, std::string& out_error) {
    const std::string what = "entry " + in_record.name + ": ";
    if (in_record.flags & zip_reader::FLAG_ENCRYPTED) return refuse(out_error, what + "enciphered entries are not read");
    // Whatever is not deflate is later handed over byte for byte, so its two sizes must be equal.
    if (in_record.method != zip_reader::METHOD_DEFLATE && in_record.packed_size != in_record.size)
        return refuse(out_error, what + "a stored entry whose two sizes differ");
    // Checked before the size is added to io_total, so each step adds at most 64 MiB and the sum
    // cannot overflow.
    if (in_record.size > zip_reader::MAX_ENTRY_BYTES)
        return refuse(out_error, what + "larger than " + std::to_string(zip_reader::MAX_ENTRY_BYTES) + " bytes");
    // The division rounds down: a file of 2097152 bytes gives 20971, so 20971 packed bytes pass
    // and 20970 are refused.
    if (in_record.size > zip_reader::RATIO_FROM_BYTES && in_record.size / zip_reader::MAX_RATIO > in_record.packed_size)
        return refuse(out_error, what + "packed tighter than " + std::to_string(zip_reader::MAX_RATIO) + " to 1");
    io_total += in_record.size;
    if (io_total > zip_reader::MAX_TOTAL_BYTES)
        return refuse(out_error, "the files come to more than " + std::to_string(zip_reader::MAX_TOTAL_BYTES) + " bytes");
    return true;
}

}  // namespace

// An archive with no entries gives an empty list, not nullopt. On success out_error is left
// untouched.
std::optional<std::vector<zip_info>> zip_reader::read_entries(std::span<const std::uint8_t> in_archive,
                                                              std::string& out_error) {
    directory_place place;
    std::vector<directory_record> records;
    if (!read_end_record(in_archive, place, out_error) || !read_directory(in_archive, place, records, out_error))
        return std::nullopt;
    // Archive order is the order of the data, whatever the directory's.
    std::stable_sort(records.begin(), records.end(),
                     [](const directory_record& in_a, const directory_record& in_b) { return in_a.local_at < in_b.local_at; });

    std::vector<zip_info> files;
    // Starts at 0, so the first entry must open the archive, and check_local_entry then moves it
    // to each entry's end. A 9-byte name, no extra field and 100 packed bytes put the next entry
    // at 139. Two records for one local header fail, as the second lies behind the expected
    // offset.
    std::size_t expected_at = 0;
    std::size_t total = 0;
    for (const directory_record& record : records) {
        if (!rt::join_path({}, record.name)) {
            out_error = "entry " + record.name + ": its name would lead outside the cache";
            return std::nullopt;
        }
        if (record.local_at != expected_at) {
            out_error = "entry " + record.name + ": it does not begin where the entry before it ends";
            return std::nullopt;
        }
        std::size_t data_at = 0;
        if (!check_local_entry(in_archive, record, place.at, data_at, expected_at, out_error)) return std::nullopt;
        // The skip comes after the local check, which has to move expected_at past the directory
        // entry, and before check_file, so directories do not count towards the total.
        if (record.name.ends_with('/')) continue;  // directories come with the files written into them
        if (!check_file(record, total, out_error)) return std::nullopt;
        files.emplace_back(record.name, record.method == METHOD_DEFLATE, data_at, record.packed_size, record.size,
                           record.crc);
    }
    if (expected_at != place.at) {
        out_error = "bytes lie between the last entry and the central directory";
        return std::nullopt;
    }
    return files;
}

// The archive must be the one the entry was read from, as subspan does not check its bounds.
// Deflated pieces reach the sink before the size and CRC-32 are known to match, so the receiver
// must not treat them as final until this returns true.
bool zip_reader::read_content(std::span<const std::uint8_t> in_archive, const zip_info& in_entry,
                              const rt::inflate_sink& in_sink, std::string& out_error) {
    // Cleared so that false with an empty reason can only mean that the sink refused.
    out_error.clear();
    const std::span<const std::uint8_t> data = in_archive.subspan(in_entry.data_at(), in_entry.packed_size());
    const std::string what = "entry " + in_entry.filename() + ": ";
    if (!in_entry.deflated()) {
        // Stored content is checked before the sink sees it, then goes over as one piece.
        if (rt::crc32_of(data) != in_entry.crc()) return refuse(out_error, what + "its CRC-32 does not match");
        return in_sink(data);
    }
    std::uint32_t crc = 0;
    std::size_t made = 0;
    bool refused = false;
    const bool whole = rt::raw_inflate_to(data, in_entry.size(), [&](std::span<const std::uint8_t> in_piece) {
        crc = rt::crc32_after(crc, in_piece);
        made += in_piece.size();
        refused = !in_sink(in_piece);
        return !refused;
    });
    // Asked before whole, so a refusal by the sink is not reported as a damaged stream.
    if (refused) return false;
    if (!whole) return refuse(out_error, what + "the deflate stream is damaged or larger than stated");
    // A stream may end properly and still yield too little, so the count is compared as well.
    if (made != in_entry.size()) return refuse(out_error, what + "its content is shorter than stated");
    if (crc != in_entry.crc()) return refuse(out_error, what + "its CRC-32 does not match");
    return true;
}

}  // namespace update
