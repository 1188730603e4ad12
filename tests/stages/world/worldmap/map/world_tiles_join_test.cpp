// The map's background pictures stand on top of each other, each world's
// from its first picture upwards and the worlds in order, so the top row of
// one picture meets the bottom row of the picture above it. Where the two
// rows differ the player sees a straight line across the map: a cloud or a
// hill cut by the edge, a road that jogs at a world's border.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "runtime/render/bitmap.h"
#include "support/built_archive.h"

namespace world_test {
namespace {

// A band this wide is compared as one: a dash of the road's middle line
// may end at the edge, a fraction of a band. Across the edge a band may
// change as much as it changes from one row to the next inside either
// picture (a slanting road moves a little every row), and a few levels
// more: the pictures are JPEGs.
constexpr int BAND = 32;
constexpr double JPEG_LEVELS = 6;

struct tile {
    std::string name;
    rt::bitmap picture;
};

// Every background picture, from the bottom of the map to its top.
std::vector<tile> stacked_tiles() {
    std::string error;
    const auto archive = kolu_test::built_archive_files(error);
    EXPECT_EQ(error, "");
    std::vector<tile> stack;
    for (int world = 1;; ++world) {
        const std::string folder = "images/worldmap/bg/world" + std::to_string(world) + "/";
        int count = 0;
        for (int index = 1;; ++index) {
            const auto found = archive.find(folder + std::to_string(index) + ".jpg");
            if (archive.end() == found) break;
            stack.push_back({found->first, rt::bitmap::decode(found->second)});
            ++count;
        }
        if (0 == count) break;
    }
    return stack;
}

// The mean difference of one channel over a band of two rows' pixels.
double band_difference(const rt::bitmap& in_a, int in_row_a, const rt::bitmap& in_b, int in_row_b, int in_x, int in_shift) {
    double sum = 0;
    for (int x = in_x; x < in_x + BAND; ++x) {
        const std::uint32_t a = in_a.pixel(x, in_row_a);
        const std::uint32_t b = in_b.pixel(x, in_row_b);
        sum += std::abs(static_cast<int>((a >> in_shift) & 0xff) - static_cast<int>((b >> in_shift) & 0xff));
    }
    return sum / BAND;
}

TEST(world_tiles_join, each_background_picture_meets_the_one_above_it_without_a_line) {
    const std::vector<tile> stack = stacked_tiles();
    ASSERT_GE(stack.size(), 16u) << "eight worlds of two pictures or more";
    for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
        const tile& below = stack[i];
        const tile& above = stack[i + 1];
        ASSERT_FALSE(below.picture.empty()) << below.name;
        ASSERT_FALSE(above.picture.empty()) << above.name;
        ASSERT_EQ(below.picture.width(), above.picture.width());
        for (int x = 0; x + BAND <= below.picture.width(); x += BAND)
            for (int shift : {0, 8, 16}) {
                const int top = above.picture.height() - 1;
                const double across = band_difference(below.picture, 0, above.picture, top, x, shift);
                const double within = std::max(band_difference(below.picture, 0, below.picture, 1, x, shift),
                                               band_difference(above.picture, top, above.picture, top - 1, x, shift));
                EXPECT_LE(across, 1.5 * within + JPEG_LEVELS)
                    << below.name << " under " << above.name << ": a line at x " << x << " (channel shift " << shift << ")";
            }
    }
}

}  // namespace
}  // namespace world_test
