#pragma once
// Writes resource.zip: every entry deflated (or stored, when deflate would
// save less than a sixteenth of it), with its CRC-32 and both sizes
// in the local header (no data descriptor, general purpose bit 3 off) as in
// the central directory, and no ZIP64, which the game's unpacker does not
// read.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace assetc {

class zip_writer {
public:
    // Adds an entry; names use "/" and are stored as given.
    bool add(const std::string& in_name, std::span<const std::uint8_t> in_bytes, std::string& out_error);
    // Writes the archive (temporary file, then renamed over the target).
    bool write(const std::filesystem::path& in_path, std::string& out_error) const;

    // Entries and sizes must fit the classic format without ZIP64.
    static constexpr std::size_t MAX_ENTRIES = 0xFFFF;
    static constexpr std::uint64_t MAX_SIZE = 0xFFFFFFFEull;
    static constexpr std::uint16_t METHOD_STORE = 0;
    static constexpr std::uint16_t METHOD_DEFLATE = 8;
    // An entry is stored when deflate saves less than 1/16 of it.
    static constexpr std::size_t STORE_BELOW_SAVING = 16;

private:
    struct entry {
        std::string name;
        std::uint32_t crc = 0;
        std::uint32_t raw_size = 0;
        std::uint32_t offset = 0;
        std::uint16_t method = METHOD_DEFLATE;
        std::vector<std::uint8_t> packed;
    };

    std::vector<entry> entries_;
    std::uint64_t archive_size_ = 0;
};

}  // namespace assetc
