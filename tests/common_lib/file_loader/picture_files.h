#pragma once
// Small picture files for the loader tests, written where a test wants them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/codec/picture_encoder.h"
#include "runtime/render/bitmap.h"
#include "support/resource_dirs.h"

namespace loader_test_files {

// A w×h picture of one colour (0xRRGGBBAA) saved as a PNG at in_path.
inline void write_png(const std::filesystem::path& in_path, int in_w, int in_h, std::uint32_t in_rgba) {
    kolu_test::resource_dirs::write(in_path, *rt::picture_encoder::png(rt::bitmap(in_w, in_h, in_rgba)));
}

}  // namespace loader_test_files
