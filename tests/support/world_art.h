#pragma once
// What the world map needs on disk, for its tests and its benchmark: the
// shipped world tables as texts, and the map's pictures, clips and the
// shared atlases unpacked from the built archive under a resource root.
// Header-only: the programs that use it link the game.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "logic/world_tables_fixture.h"
#include "support/built_archive.h"

namespace kolu_test {

inline std::string shipped_table(const char* in_name) {
    std::ifstream in(std::filesystem::path(KOLU_SOURCE_DIR) / "assets/data" / in_name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The eight worlds as the game ships them.
inline world_tables shipped_world_tables() {
    world_tables tables;
    tables.stage = shipped_table("stage.json");
    tables.world = shipped_table("world.json");
    tables.all_world = shipped_table("all_world.json");
    tables.worldmap = shipped_table("worldmap.json");
    return tables;
}

// "" when unpacked, else why not.
inline std::string unpack_world_art(const std::filesystem::path& in_root) {
    std::string error;
    const auto archive = built_archive_files(error);
    if (!error.empty()) return error;
    for (const auto& [name, data] : archive) {
        const bool wanted = name.starts_with("images/worldmap/") || name.starts_with("images/atlas/") ||
                            name.starts_with("images/atf/") || name.starts_with("images/skeleton_anim/worldmap/") ||
                            name.starts_with("images/skeleton_anim/character/") ||
                            name.starts_with("images/skeleton_anim/loading/") ||
                            name.starts_with("images/skeleton_anim/pet/") ||
                            name.starts_with("images/skeleton_anim/card_shop/") ||
                            name.starts_with("images/overview_img/reward/") ||
                            name.starts_with("images/overview_img/item/") ||
                            name.starts_with("images/popups/option/") ||
                            name.starts_with("images/popups/message/") ||
                            name.starts_with("images/overview_img/tile/etc/bridge") ||
                            name.starts_with("images/overview_img/tile/etc/tile_lock.") ||
                            name.starts_with("images/skeleton_anim/book_cover/") ||
                            name.starts_with("images/popups/book_cover/") ||
                            name.starts_with("images/popups/chapter_book/") ||
                            name.starts_with("images/popups/chapter_end/") ||
                            name.starts_with("images/popups/start_info_new/");
        if (!wanted) continue;
        const std::filesystem::path target = in_root / name;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    return "";
}

}  // namespace kolu_test
