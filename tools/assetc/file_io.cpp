/*
 * Reads and writes whole files and lists directory trees. The text functions are thin layers over
 * the byte versions, so no line endings are converted. Every write ends in the byte version of
 * write_file, which fills a temporary file and renames it.
 */
#include "file_io.h"

#include <algorithm>
#include <fstream>

namespace assetc {

namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> read_file(const fs::path& in_path) {
    // Opening at the end makes tellg return the file's size.
    std::ifstream in(in_path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), size);
    // A file that shrank after it was measured counts as unreadable. An empty file is a success
    // with no bytes, not nullopt.
    if (in.gcount() != size) return std::nullopt;
    return out;
}

std::optional<std::string> read_text_file(const fs::path& in_path) {
    std::optional<std::vector<std::uint8_t>> bytes = read_file(in_path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool write_file(const fs::path& in_path, std::span<const std::uint8_t> in_bytes, std::string& out_error) {
    std::error_code ec;
    if (in_path.has_parent_path()) fs::create_directories(in_path.parent_path(), ec);
    if (ec) {
        out_error = "cannot create " + in_path.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The temporary file sits in the target's directory, so the rename stays within one file
    // system. The suffix is appended to the full name: a.xml goes through a.xml.tmp.
    const fs::path temp = in_path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(in_bytes.data()), static_cast<std::streamsize>(in_bytes.size()));
        // Buffered bytes reach the system here, so a full disk is seen by the check below. The
        // block then closes the stream before the rename.
        out.flush();
        if (!out) {
            out_error = "cannot write " + temp.string();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, in_path, ec);
    if (ec) {
        // The message is built before the cleanup, which reuses ec.
        out_error = "cannot replace " + in_path.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool write_file(const fs::path& in_path, std::string_view in_text, std::string& out_error) {
    return write_file(in_path, std::span(reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size()),
                      out_error);
}

bool write_file_if_changed(const fs::path& in_path, std::string_view in_text, std::string& out_error) {
    std::optional<std::string> current = read_text_file(in_path);
    // A missing or unreadable file falls through to the write.
    if (current && *current == in_text) return true;
    return write_file(in_path, in_text, out_error);
}

std::vector<std::string> list_files(const fs::path& in_root) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(in_root, ec)) return out;
    for (fs::recursive_directory_iterator it(in_root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] == '.') {
            // Skipping the entry alone would still descend into a hidden directory.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) out.push_back(fs::relative(it->path(), in_root).generic_string());
    }
    // Directory order is unspecified; sorting gives the same list on each run over the same tree.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace assetc
