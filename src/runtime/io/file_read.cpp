#include "runtime/io/file_read.h"

#include <cstdio>
#include <memory>

namespace rt {

namespace {
template <class buffer>
std::optional<buffer> read_whole(const std::filesystem::path& in_path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(in_path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    buffer out;
    // Read in blocks to the end: the size a file reports may not be what it holds (pipes, files still growing).
    constexpr std::size_t BLOCK = 1 << 16;
    std::error_code ec;
    const auto size = std::filesystem::file_size(in_path, ec);
    if (!ec) out.reserve(static_cast<std::size_t>(size));
    for (;;) {
        const std::size_t at = out.size();
        out.resize(at + BLOCK);
        const std::size_t got = std::fread(out.data() + at, 1, BLOCK, file.get());
        out.resize(at + got);
        if (got < BLOCK) break;
    }
    if (std::ferror(file.get())) return std::nullopt;
    return out;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> read_file(const std::filesystem::path& in_path) {
    return read_whole<std::vector<std::uint8_t>>(in_path);
}

std::optional<std::string> read_text_file(const std::filesystem::path& in_path) {
    return read_whole<std::string>(in_path);
}

}  // namespace rt
