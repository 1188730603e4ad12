#pragma once
// Shared by the text tests: the Debian fonts registered under the names the
// game uses, and where a picture has ink.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/render/bitmap.h"
#include "runtime/render/geometry.h"
#include "runtime/text/fonts.h"

namespace text_test {

inline const std::string NANUM_PATH = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
inline const std::string WQY_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

inline void register_debian_fonts() {
    ASSERT_TRUE(rt::fonts::current().register_file(rt::fonts::NANUM_GOTHIC, NANUM_PATH));
    ASSERT_TRUE(rt::fonts::current().register_file(rt::fonts::MINGLIU, WQY_PATH, 0));
}

// The bounds of the pixels brighter than the black background (empty when none).
inline rt::rect ink_bounds(const rt::bitmap& in_picture, rt::rect in_area = {0, 0, 1e9, 1e9}) {
    int l = 1 << 30, t = 1 << 30, r = -1, b = -1;
    int x0 = std::max(0, int(in_area.x)), y0 = std::max(0, int(in_area.y));
    int x1 = std::min(in_picture.width(), int(in_area.right())), y1 = std::min(in_picture.height(), int(in_area.bottom()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint32_t p = in_picture.pixel(x, y);
            if (((p >> 24) & 0xFF) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) < 3 * 64) continue;
            l = std::min(l, x); t = std::min(t, y); r = std::max(r, x); b = std::max(b, y);
        }
    if (r < 0) return {};
    return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
}

inline bool same_pixels(const rt::bitmap& in_a, const rt::bitmap& in_b) {
    return in_a.byte_size() == in_b.byte_size() && std::memcmp(in_a.data(), in_b.data(), in_a.byte_size()) == 0;
}

}  // namespace text_test
