#pragma once
// The one door through which names from outside (tables, archives, server
// answers, settings) become paths: a name must stay below its root and mean
// nothing but a file there.
#include <filesystem>
#include <optional>
#include <string_view>

namespace rt {

// The root joined with a relative name, or nothing when the name is empty,
// absolute, holds a ".." segment, a backslash or a NUL, or starts with a
// scheme or drive ("x:"). Such a refusal reads as a missing file.
std::optional<std::filesystem::path> join_path(const std::filesystem::path& in_root, std::string_view in_relative);

// True for a single file name that join_path accepts (no "/", not ".").
bool is_plain_file_name(std::string_view in_name);

}  // namespace rt
