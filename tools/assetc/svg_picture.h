#pragma once
// Draws an SVG file with librsvg at its own pixel size.
#include "runtime/render/bitmap.h"

#include <filesystem>
#include <string>

namespace assetc {

// False with a reason when the file cannot be read or drawn, or has no
// width and height of 1 to in_max_side pixels.
bool render_svg_file(const std::filesystem::path& in_file, int in_max_side, rt::bitmap& out_picture,
                     std::string& out_error);

}  // namespace assetc
