/*
 * Packs lists of texture sizes into one sheet and checks the layouts by their rules rather than by
 * exact positions, so the packing method may change freely. Sizes are written by hand or drawn by
 * random_sizes() from a fixed seed, and expect_valid_layout() tests the result against the
 * request. Sizes that cannot fit must make pack() return false with an error that names the atlas.
 */
#include "atlas_packer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using assetc::atlas_packer;
using assetc::pack_rect;
using assetc::sheet_layout;

// A fixed seed repeats the same sizes on every run with one standard library, though another
// library's distribution may draw others. Both bounds are included, and x and y are zero because
// only the size is a request.
std::vector<pack_rect> random_sizes(unsigned in_seed, int in_count, int in_min, int in_max) {
    std::mt19937 rng(in_seed);
    std::uniform_int_distribution<int> side(in_min, in_max);
    std::vector<pack_rect> out;
    for (int i = 0; i < in_count; ++i) out.push_back({0, 0, side(rng), side(rng)});
    return out;
}

// A power of two shares no bit with the number below it: 128 & 127 is 0, while 96 & 95 is 64. Zero
// would pass the bit test, so it is excluded first.
bool power_of_two(int in_value) { return in_value > 0 && (in_value & (in_value - 1)) == 0; }

// Every place keeps its requested size, lies on the sheet, and keeps the
// padding away from every other place.
void expect_valid_layout(const std::vector<pack_rect>& in_sizes, const sheet_layout& in_layout) {
    // The size check must stop the helper, because the loop below indexes in_sizes by the position
    // of a place. Places are expected in the order of the request.
    ASSERT_EQ(in_layout.places.size(), in_sizes.size());
    EXPECT_TRUE(power_of_two(in_layout.width));
    EXPECT_TRUE(power_of_two(in_layout.height));
    EXPECT_LE(in_layout.width, atlas_packer::MAX_SIDE);
    EXPECT_LE(in_layout.height, atlas_packer::MAX_SIDE);
    const int pad = atlas_packer::PADDING;
    for (std::size_t i = 0; i < in_layout.places.size(); ++i) {
        const pack_rect& a = in_layout.places[i];
        ASSERT_EQ(a.width, in_sizes[i].width);
        ASSERT_EQ(a.height, in_sizes[i].height);
        ASSERT_GE(a.x, 0);
        ASSERT_GE(a.y, 0);
        // No padding is asked for at the sheet's border, which is why a single 2048x2048 texture
        // is a valid layout.
        ASSERT_LE(a.x + a.width, in_layout.width);
        ASSERT_LE(a.y + a.height, in_layout.height);
        for (std::size_t j = i + 1; j < in_layout.places.size(); ++j) {
            const pack_rect& b = in_layout.places[j];
            // Two places are apart when the gap on at least one axis reaches the padding. Places
            // that share a row therefore need it only horizontally.
            const bool apart = a.x + a.width + pad <= b.x || b.x + b.width + pad <= a.x ||
                               a.y + a.height + pad <= b.y || b.y + b.height + pad <= a.y;
            ASSERT_TRUE(apart) << "textures " << i << " and " << j << " overlap or touch within the padding";
        }
    }
}

TEST(atlas_packer, layouts_never_overlap_and_keep_the_padding) {
    struct layout_case {
        const char* what;
        std::vector<pack_rect> sizes;
    };
    const std::vector<layout_case> cases = {
        {"one texture", {{0, 0, 30, 20}}},
        {"many small", random_sizes(1, 300, 4, 40)},
        {"mixed sizes", random_sizes(2, 80, 8, 300)},
        {"thin strips", {{0, 0, 700, 3}, {0, 0, 3, 700}, {0, 0, 700, 3}, {0, 0, 1, 1}}},
        {"one full sheet", {{0, 0, 2048, 2048}}},
        {"two halves", {{0, 0, 1023, 2048}, {0, 0, 1023, 2048}}},
    };
    for (const layout_case& c : cases) {
        // The asserts inside expect_valid_layout() do not know the case, so the trace adds its
        // name. A failed assert there leaves only the helper, and the next case still runs.
        SCOPED_TRACE(c.what);
        sheet_layout layout;
        std::string error;
        ASSERT_TRUE(atlas_packer::pack("test", c.sizes, layout, error)) << error;
        expect_valid_layout(c.sizes, layout);
    }
}

TEST(atlas_packer, picks_a_small_sheet_for_few_textures) {
    sheet_layout layout;
    std::string error;
    ASSERT_TRUE(atlas_packer::pack("test", {{0, 0, 60, 60}, {0, 0, 60, 60}}, layout, error)) << error;
    // Side by side the two squares take 120 pixels plus padding by 60, which a 128x64 sheet can
    // hold. The limit is on area, so 128x128 passes too.
    EXPECT_LE(layout.width * layout.height, 128 * 128);
}

TEST(atlas_packer, textures_that_do_not_fit_fail_naming_the_atlas) {
    struct overflow_case {
        const char* what;
        std::vector<pack_rect> sizes;
    };
    // The last case fails whatever the generator draws: 200 textures of at least 200x200 need
    // 8,000,000 pixels, and a 2048x2048 sheet has 4,194,304.
    const std::vector<overflow_case> cases = {
        {"one texture too wide", {{0, 0, 2049, 10}}},
        // Two halves plus the padding between them are wider than the sheet.
        {"two halves of full width", {{0, 0, 1024, 2048}, {0, 0, 1024, 2048}}},
        {"too many", random_sizes(3, 200, 200, 260)},
    };
    for (const overflow_case& c : cases) {
        sheet_layout layout;
        std::string error;
        EXPECT_FALSE(atlas_packer::pack("tile_attack", c.sizes, layout, error)) << c.what;
        EXPECT_NE(error.find("tile_attack"), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
