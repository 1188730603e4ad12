/*
 * Encodes bitmaps and decodes them again, expecting exact pixels from an intact file and an empty
 * bitmap from a damaged one.
 */
#include "runtime/render/atf_codec.h"

#include <gtest/gtest.h>

namespace {

// Red follows x, green follows y and alpha follows their sum, so swapped axes or channels show. At
// 37 by 19, red reaches 36 * 7 = 252 and still fits its byte; alpha runs from 0 to 54, so a codec
// that multiplied colours by alpha would lose them.
rt::bitmap gradient(int in_width, int in_height) {
    rt::bitmap out(in_width, in_height);
    for (int y = 0; y < in_height; ++y)
        for (int x = 0; x < in_width; ++x)
            out.set_pixel(x, y, (std::uint32_t(x * 7) << 24) | (std::uint32_t(y * 5) << 16) | (0x40u << 8) |
                                    std::uint32_t((x + y) & 0xFF));
    return out;
}

TEST(atf_codec, round_trip_keeps_every_pixel_including_translucent_ones) {
    const rt::bitmap sheet = gradient(37, 19);
    const std::vector<std::uint8_t> file = rt::atf_codec::encode(sheet);
    ASSERT_GT(file.size(), rt::atf_codec::HEADER_SIZE);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "KATF");

    const rt::bitmap back = rt::atf_codec::decode(file);
    ASSERT_FALSE(back.empty());
    ASSERT_EQ(back.width(), 37);
    ASSERT_EQ(back.height(), 19);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 37; ++x) ASSERT_EQ(back.pixel(x, y), sheet.pixel(x, y)) << x << "," << y;
}

TEST(atf_codec, empty_bitmap_encodes_to_nothing) { EXPECT_TRUE(rt::atf_codec::encode(rt::bitmap()).empty()); }

TEST(atf_codec, damaged_files_decode_to_an_empty_bitmap) {
    const std::vector<std::uint8_t> good = rt::atf_codec::encode(gradient(8, 8));
    struct damage {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Changes one byte in a copy, so the good file stays intact for the next case.
    auto with = [&](std::size_t in_at, std::uint8_t in_value) {
        std::vector<std::uint8_t> out = good;
        out[in_at] = in_value;
        return out;
    };
    // The numbers fit are stored low byte first: 9 at offset 8 makes the width 9 instead of 8,
    // while 0x7F at offset 11 makes it 2130706440.
    std::vector<damage> cases = {
        {"empty", {}},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + rt::atf_codec::HEADER_SIZE)},
        {"truncated payload", std::vector<std::uint8_t>(good.begin(), good.end() - 3)},
        {"bad magic", with(0, 'X')},
        {"unknown version", with(4, 9)},
        {"width larger than the pixels", with(8, 9)},
        {"height zero", with(12, 0)},
        {"absurd width", with(11, 0x7F)},
        {"payload size past the end", with(19, 0x7F)},
        {"corrupted stream", with(rt::atf_codec::HEADER_SIZE + 4, 0xFF)},
    };
    for (const damage& c : cases) EXPECT_TRUE(rt::atf_codec::decode(c.bytes).empty()) << c.what;
}

}  // namespace
