/*
 * Checks how a stack of colour matrices changes what the painter draws. Matrices are pushed and
 * popped around draw_quad, and the innermost one acts first, on the picture's already tinted
 * colours. A filtered quad is drawn from a filtered copy of its region, so the tests also look at
 * the draw calls, the alpha and the part of an atlas that gets filtered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render_fixture.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"

namespace {

using render_fixture::box;
using render_fixture::solid;

// Draws one 4×4 quad of in_rgba, tinted, under the matrices (outer first),
// and returns the pixel in its middle.
std::uint32_t drawn_under(std::uint32_t in_rgba, const std::vector<rt::color_matrix>& in_outer_first,
                          std::uint32_t in_tint = 0xFFFFFF) {
    rt::headless_renderer out(8, 8);
    rt::painter p(out);
    auto picture = solid(2, 2, in_rgba);
    p.begin_frame();
    // The last matrix pushed is the innermost, so pushing the list from front to back makes its
    // last entry the first one applied to the picture.
    for (auto& m : in_outer_first) p.push_color_matrix(m);
    rt::quad q = box(picture.get(), 2, 2, 4, 4);
    q.tint_rgb = in_tint;
    p.draw_quad(q);
    for (std::size_t i = 0; i < in_outer_first.size(); ++i) p.pop_color_matrix();
    p.end_frame();
    // The quad covers pixels 2..5 both ways, so (4, 4) lies inside it, away from its edges.
    return out.pixels().pixel(4, 4);
}

TEST(painter_filter, colour_matrices_apply_to_the_drawn_picture_inner_first) {
    const auto grey = rt::color_matrix::grey();
    const auto pressed = rt::color_matrix::brightness(-0.35f);
    const auto lighter = rt::color_matrix::brightness(0.2f);
    struct filter_case {
        std::string name;
        std::uint32_t picture;
        std::vector<rt::color_matrix> outer_first;
        std::uint32_t tint;
        std::uint32_t want;
    };
    // Order and clamping both show in the results. Grey then lighter gives 57 + 51 = 108, while
    // lighter first would give about 96. Darker then grey needs green and blue clamped at 0 before
    // the grey step; carried on as −89 each, they would pull the result down to black. The tinted
    // case needs the tint before the matrix, since white made grey and then tinted would be pure
    // red.
    const std::vector<filter_case> cases = {
        {"grey of pure red", 0xFF0000FF, {grey}, 0xFFFFFF, 0x393939FF},                 // 0.2225 × 255 = 57
        {"pressed button", 0xC86432FF, {pressed}, 0xFFFFFF, 0x6F0B00FF},                 // 200, 100, 50 − 89
        {"grey then lighter", 0xFF0000FF, {lighter, grey}, 0xFFFFFF, 0x6C6C6CFF},        // 57 + 51
        {"darker then grey", 0xFF0000FF, {grey, pressed}, 0xFFFFFF, 0x252525FF},         // 0.2225 × 166
        {"grey of a picture tinted red", 0xFFFFFFFF, {grey}, 0xFF0000, 0x393939FF},
        {"identity changes nothing", 0x336699FF, {rt::color_matrix::identity()}, 0xFFFFFF, 0x336699FFu},
    };
    for (const auto& c : cases) {
        const std::uint32_t got = drawn_under(c.picture, c.outer_first, c.tint);
        // Channels are compared one at a time because a rounding step of 1 in red would change the
        // packed value by 1 << 24.
        for (int shift : {24, 16, 8, 0})
            EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.want >> shift) & 0xFF), 1)
                << c.name << ": got " << std::hex << got << " want " << c.want;
    }
}

TEST(painter_filter, filtered_pictures_keep_their_place_alpha_and_batching_of_the_rest) {
    rt::headless_renderer out(16, 8);
    rt::painter p(out);
    auto red = render_fixture::framed(1, 1, 0xFF0000FF);
    p.begin_frame(0x000000);
    p.draw_quad(box(red, 0, 0, 4, 4));
    p.push_color_matrix(rt::color_matrix::grey());
    rt::quad faded = box(red, 4, 0, 4, 4);
    faded.alpha = 0.5f;
    p.draw_quad(faded);
    p.pop_color_matrix();
    // After the pop these two quads use the unfiltered picture again and share a batch, which
    // leaves three draw calls for four quads.
    p.draw_quad(box(red, 8, 0, 4, 4));
    p.draw_quad(box(red, 12, 0, 4, 4));
    p.end_frame();

    const rt::bitmap f = out.pixels();
    EXPECT_EQ(out.draw_calls(), 3) << "red, its grey copy, red again";
    EXPECT_EQ(f.pixel(2, 2), 0xFF0000FFu);
    // The matrix leaves alpha alone: the grey of 57 at half strength over black is about 28, equal
    // in red and green.
    EXPECT_NEAR(render_fixture::red(f.pixel(5, 2)), 57 / 2, 2);
    EXPECT_NEAR(render_fixture::green(f.pixel(5, 2)), 57 / 2, 2);
    EXPECT_EQ(f.pixel(8, 5), 0x000000FFu);
    EXPECT_EQ(f.pixel(13, 2), 0xFF0000FFu);
}

TEST(painter_filter, a_region_of_an_atlas_is_filtered_alone) {
    rt::bitmap sheet(4, 1);
    sheet.set_pixel(0, 0, 0xFF0000FF);
    sheet.set_pixel(1, 0, 0x00FF00FF);
    sheet.set_pixel(2, 0, 0x0000FFFF);
    sheet.set_pixel(3, 0, 0xFFFFFFFF);
    rt::texture_source atlas(sheet);
    rt::headless_renderer out(8, 4);
    rt::painter p(out);
    p.begin_frame();
    p.push_color_matrix(rt::color_matrix::grey());
    rt::quad q = box(&atlas, 0, 0, 4, 4);
    // Two texels over 4 pixels put green on pixels 0..1 and blue on 2..3. If the region were lost
    // and the whole sheet used, pixel 0 would show the grey of red, about 57, instead of 183.
    q.uv_px = {1, 0, 2, 1};  // green and blue only
    p.draw_quad(q);
    p.pop_color_matrix();
    p.end_frame();
    const rt::bitmap f = out.pixels();
    EXPECT_NEAR(render_fixture::red(f.pixel(0, 1)), 183, 1);  // 0.7169 × 255
    EXPECT_NEAR(render_fixture::red(f.pixel(3, 1)), 15, 1);   // 0.0606 × 255
}

}  // namespace
