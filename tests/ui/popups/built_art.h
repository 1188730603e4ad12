#pragma once
// The art the asset build made, taken out of its archive for popup tests:
// a popup's own files written under a resource root as the game unpacks
// them, and the shared atlases put into the registry as the image manager
// leaves them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "runtime/display/asset_registry.h"
#include "runtime/display/texture.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/render/bitmap.h"
#include "support/built_archive.h"

namespace ui_test {

class built_art {
public:
    built_art() {
        std::string error;
        archive_ = kolu_test::built_archive_files(error);
        EXPECT_TRUE(error.empty()) << error;
    }

    // Writes the archive's files of these names under in_root.
    void unpack(const std::filesystem::path& in_root, std::initializer_list<std::string> in_names) {
        for (const std::string& name : in_names) {
            ASSERT_EQ(1u, archive_.count(name)) << name;
            std::filesystem::create_directories((in_root / name).parent_path());
            std::ofstream(in_root / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(archive_[name].data()),
                       static_cast<std::streamsize>(archive_[name].size()));
        }
    }

    // Puts the archive's atlas images/atlas/<name> into the registry.
    void register_atlas(const std::string& in_name) {
        const auto& xml = archive_["images/atlas/" + in_name + ".xml"];
        ASSERT_FALSE(xml.empty()) << in_name;
        rt::asset_registry::main().add_atlas(
            in_name, rt::texture_atlas::parse(
                         rt::texture::from_bitmap(rt::bitmap::decode(archive_["images/atlas/" + in_name + ".png"])),
                         std::string(xml.begin(), xml.end())));
    }

    // The archive's atlas <path>.xml + <path>.png (a popup's own atlas
    // under "images/"), parsed; null when the build made none.
    std::shared_ptr<rt::texture_atlas> parse_atlas(const std::string& in_path) {
        const auto& xml = archive_[in_path + ".xml"];
        if (xml.empty()) return nullptr;
        return rt::texture_atlas::parse(rt::texture::from_bitmap(rt::bitmap::decode(archive_[in_path + ".png"])),
                                        std::string(xml.begin(), xml.end()));
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> archive_;
};

}  // namespace ui_test
