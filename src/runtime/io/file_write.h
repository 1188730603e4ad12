#pragma once
// Whole-file writes that never leave a half-written file behind: the data
// goes to a temporary file beside the target, which is then renamed over
// it, so a reader, a crash or a kill sees the old contents or the new ones.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace rt {

struct write_result {
    bool ok = false;
    std::string error;  // why the write failed; empty on success
    explicit operator bool() const { return ok; }
};

// Writes the whole buffer to in_path, creating missing directories and
// replacing an old file atomically. Not forced to disk: see sync_to_disk.
write_result write_file(const std::filesystem::path& in_path, std::span<const std::uint8_t> in_data);
write_result write_file(const std::filesystem::path& in_path, std::string_view in_text);

// Writes one piece more; false when the write failed.
using piece_writer = std::function<bool(std::span<const std::uint8_t> in_piece)>;
// Hands a writer to in_source, which writes the file piece by piece and
// answers whether it could make all of it; only then is the file put in
// place, the same way as write_file. Otherwise the temporary file goes and
// the old file stays. For files too big to hold in memory at once.
write_result write_file_in_pieces(const std::filesystem::path& in_path,
                                  const std::function<bool(const piece_writer& in_write)>& in_source);

// Forces a written file and its directory entry to disk, so the last
// rename survives a power loss. False when either could not be synced.
bool sync_to_disk(const std::filesystem::path& in_path);
// Forces everything written on the file system that holds in_directory to
// disk, in one call however many files were written; false when it could not.
bool sync_file_system(const std::filesystem::path& in_directory);

// The temporary file a write of in_path goes through before its rename.
std::filesystem::path temporary_path_for(const std::filesystem::path& in_path);

}  // namespace rt
