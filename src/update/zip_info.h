#pragma once
// One file of the resource archive between reading and writing: its name
// inside the archive and where its data lies there, with the method, sizes
// and CRC-32 the archive's central directory states for it. The content is
// inflated only when the file is written.
#include <cstddef>
#include <cstdint>
#include <string>

namespace update {

class zip_info {
public:
    zip_info(std::string in_filename, bool in_deflated, std::size_t in_data_at, std::size_t in_packed_size,
             std::size_t in_size, std::uint32_t in_crc);

    const std::string& filename() const { return filename_; }
    // Raw deflate data; otherwise the bytes are stored as they are.
    bool deflated() const { return deflated_; }
    // The data's first byte and length in the archive.
    std::size_t data_at() const { return data_at_; }
    std::size_t packed_size() const { return packed_size_; }
    // The content's stated length and CRC-32.
    std::size_t size() const { return size_; }
    std::uint32_t crc() const { return crc_; }

private:
    std::string filename_;
    bool deflated_;
    std::size_t data_at_;
    std::size_t packed_size_;
    std::size_t size_;
    std::uint32_t crc_;
};

}  // namespace update
