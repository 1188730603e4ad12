#pragma once
// Whole-file reads and writes for the asset compiler. Writes go to a
// temporary file that is renamed over the target, so an interrupted build
// never leaves half an output that the manifest would later trust.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

std::optional<std::vector<std::uint8_t>> read_file(const std::filesystem::path& in_path);
std::optional<std::string> read_text_file(const std::filesystem::path& in_path);

// Creates missing directories. False with a reason when the file cannot be written.
bool write_file(const std::filesystem::path& in_path, std::span<const std::uint8_t> in_bytes, std::string& out_error);
bool write_file(const std::filesystem::path& in_path, std::string_view in_text, std::string& out_error);

// Leaves the file (and its time stamp) alone when it already holds these
// bytes, so a generated source only recompiles when it really changed.
bool write_file_if_changed(const std::filesystem::path& in_path, std::string_view in_text, std::string& out_error);

// Regular files under a root as sorted relative paths with "/" separators;
// names starting with "." are skipped. Empty when the root does not exist.
std::vector<std::string> list_files(const std::filesystem::path& in_root);

}  // namespace assetc
