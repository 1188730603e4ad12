/*
 * Checks screen captures of the two display trees and the JPEG files written from them. The
 * fixture paints known colours at known pixels, so a test can tell from a few pixels which tree
 * and which region were captured. GPU captures take a rectangle in design units and a ratio that
 * turns it into screen pixels, while the classic captures are given no ratio. Files go to the
 * cache directory, which the fixture replaces with its own and one test redirects to places that
 * can and cannot be made.
 */
#include "ui/util/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/io/file_roots.h"
#include "support/app/stepped_app.h"
#include "support/resource_dirs.h"

namespace {

using ui::util::screenshot;

// Colours are packed as red, green, blue and alpha from the highest byte down, the order in which
// near() takes them apart.
constexpr std::uint32_t RED = 0xFF0000FF;
constexpr std::uint32_t GREEN = 0x00FF00FF;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr double RATIO_1080 = 1080.0 / 768.0;  // 1.40625

// A single pixel is stretched to the size asked. Without smoothing the edges stay hard, which the
// exact comparisons right at the green square's border depend on.
std::shared_ptr<rt::image> box(double in_x, double in_y, double in_w, double in_h, std::uint32_t in_rgba) {
    auto img = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, in_rgba)));
    img->set_smoothing(rt::smoothing::none);
    img->set_position(in_x, in_y);
    img->set_width(in_w);
    img->set_height(in_h);
    return img;
}

// Colours compared without the JPEG's small errors.
bool near(std::uint32_t in_a, std::uint32_t in_b) {
    // The shifts pick red, green and blue. Alpha is left out, and each channel may be off by up to
    // 24.
    for (int shift : {24, 16, 8}) {
        const int a = int((in_a >> shift) & 0xFF), b = int((in_b >> shift) & 0xFF);
        if (std::abs(a - b) > 24) return false;
    }
    return true;
}

// A 1080 x 1920 screen: the GPU tree red with a green square at pixels
// (14, 28)-(24, 38); the classic tree a green square at (0, 0)-(10, 10).
struct screenshot_test : ::testing::Test {
    // Declared before the app, so the directories are set up first and outlive it.
    kolu_test::resource_dirs dirs;
    kolu_test::stepped_app app{1080, 1920};

    screenshot_test() {
        app.stage().gpu_root()->add_child(box(0, 0, 1080, 1920, RED));
        app.stage().gpu_root()->add_child(box(14, 28, 10, 10, GREEN));
        app.stage().classic_root()->add_child(box(0, 0, 10, 10, GREEN));
    }
    std::filesystem::path picture_file() const { return dirs.cache() / "kolukolu.jpg"; }
};

TEST_F(screenshot_test, the_gpu_capture_is_the_whole_screen_unless_the_rectangle_is_valid) {
    struct row {
        double x, y, w, h;
    };
    // The rows are the all -1 rectangle, a zero width, a negative x and a negative height. One bad
    // value is enough to drop the whole rectangle, even when the other three are usable.
    for (const row& whole : {row{-1, -1, -1, -1}, row{0, 0, 0, 128}, row{-1, 0, 128, 128}, row{0, 0, 128, -3}}) {
        const rt::bitmap picture = screenshot::take_screenshot_gpu(RATIO_1080, whole.x, whole.y, whole.w, whole.h);
        EXPECT_EQ(picture.width(), 1080) << whole.x << " " << whole.w;
        EXPECT_EQ(picture.height(), 1920);
    }
    // The height is cut the same way: 50 * 1.40625 = 70.3125 becomes 70.
    const rt::bitmap corner = screenshot::take_screenshot_gpu(RATIO_1080, 0, 0, 100, 50);
    EXPECT_EQ(corner.width(), 140) << "100 design units are 140.625 pixels, cut to whole pixels";
    EXPECT_EQ(corner.height(), 70);
}

TEST_F(screenshot_test, a_design_region_becomes_the_scaled_pixel_region) {
    // The start is 10 * 1.40625 = 14.06 and 20 * 1.40625 = 28.125, cut to pixel (14, 28), where
    // the green square begins. The size is 128 * 1.40625 = 180 exactly. The square is 10 pixels
    // wide, so (9, 9) is its last pixel and (10, 10) is already red.
    const rt::bitmap region = screenshot::take_screenshot_gpu(RATIO_1080, 10, 20, 128, 128);
    ASSERT_EQ(region.width(), 180);
    ASSERT_EQ(region.height(), 180);
    EXPECT_EQ(region.pixel(0, 0), GREEN) << "the region starts at pixel (14, 28)";
    EXPECT_EQ(region.pixel(9, 9), GREEN);
    EXPECT_EQ(region.pixel(10, 10), RED);

    ASSERT_TRUE(screenshot::take_screenshot_to_file_gpu("kolukolu", RATIO_1080, 10, 20, 128, 128));
    const rt::bitmap written = rt::bitmap::load_file(picture_file().string());
    EXPECT_EQ(written.width(), 180);
    EXPECT_EQ(written.height(), 180);
}

TEST_F(screenshot_test, a_second_share_leaves_only_its_own_picture_in_the_file) {
    ASSERT_TRUE(screenshot::take_screenshot_to_file_gpu("kolukolu", RATIO_1080, 10, 20, 128, 128));
    // The second picture is smaller, 64 * 1.40625 = 90 by 32 * 1.40625 = 45, so remains of the
    // first would show in the size. Its region starts at pixel 140, clear of the green square,
    // hence red at its corner.
    ASSERT_TRUE(screenshot::take_screenshot_to_file_gpu("kolukolu", RATIO_1080, 100, 100, 64, 32));
    const rt::bitmap written = rt::bitmap::load_file(picture_file().string());
    EXPECT_EQ(written.width(), 90);
    EXPECT_EQ(written.height(), 45);
    EXPECT_TRUE(near(written.pixel(0, 0), RED));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dirs.cache()), {}), 1) << "no temporary left behind";
}

TEST_F(screenshot_test, the_classic_capture_draws_the_classic_tree_over_white) {
    const rt::bitmap whole = screenshot::take_screenshot();
    ASSERT_EQ(whole.width(), 1080);
    ASSERT_EQ(whole.height(), 1920);
    EXPECT_EQ(whole.pixel(5, 5), GREEN);
    EXPECT_EQ(whole.pixel(500, 500), WHITE) << "the GPU tree is not part of it";

    // The rectangle limits what is drawn, not the size of the picture. Pixel (7, 7) is green on
    // the stage but lies outside the 5 x 5 area, so it stays white.
    const rt::bitmap limited = screenshot::take_screenshot(0, 0, 5, 5);
    EXPECT_EQ(limited.width(), 1080) << "the picture keeps the stage's size";
    EXPECT_EQ(limited.pixel(2, 2), GREEN);
    EXPECT_EQ(limited.pixel(7, 7), WHITE);

    ASSERT_TRUE(screenshot::take_screenshot_to_file("classic"));
    EXPECT_TRUE(std::filesystem::exists(dirs.cache() / "classic.jpg"));
}

TEST_F(screenshot_test, saving_answers_the_result_of_the_write) {
    EXPECT_FALSE(screenshot::save_bitmap_to_file(rt::bitmap(), "kolukolu")) << "no picture";
    EXPECT_FALSE(std::filesystem::exists(picture_file()));
    // The name has to be a plain file name. One that climbs out of the cache is refused, and so is
    // one that points into a subdirectory.
    EXPECT_FALSE(screenshot::save_bitmap_to_file(rt::bitmap(4, 4, RED), "../kolukolu")) << "outside the cache";
    EXPECT_FALSE(screenshot::save_bitmap_to_file(rt::bitmap(4, 4, RED), "sub/kolukolu"));

    // A cache directory that cannot be made: its place is taken by a file.
    kolu_test::resource_dirs::write(dirs.cache() / "blocked", std::string_view("x"));
    // The path runs through a regular file, so no directory can be created there and both ways of
    // saving have to answer false.
    rt::file_roots::current().set_cache_dir(dirs.cache() / "blocked" / "cache");
    EXPECT_FALSE(screenshot::save_bitmap_to_file(rt::bitmap(4, 4, RED), "kolukolu"));
    EXPECT_FALSE(screenshot::take_screenshot_to_file_gpu("kolukolu", RATIO_1080));

    // Three missing levels are created by the save itself, so callers need not prepare the cache
    // directory.
    rt::file_roots::current().set_cache_dir(dirs.cache() / "made" / "on" / "demand");
    EXPECT_TRUE(screenshot::save_bitmap_to_file(rt::bitmap(4, 4, RED), "kolukolu"));
    EXPECT_TRUE(std::filesystem::exists(dirs.cache() / "made" / "on" / "demand" / "kolukolu.jpg"));
}

// A plain TEST without the fixture, so no app is constructed here. Captures come back empty, and
// the file variants answer false without creating a file.
TEST(screenshot_without_app, nothing_is_captured_or_written) {
    kolu_test::resource_dirs dirs;
    EXPECT_TRUE(screenshot::take_screenshot().empty());
    EXPECT_TRUE(screenshot::take_screenshot_gpu(1).empty());
    EXPECT_FALSE(screenshot::take_screenshot_to_file("kolukolu"));
    EXPECT_FALSE(screenshot::take_screenshot_to_file_gpu("kolukolu", 1, 0, 0, 10, 10));
    EXPECT_FALSE(std::filesystem::exists(dirs.cache() / "kolukolu.jpg"));
}

}  // namespace
