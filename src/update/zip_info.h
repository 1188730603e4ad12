#pragma once
// One file of the resource archive between reading and writing: its name
// inside the archive and its content, already inflated.
#include <cstdint>
#include <string>
#include <vector>

namespace update {

class zip_info {
public:
    zip_info(std::string in_filename, std::vector<std::uint8_t> in_bytes);

    const std::string& filename() const { return filename_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Frees the content's buffer and empties the name.
    void clear();

private:
    std::string filename_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace update
