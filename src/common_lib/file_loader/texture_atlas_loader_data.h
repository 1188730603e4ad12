#pragma once
// One pending atlas request: the three addresses it was given, the
// description once it has arrived, and whom to answer; and a set-aside
// sheet read back.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/off_loop.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/io/load_result.h"
#include "runtime/render/picture_cache.h"

namespace common_lib::file_loader {

// Null when the atlas could not be built.
using atlas_fn = std::function<void(std::shared_ptr<rt::texture_atlas> in_atlas)>;

struct texture_atlas_loader_data {
    // Tells which request a file's answer belongs to, so two requests for
    // the same files each get their own.
    std::uint64_t id = 0;
    std::string path_xml;
    std::string path_png;
    std::string path_atf;
    std::string xml_data;
    atlas_fn callback;
    // The local file the sheet is read from and its stamp before the read;
    // none for a remote sheet, which is not kept.
    std::optional<std::filesystem::path> sheet_file;
    std::optional<rt::picture_cache::file_stamp> sheet_stamp;
};

// A set-aside sheet's file read again and decoded: the file, its stamp
// before the read and the picture (a failure when it could not be read).
struct sheet_read {
    std::string path;
    std::optional<std::filesystem::path> file;
    std::optional<rt::picture_cache::file_stamp> stamp;
    rt::load_result read;
};
using sheet_return = rt::off_loop<sheet_read>;

}  // namespace common_lib::file_loader
