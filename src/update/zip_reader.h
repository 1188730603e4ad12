#pragma once
// Reads a ZIP archive held in memory the way the resource unpacker trusts
// it: the end record and the central directory must be there, every local
// header must agree with its directory record, the entries must follow one
// another from the first byte to the directory with nothing between, every
// name must stay below the cache, and the stated sizes must keep within the
// limits below. Anything else is a damaged archive. Entries whose sizes
// follow their data (general-purpose flag bit 3) take them from the
// directory. ZIP64 archives and enciphered entries are not read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/codec/raw_inflate.h"
#include "update/zip_info.h"

namespace update {

class zip_reader {
public:
    static constexpr std::uint32_t LOCAL_HEADER_SIGNATURE = 0x04034b50;
    static constexpr std::uint32_t DIRECTORY_HEADER_SIGNATURE = 0x02014b50;
    static constexpr std::uint32_t END_RECORD_SIGNATURE = 0x06054b50;
    static constexpr std::uint32_t DATA_DESCRIPTOR_SIGNATURE = 0x08074b50;
    static constexpr std::size_t LOCAL_HEADER_SIZE = 30;
    static constexpr std::size_t DIRECTORY_HEADER_SIZE = 46;
    static constexpr std::size_t END_RECORD_SIZE = 22;
    static constexpr std::uint16_t METHOD_DEFLATE = 8;
    static constexpr std::uint16_t FLAG_ENCRYPTED = 1 << 0;
    static constexpr std::uint16_t FLAG_DATA_DESCRIPTOR = 1 << 3;

    // Our own archive holds about 130 files, 5 MB in all, the largest
    // 0.6 MB, none packed tighter than 13 to 1: these limits leave room for
    // many times that and still keep a hostile archive from filling the
    // phone. The ratio is asked only of entries above RATIO_FROM_BYTES,
    // since small texts of repeated lines may pack very tight.
    static constexpr std::size_t MAX_ENTRY_BYTES = std::size_t{64} << 20;
    static constexpr std::size_t MAX_TOTAL_BYTES = std::size_t{256} << 20;
    static constexpr std::size_t MAX_RATIO = 100;
    static constexpr std::size_t RATIO_FROM_BYTES = std::size_t{1} << 20;

    // The file entries in archive order (directory entries are checked and
    // left out), or nothing with the reason.
    static std::optional<std::vector<zip_info>> read_entries(std::span<const std::uint8_t> in_archive,
                                                             std::string& out_error);

    // Hands the entry's content to in_sink piece by piece, inflated when it
    // is deflated, and checks it against the stated size and CRC-32. False
    // with the reason when the data does not match; false with no reason
    // when in_sink refused a piece.
    static bool read_content(std::span<const std::uint8_t> in_archive, const zip_info& in_entry,
                             const rt::inflate_sink& in_sink, std::string& out_error);
};

}  // namespace update
