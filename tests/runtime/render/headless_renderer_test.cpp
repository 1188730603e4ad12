/*
 * Draws quads through a painter onto a renderer that keeps its frame in memory, and compares
 * single pixels with values worked out by hand. Quads are given between begin_frame and end_frame,
 * and the result is read with pixels() after the frame has ended. Background and tint colours are
 * written as RGB, while bitmap pixels are RGBA, so an untouched background reads back with FF as
 * its last byte. The later tests keep one renderer over several frames to see what carries over
 * from one to the next.
 */
#include "runtime/render/headless_renderer.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace {

using render_fixture::box;
using render_fixture::solid;

TEST(headless_renderer, draws_positions_tint_and_alpha_over_the_background) {
    rt::headless_renderer out(64, 48);
    rt::painter p(out);
    auto white = solid(1, 1, 0xFFFFFFFF);
    auto half_blue = solid(2, 2, 0x0000FF80);

    p.begin_frame(0x102030);
    p.draw_quad(box(white.get(), 10, 5, 20, 10));  // covers x 10..29, y 5..14
    rt::quad tinted = box(white.get(), 40, 20, 8, 8);
    tinted.tint_rgb = 0x2A2723;
    p.draw_quad(tinted);
    rt::quad faded = box(white.get(), 0, 30, 8, 8);
    faded.alpha = 0.5f;
    p.draw_quad(faded);
    p.draw_quad(box(half_blue.get(), 20, 30, 8, 8));  // its own alpha blends over the background
    p.end_frame();

    const rt::bitmap f = out.pixels();
    ASSERT_EQ(f.width(), 64);
    ASSERT_EQ(f.height(), 48);
    EXPECT_EQ(f.pixel(0, 0), 0x102030FFu) << "background";
    EXPECT_EQ(f.pixel(10, 5), 0xFFFFFFFFu) << "top-left pixel of the box";
    EXPECT_EQ(f.pixel(29, 14), 0xFFFFFFFFu) << "bottom-right pixel of the box";
    EXPECT_EQ(f.pixel(30, 14), 0x102030FFu) << "just right of the box";
    EXPECT_EQ(f.pixel(29, 15), 0x102030FFu) << "just below the box";
    EXPECT_EQ(f.pixel(9, 5), 0x102030FFu) << "just left of the box";
    EXPECT_EQ(f.pixel(44, 24), 0x2A2723FFu) << "white tinted is the tint";

    // Blending may round either way, so mixed colours get a margin of 2 per channel, while unmixed
    // ones are compared exactly above.
    auto near = [](int in_got, int in_want) { return std::abs(in_got - in_want) <= 2; };
    // Half white over the background gives red (255 + 16) / 2 = 135, green 143 and blue 151.
    const std::uint32_t fa = f.pixel(4, 34);  // white at 0.5 over 0x102030
    EXPECT_TRUE(near(render_fixture::red(fa), (255 + 0x10) / 2) && near(render_fixture::green(fa), (255 + 0x20) / 2) &&
                near(render_fixture::blue(fa), (255 + 0x30) / 2))
        << std::hex << fa;
    // The picture adds only blue, so red and green are just the background scaled by 127/255:
    // about 7 and 15. Blue is (255 × 128 + 48 × 127) / 255, about 151.
    const std::uint32_t hb = f.pixel(24, 34);  // blue at 128/255 over 0x102030
    EXPECT_TRUE(near(render_fixture::red(hb), 0x10 * 127 / 255) && near(render_fixture::green(hb), 0x20 * 127 / 255) &&
                near(render_fixture::blue(hb), (255 * 128 + 0x30 * 127) / 255))
        << std::hex << hb;
}

TEST(headless_renderer, opaque_drawing_replaces_what_is_below_even_where_the_picture_is_translucent) {
    rt::headless_renderer out(16, 16);
    rt::painter p(out);
    auto clear_green = solid(1, 1, 0x00FF0040);
    p.begin_frame(0xFF0000);
    rt::quad blended = box(clear_green.get(), 0, 0, 8, 16);
    rt::quad opaque = box(clear_green.get(), 8, 0, 8, 16);
    opaque.blend = false;
    p.draw_quad(blended);
    p.draw_quad(opaque);
    p.end_frame();

    const rt::bitmap f = out.pixels();
    // The picture's alpha is 64 of 255, so about 191 of the red background remains, well above the
    // limit of 150.
    EXPECT_GT(render_fixture::red(f.pixel(4, 4)), 150) << "blended: the red shows through";
    EXPECT_EQ(render_fixture::red(f.pixel(12, 4)), 0) << "blending off: no red left";
    // With blending off the green arrives at full strength: it is not scaled down by the picture's
    // alpha of 64.
    EXPECT_EQ(render_fixture::green(f.pixel(12, 4)), 255);
}

TEST(headless_renderer, clip_keeps_drawing_inside_the_scissor_and_nested_clips_intersect) {
    rt::headless_renderer out(32, 32);
    rt::painter p(out);
    auto white = solid(1, 1, 0xFFFFFFFF);
    p.begin_frame(0x000000);
    p.push_clip({4, 4, 20, 20});
    // The outer clip spans x 4..24 and this one x 10..110, so together they leave 10..24, a width
    // of 14. Downwards the outer clip is the tighter one and leaves y 4..24.
    p.push_clip({10, 0, 100, 100});
    ASSERT_TRUE(p.current_clip());
    EXPECT_EQ(p.current_clip()->x, 10);
    EXPECT_EQ(p.current_clip()->width, 14);
    p.draw_quad(box(white.get(), 0, 0, 32, 32));
    p.pop_clip();
    p.pop_clip();
    EXPECT_FALSE(p.current_clip());
    p.push_clip({0, 30, 5, 5});
    // An empty intersection has to hide everything. If it were taken for "no clip", the white quad
    // would cover the whole output, so one pixel under each of the two clips is checked below.
    p.push_clip({20, 0, 5, 5});  // disjoint: nothing may show
    p.draw_quad(box(white.get(), 0, 0, 32, 32));
    p.pop_clip();
    p.pop_clip();
    p.end_frame();

    const rt::bitmap f = out.pixels();
    EXPECT_EQ(f.pixel(10, 4), 0xFFFFFFFFu);
    EXPECT_EQ(f.pixel(23, 23), 0xFFFFFFFFu);
    EXPECT_EQ(f.pixel(9, 10), 0x000000FFu) << "left of the inner clip";
    EXPECT_EQ(f.pixel(24, 10), 0x000000FFu) << "right of the outer clip";
    EXPECT_EQ(f.pixel(12, 3), 0x000000FFu) << "above the outer clip";
    EXPECT_EQ(f.pixel(2, 31), 0x000000FFu) << "under the disjoint clips";
    EXPECT_EQ(f.pixel(22, 2), 0x000000FFu) << "under the disjoint clips";
}

TEST(headless_renderer, whole_texel_mappings_draw_exact_pixels_without_smoothing_mirrored_too) {
    rt::bitmap pattern(4, 3);
    // Red grows with x and green with y, so each texel has its own colour, and a mapping that is
    // off by one texel in either direction shows up.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) pattern.set_pixel(x, y, (std::uint32_t(x * 60) << 24) | (std::uint32_t(y * 100) << 16) | 0x7700FFu);
    rt::texture_source sheet(pattern);
    rt::headless_renderer out(16, 16);
    rt::painter p(out);
    rt::quad q = box(&sheet, 5, 6, 3, 2);  // texels (1, 1)..(3, 2) of the sheet
    q.uv_px = {1, 1, 3, 2};

    rt::quad mirrored = q;  // the same texels mirrored left to right at twice the size into (10, 10)..(16, 14)
    // Corners run top left, top right, bottom left, bottom right. Giving the left corners the
    // larger x mirrors the picture while uv_px stays the same.
    mirrored.corners[0] = {16, 10};
    mirrored.corners[1] = {10, 10};
    mirrored.corners[2] = {16, 14};
    mirrored.corners[3] = {10, 14};
    p.begin_frame(0x000000);
    p.draw_quad(q);
    p.draw_quad(mirrored);
    p.end_frame();

    const rt::bitmap f = out.pixels();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(f.pixel(5 + x, 6 + y), pattern.pixel(1 + x, 1 + y)) << x << "," << y;
            const std::uint32_t texel = pattern.pixel(1 + x, 1 + y);
            // Each texel fills a 2×2 block, and its top-left and bottom-right pixels are checked.
            // Column x = 0 lands on pixels 14 and 15, and column x = 2 on pixels 10 and 11, which
            // is the mirrored order.
            EXPECT_EQ(f.pixel(14 - 2 * x, 10 + 2 * y), texel) << "mirrored " << x << "," << y;
            EXPECT_EQ(f.pixel(15 - 2 * x, 11 + 2 * y), texel) << "mirrored " << x << "," << y;
        }
    // These four pixels lie just outside the two quads, left and right of the first, then left of
    // and above the mirrored one. They catch a quad that spills over its edge.
    EXPECT_EQ(f.pixel(4, 6), 0x000000FFu);
    EXPECT_EQ(f.pixel(8, 7), 0x000000FFu);
    EXPECT_EQ(f.pixel(9, 10), 0x000000FFu);
    EXPECT_EQ(f.pixel(10, 9), 0x000000FFu);
}

TEST(headless_renderer, replaced_pixels_are_uploaded_again) {
    rt::headless_renderer out(4, 4);
    rt::painter p(out);
    auto picture = solid(1, 1, 0xFF0000FF);
    // The renderer, the painter and the source object stay the same over both calls. Anything kept
    // from the first frame for this source has to be renewed once its pixels are replaced.
    auto frame = [&] {
        p.begin_frame(0x000000);
        p.draw_quad(box(picture.get(), 0, 0, 4, 4));
        p.end_frame();
        return out.pixels().pixel(1, 1);
    };
    EXPECT_EQ(frame(), 0xFF0000FFu);
    picture->replace(rt::bitmap(1, 1, 0x00FF00FF));
    EXPECT_EQ(frame(), 0x00FF00FFu);
}

TEST(headless_renderer, capture_returns_the_drawn_picture_and_leaves_the_last_frame_alone) {
    rt::headless_renderer out(20, 10);
    rt::painter p(out);
    auto white = solid(1, 1, 0xFFFFFFFF);
    p.begin_frame(0x0000FF);
    p.end_frame();

    // The capture is opened before the painter's frame and closed after it, so the clear, the clip
    // and the quad all go into the captured picture.
    out.begin_capture();
    p.begin_frame(0x000000);
    p.push_clip({0, 0, 10, 10});
    p.draw_quad(box(white.get(), 0, 0, 20, 10));
    p.pop_clip();
    p.end_frame();
    const rt::bitmap shot = out.end_capture();

    ASSERT_EQ(shot.width(), 20);
    ASSERT_EQ(shot.height(), 10);
    EXPECT_EQ(shot.pixel(3, 3), 0xFFFFFFFFu);
    EXPECT_EQ(shot.pixel(15, 3), 0x000000FFu) << "the clip applies inside a capture too";
    // The frame shown before the capture was cleared to blue. Black or white here would mean that
    // the capture had drawn into the output.
    EXPECT_EQ(out.pixels().pixel(3, 3), 0x0000FFFFu) << "the shown frame is untouched";
    // end_capture without a matching begin_capture gives an empty bitmap, so a caller can tell
    // that nothing was captured.
    EXPECT_TRUE(out.end_capture().empty()) << "no capture under way";

    p.begin_frame(0x00FF00);  // drawing goes back to the output afterwards
    p.end_frame();
    EXPECT_EQ(out.pixels().pixel(3, 3), 0x00FF00FFu);
}

}  // namespace
