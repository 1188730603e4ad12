/*
 * Encodes small bitmaps to PNG and JPEG and decodes them again to see what survives. PNG must
 * return identical pixels, while JPEG is compared within a tolerance and comes back opaque. The
 * file tests write into a fresh folder per test, so counting its entries also shows whether a save
 * left anything extra behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/codec/picture_encoder.h"
#include "runtime/render/bitmap.h"

namespace {

namespace fs = std::filesystem;

class picture_encoder_test : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kolu_picture_XXXXXX").string();
        // mkdtemp replaces the X characters in place and creates the folder, so it needs a
        // writable buffer, and the path is stored only after the call.
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

// Left half one colour, right half another, with 8-pixel-aligned halves so
// JPEG blocks stay flat away from the edge.
rt::bitmap two_halves(std::uint32_t in_left, std::uint32_t in_right) {
    // The whole picture starts in the left colour; the loop then repaints columns 16 to 31.
    rt::bitmap picture(32, 16, in_left);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x) picture.set_pixel(x, y, in_right);
    return picture;
}

void expect_close(std::uint32_t in_expected, std::uint32_t in_actual, int in_tolerance) {
    // Channels are compared one byte at a time from the top. Comparing whole numbers would let a
    // difference of one in the highest channel look enormous.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const int expected = (in_expected >> shift) & 0xFF, actual = (in_actual >> shift) & 0xFF;
        EXPECT_NEAR(expected, actual, in_tolerance) << std::hex << in_expected << " vs " << in_actual;
    }
}

TEST_F(picture_encoder_test, png_keeps_every_pixel_and_its_alpha) {
    rt::bitmap picture(5, 3);
    // Each pixel gets its own value: x=2, y=1 gives 0x645A3378, with alpha 0x78 in the low byte.
    // Column 0 has alpha 0 yet must keep its colour, so an encoder that multiplies colour by alpha
    // would fail here.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.set_pixel(x, y, (std::uint32_t(x * 50) << 24) | (std::uint32_t(y * 90) << 16) | (0x33u << 8) | (x * 60));
    const auto bytes = rt::picture_encoder::png(picture);
    ASSERT_TRUE(bytes.has_value());
    const rt::bitmap back = rt::bitmap::decode(*bytes);
    ASSERT_EQ(5, back.width());
    ASSERT_EQ(3, back.height());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(picture.pixel(x, y), back.pixel(x, y)) << x << "," << y;
}

TEST_F(picture_encoder_test, jpeg_at_quality_100_comes_back_close_and_opaque) {
    const rt::bitmap picture = two_halves(0xC0302080, 0x20A0E0FF);
    const auto bytes = rt::picture_encoder::jpeg(picture, 100);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GE(bytes->size(), 2u);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(0xFF, (*bytes)[0]);
    EXPECT_EQ(0xD8, (*bytes)[1]);
    const rt::bitmap back = rt::bitmap::decode(*bytes);
    ASSERT_EQ(32, back.width());
    ASSERT_EQ(16, back.height());
    // The left half went in with alpha 0x80 and its colour returns undimmed, so alpha is dropped
    // and not blended. Both sample points lie in blocks that do not touch the colour edge at x=16.
    expect_close(0xC03020FF, back.pixel(4, 8), 4);
    expect_close(0x20A0E0FF, back.pixel(27, 8), 4);
    // The quality reaches the encoder.
    EXPECT_LT(rt::picture_encoder::jpeg(picture, 10)->size(), bytes->size());
}

TEST_F(picture_encoder_test, files_are_written_whole_and_replace_what_was_there) {
    const std::string path = (dir_ / "kolukolu.jpg").string();
    ASSERT_TRUE(rt::picture_encoder::save_jpeg(two_halves(0xFFFFFFFF, 0xFFFFFFFF), path, 100));
    ASSERT_TRUE(rt::picture_encoder::save_jpeg(two_halves(0x000000FF, 0x000000FF), path, 100));
    // White was saved first, so reading black proves the second save replaced the file.
    expect_close(0x000000FF, rt::bitmap::load_file(path).pixel(10, 10), 4);

    const std::string png_path = (dir_ / "shot.png").string();
    ASSERT_TRUE(rt::picture_encoder::save_png(two_halves(0x11223344, 0x55667788), png_path));
    EXPECT_EQ(0x55667788u, rt::bitmap::load_file(png_path).pixel(20, 3));
    // Only the two pictures: no partial file is left beside them.
    EXPECT_EQ(2, std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
}

TEST_F(picture_encoder_test, nothing_to_encode_or_nowhere_to_write_is_a_failure) {
    EXPECT_FALSE(rt::picture_encoder::png(rt::bitmap()).has_value());
    EXPECT_FALSE(rt::picture_encoder::jpeg(rt::bitmap(), 100).has_value());
    EXPECT_FALSE(rt::picture_encoder::save_png(rt::bitmap(), (dir_ / "empty.png").string()));
    // The parent folder does not exist, and the save must fail without creating it, as the final
    // emptiness check confirms.
    EXPECT_FALSE(rt::picture_encoder::save_png(rt::bitmap(2, 2, 0xFF0000FF), (dir_ / "missing" / "a.png").string()));
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
