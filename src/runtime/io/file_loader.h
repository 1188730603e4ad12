#pragma once
// Asynchronous loads of local files: bytes, UTF-8 text or a decoded
// picture. A load never completes inside the call that starts it; the file
// is read off the loop, and a picture answers in the next turn while other
// files arrive a chunk per loop turn (so a big archive reports progress
// while it arrives); each load answers exactly once, success or failure,
// unless its handle is cancelled or dropped first.
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "runtime/io/load_handle.h"
#include "runtime/io/load_result.h"

namespace rt {

class file_loader {
public:
    // Bytes read per loop turn.
    static constexpr std::size_t CHUNK_BYTES = std::size_t{1} << 20;

    // Starts reading in_path on the process's loop. The path is used as
    // given: names from outside are joined through join_path first.
    [[nodiscard]] static load_handle load(const std::filesystem::path& in_path, load_kind in_kind,
                                          load_callbacks in_callbacks);
    // Starts reading a name from outside (a table, an answer) below a root.
    // A name that join_path refuses is answered like a missing file.
    [[nodiscard]] static load_handle load(const std::filesystem::path& in_root, std::string_view in_relative,
                                          load_kind in_kind, load_callbacks in_callbacks);
};

}  // namespace rt
