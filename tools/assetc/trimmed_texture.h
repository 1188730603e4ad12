#pragma once
// A texture with its transparent margins cut away, and the frame that puts
// the kept pixels back where they were in the drawn picture (Starling's
// frameX/frameY are the negated offsets of the kept part).
#include "runtime/render/bitmap.h"

#include <string>

namespace assetc {

struct trimmed_texture {
    std::string name;
    rt::bitmap pixels;
    // True when margins were cut; only then does the atlas carry a frame.
    bool trimmed = false;
    int frame_x = 0;
    int frame_y = 0;
    int frame_width = 0;
    int frame_height = 0;

    // Cuts the rows and columns whose pixels are all fully transparent. A
    // picture with nothing visible keeps one transparent pixel, so the name
    // still has a texture of its drawn size.
    static trimmed_texture trim(std::string in_name, const rt::bitmap& in_picture);
};

}  // namespace assetc
