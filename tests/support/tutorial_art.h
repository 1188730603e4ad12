#pragma once
// The tutorial overlay's atlas and tool animations unpacked from the built
// archive under a resource root: without them a story ends as it starts.
// Header-only: the programs that use it link the game.
#include <filesystem>
#include <fstream>
#include <string>

#include "support/built_archive.h"

namespace kolu_test {

// "" when unpacked, else why not.
inline std::string unpack_tutorial_art(const std::filesystem::path& in_root) {
    std::string error;
    const auto archive = built_archive_files(error);
    if (!error.empty()) return error;
    for (const auto& [name, data] : archive) {
        if (!name.starts_with("images/tutorial/") && !name.starts_with("images/skeleton_anim/tutorial/")) continue;
        const std::filesystem::path target = in_root / name;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    return "";
}

}  // namespace kolu_test
