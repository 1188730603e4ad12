/*
 * Scans the alpha byte of each pixel for the bounding box of what is visible, then crops the
 * picture to it and records the drawn size with the negated offset.
 */
#include "trimmed_texture.h"

#include <algorithm>

namespace assetc {

trimmed_texture trimmed_texture::trim(std::string in_name, const rt::bitmap& in_picture) {
    trimmed_texture out;
    out.name = std::move(in_name);
    const int w = in_picture.width();
    const int h = in_picture.height();
    // The box starts inside out, so the first visible pixel sets all four sides.
    int left = w, top = h, right = -1, bottom = -1;
    const std::uint8_t* px = in_picture.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) {
        left = top = right = bottom = 0;
    }
    out.trimmed = left > 0 || top > 0 || right < w - 1 || bottom < h - 1;
    out.pixels = out.trimmed ? in_picture.crop(left, top, right - left + 1, bottom - top + 1) : in_picture;
    // Visible columns 2 to 5 give frame_x -2 and a kept width of 4.
    out.frame_x = -left;
    out.frame_y = -top;
    out.frame_width = w;
    out.frame_height = h;
    return out;
}

}  // namespace assetc
