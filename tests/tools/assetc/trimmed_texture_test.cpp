/*
 * Trims small test pictures and compares the result with a table. Each row draws a few pixels into
 * a bitmap, trims it, and checks the kept size, the offset and the frame size, which stays that of
 * the whole picture.
 */
#include "trimmed_texture.h"

#include <gtest/gtest.h>

namespace {

TEST(trimmed_texture, cuts_transparent_margins_and_records_the_frame) {
    struct trim_case {
        const char* what;
        int width, height;
        std::vector<std::pair<int, int>> opaque;  // pixels drawn into an otherwise clear picture
        bool trimmed;
        int kept_w, kept_h, frame_x, frame_y;
    };
    // In the first row, columns 3 to 6 and rows 2 to 5 survive, hence 4 by 4 with the frame's
    // corner at -3, -2 from the kept pixels. A picture with nothing visible keeps one pixel, not
    // none.
    const std::vector<trim_case> cases = {
        {"margins on all sides", 10, 8, {{3, 2}, {6, 5}}, true, 4, 4, -3, -2},
        {"touches every edge", 5, 5, {{0, 0}, {4, 4}}, false, 5, 5, 0, 0},
        {"margin on the right only", 6, 3, {{0, 0}, {2, 2}}, true, 3, 3, 0, 0},
        {"nothing visible", 7, 9, {}, true, 1, 1, 0, 0},
    };
    for (const trim_case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::bitmap picture(c.width, c.height);
        for (auto [x, y] : c.opaque) picture.set_pixel(x, y, 0x11223380);
        const assetc::trimmed_texture texture = assetc::trimmed_texture::trim("t", picture);
        EXPECT_EQ(texture.trimmed, c.trimmed);
        EXPECT_EQ(texture.pixels.width(), c.kept_w);
        EXPECT_EQ(texture.pixels.height(), c.kept_h);
        EXPECT_EQ(texture.frame_x, c.frame_x);
        EXPECT_EQ(texture.frame_y, c.frame_y);
        EXPECT_EQ(texture.frame_width, c.width);
        EXPECT_EQ(texture.frame_height, c.height);
        // Every drawn pixel survives at its place relative to the frame.
        for (auto [x, y] : c.opaque) EXPECT_EQ(texture.pixels.pixel(x + c.frame_x, y + c.frame_y), 0x11223380u);
    }
}

}  // namespace
