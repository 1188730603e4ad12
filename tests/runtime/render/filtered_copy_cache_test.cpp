/*
 * Checks when a filtered copy of a texture region is made, shared and dropped. A copy is found
 * again by its source, region, matrices and tint, so a change in what is asked for adds another
 * copy. Copies leave the cache when their source is replaced or destroyed, or after enough calls
 * of end_frame without a request.
 */
#include "runtime/render/filtered_copy_cache.h"

#include <gtest/gtest.h>

#include "render_fixture.h"
#include "runtime/render/headless_renderer.h"

namespace {

const rt::color_matrix GREY = rt::color_matrix::grey();

// The matrix and a white tint are fixed here, so two calls differ only in source and region. Equal
// arguments must therefore find the same copy.
rt::filtered_copy_cache::copy grey_copy(rt::filtered_copy_cache& in_cache, rt::texture_source& in_source,
                                        const rt::rect& in_region = {0, 0, 2, 2}) {
    return in_cache.get(in_source, in_region, {&GREY, 1}, GREY.hash(), 0xFFFFFF);
}

TEST(filtered_copy_cache, reuses_a_copy_until_its_source_changes_or_goes) {
    rt::filtered_copy_cache cache;
    auto source = render_fixture::solid(4, 4, 0xFF0000FF);
    auto first = grey_copy(cache, *source);
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(first.texture->width(), 2);
    EXPECT_EQ(grey_copy(cache, *source).texture, first.texture);
    EXPECT_EQ(cache.size(), 1u);

    grey_copy(cache, *source, {1, 1, 2, 2});
    cache.get(*source, {0, 0, 2, 2}, {&GREY, 1}, GREY.hash(), 0x00FF00);
    EXPECT_EQ(cache.size(), 3u) << "another region and another tint are other copies";

    source->replace(rt::bitmap(4, 4, 0x00FF00FF));
    EXPECT_EQ(cache.size(), 0u) << "replaced pixels drop the copies";
    auto again = grey_copy(cache, *source);
    // The shift by 24 reads red, which in a grey pixel equals green and blue: 0.7169 × 255 is
    // about 183. A stale copy of the red source would give about 57.
    EXPECT_NEAR(again.texture->pixels().pixel(0, 0) >> 24, 183, 1);

    source.reset();
    EXPECT_EQ(cache.size(), 0u) << "a destroyed source drops its copies";
}

TEST(filtered_copy_cache, drops_copies_unused_for_a_while_and_keeps_those_in_use) {
    rt::filtered_copy_cache cache;
    auto used = render_fixture::solid(2, 2, 0xFF0000FF);
    auto idle = render_fixture::solid(2, 2, 0x0000FFFF);
    grey_copy(cache, *used);
    grey_copy(cache, *idle);
    // The idle copy is requested only before the first end_frame. It survives exactly
    // UNUSED_FRAMES frame ends and goes at the next one, while the other copy is renewed in each
    // frame.
    for (std::uint64_t f = 0; f < rt::filtered_copy_cache::UNUSED_FRAMES; ++f) {
        grey_copy(cache, *used);
        cache.end_frame();
    }
    EXPECT_EQ(cache.size(), 2u);
    grey_copy(cache, *used);
    cache.end_frame();
    EXPECT_EQ(cache.size(), 1u);
}

TEST(filtered_copy_cache, a_region_outside_the_source_has_no_copy_and_fractions_round_outward) {
    rt::filtered_copy_cache cache;
    auto source = render_fixture::solid(4, 4, 0xFF0000FF);
    // The source spans x 0..3, so a region starting at x 4 holds no texel and the returned texture
    // is null.
    EXPECT_FALSE(grey_copy(cache, *source, {4, 0, 2, 2}).texture);
    // Across, 0.5..2.5 widens to 0..3, and down, 1.25..3.25 widens to 1..4, so the copy is 3×3.
    // uv_px then places the request inside the copy: 0.5 − 0 and 1.25 − 1.
    auto part = grey_copy(cache, *source, {0.5, 1.25, 2, 2});
    ASSERT_TRUE(part.texture);
    EXPECT_EQ(part.texture->width(), 3);
    EXPECT_EQ(part.texture->height(), 3);
    EXPECT_DOUBLE_EQ(part.uv_px.x, 0.5);
    EXPECT_DOUBLE_EQ(part.uv_px.y, 0.25);
}

TEST(filtered_copy_cache, either_the_cache_or_the_source_may_go_first) {
    rt::headless_renderer out(4, 4);
    rt::painter p(out);
    auto kept = render_fixture::solid(2, 2, 0xFF0000FF);
    {
        // Locals are destroyed in reverse order, so `gone` dies before the cache, and the cache
        // dies before `kept`. One block covers both orders.
        rt::filtered_copy_cache cache;
        auto gone = render_fixture::solid(2, 2, 0xFF0000FF);
        grey_copy(cache, *kept);
        grey_copy(cache, *gone);
    }
    kept->replace(rt::bitmap(2, 2, 0x00FF00FF));  // no call into the destroyed cache
    kept.reset();
}

}  // namespace
