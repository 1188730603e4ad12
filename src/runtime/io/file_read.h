#pragma once
// Whole-file reads at once, for files the program reads in one go (fonts,
// archives, settings). A read sizes its buffer first and takes the file in
// one call: byte by byte through a stream costs seconds in a debug build.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// The file's bytes; nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> read_file(const std::filesystem::path& in_path);
// The same as text.
std::optional<std::string> read_text_file(const std::filesystem::path& in_path);

}  // namespace rt
