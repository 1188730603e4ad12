#pragma once
// The files of the resource archive the asset build made, by name, read the
// way the game's unpacker reads them, for tests that need some of the built
// art without unpacking all of it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/io/file_read.h"
#include "update/zip_reader.h"

namespace kolu_test {

// Empty, with the reason, when the archive cannot be read whole.
inline std::map<std::string, std::vector<std::uint8_t>> built_archive_files(std::string& out_error) {
    const std::filesystem::path zip = std::filesystem::path(KOLU_APP_DIR) / "resource.zip";
    const std::vector<std::uint8_t> bytes = rt::read_file(zip).value_or(std::vector<std::uint8_t>{});
    std::map<std::string, std::vector<std::uint8_t>> files;
    const auto entries = update::zip_reader::read_entries(bytes, out_error);
    for (const update::zip_info& entry : entries.value_or(std::vector<update::zip_info>{})) {
        std::vector<std::uint8_t>& content = files[entry.filename()];
        update::zip_reader::read_content(bytes, entry, [&content](std::span<const std::uint8_t> in_piece) {
            content.insert(content.end(), in_piece.begin(), in_piece.end());
            return true;
        }, out_error);
        if (!out_error.empty()) break;
    }
    if (!out_error.empty()) {
        out_error = zip.string() + ": " + out_error + " (build the assets target first)";
        files.clear();
    }
    return files;
}

}  // namespace kolu_test
