#pragma once
// A file's bytes mapped read-only into memory. The system reads its pages
// in as they are first touched and may let them go again, so a reader that
// jumps about a big file (a font's tables and glyphs) pays no call per read
// and holds only what it used. The file must stay unchanged while mapped.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace rt {

class mapped_file {
public:
    // Empty when the file cannot be opened or mapped (a missing, empty or
    // special file).
    explicit mapped_file(const std::filesystem::path& in_path);
    ~mapped_file();
    mapped_file(const mapped_file&) = delete;
    mapped_file& operator=(const mapped_file&) = delete;

    bool empty() const { return nullptr == data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace rt
