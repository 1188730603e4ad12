/*
 * Checks how the painter turns quads into draw calls and that its shortcuts leave the picture
 * unchanged. Quads given one after another share a batch while their texture, blending, smoothing
 * and clip agree, and draw order is kept. The headless renderer supplies pixels and call counts,
 * while the recording renderer shows the batches themselves, including their texture id and blend
 * flag. Several tests draw the same scene by two routes, one with a shortcut and one without, and
 * compare the pixels.
 */
#include "runtime/render/painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render_fixture.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/recording_renderer.h"

namespace {

using render_fixture::box;
using render_fixture::framed;
using render_fixture::solid;

TEST(painter, five_hundred_quads_of_one_texture_are_one_draw_call) {
    rt::headless_renderer out(64, 64);
    rt::painter p(out);
    auto sheet = solid(8, 8, 0xFFFFFFFF);
    p.begin_frame();
    // Many of these quads overlap, yet they need no split: nothing but their place differs, and
    // quads within one batch still draw in the order given.
    for (int i = 0; i < 500; ++i) p.draw_quad(box(sheet.get(), i % 60, i / 10, 4, 4));
    p.end_frame();
    EXPECT_EQ(out.draw_calls(), 1);
}

// Each step draws one quad, or changes the clip; the expected count is the
// number of runs of equal state in draw order.
TEST(painter, state_changes_split_batches_in_draw_order) {
    struct step_case {
        std::string name;
        std::string steps;  // A, B: textures; o: A opaque; s: A smoothed; [ ]: push/pop a clip; { }: the same clip again
        int calls;
    };
    // The clip cases show that the clip counts only when a quad is drawn. In "[A]{A}" the clip is
    // popped and an equal one pushed with no quad in between, so both quads share a batch. In
    // "A[]A" no quad sees the clip at all. In "A[A]A" the middle quad lies wholly inside the clip,
    // yet its different state still costs two extra calls.
    const std::vector<step_case> cases = {
        {"alternating textures", "ABA", 3},
        {"runs of one texture", "AAABBBAAA", 3},
        {"blending off", "AoA", 3},
        {"smoothing", "AsA", 3},
        {"clip change", "A[A]A", 3},
        {"the same clip again", "[A]{A}", 1},
        {"clip with nothing drawn under it", "A[]A", 1},
    };
    auto a = framed(2, 2, 0xFF0000FF);
    auto b = framed(2, 2, 0x00FF00FF);
    for (const auto& c : cases) {
        rt::headless_renderer out(32, 32);
        rt::painter p(out);
        p.begin_frame();
        for (char step : c.steps) {
            rt::quad q = box(step == 'B' ? b : a, 4, 4, 8, 8);
            // Turning blend off is a request to replace what lies below, so it must split the
            // batch. This differs from opaque_texels, which leaves the painter free to keep
            // blending on.
            if (step == 'o') q.blend = false;
            if (step == 's') q.smooth = rt::smoothing::bilinear;
            if (step == '[') p.push_clip({0, 0, 20, 20});
            else if (step == '{') p.push_clip({0, 0, 20, 20});
            else if (step == ']' || step == '}') p.pop_clip();
            else p.draw_quad(q);
        }
        p.end_frame();
        EXPECT_EQ(out.draw_calls(), c.calls) << c.name;
    }
}

TEST(painter, never_reorders_so_the_last_drawn_shows_on_top) {
    rt::headless_renderer out(16, 16);
    rt::painter p(out);
    auto red = framed(1, 1, 0xFF0000FF);
    auto green = framed(1, 1, 0x00FF00FF);
    p.begin_frame();
    p.draw_quad(box(red, 0, 0, 8, 8));
    p.draw_quad(box(green, 4, 0, 8, 8));
    // Green covers x 4..11 and this quad x 8..15. Joining it to the first red batch would save a
    // call but put green on top at pixel 10.
    p.draw_quad(box(red, 8, 0, 8, 8));
    p.end_frame();
    const rt::bitmap f = out.pixels();
    EXPECT_EQ(out.draw_calls(), 3);
    EXPECT_EQ(f.pixel(2, 2), 0xFF0000FFu);
    EXPECT_EQ(f.pixel(6, 2), 0x00FF00FFu) << "green over the first red";
    EXPECT_EQ(f.pixel(10, 2), 0xFF0000FFu) << "the last red over green";
}

TEST(painter, quads_clipped_away_cost_no_draw_call_and_unbalanced_pushes_end_with_the_frame) {
    rt::headless_renderer out(16, 16);
    rt::painter p(out);
    auto white = solid(1, 1, 0xFFFFFFFF);
    p.begin_frame();
    // The clip ends at 4 and the quad starts at 8, so nothing of it can show. Neither this push
    // nor the matrix below is popped, which leaves both stacks unbalanced when the frame ends.
    p.push_clip({0, 0, 4, 4});
    p.draw_quad(box(white.get(), 8, 8, 4, 4));
    p.push_color_matrix(rt::color_matrix::grey());
    p.end_frame();
    EXPECT_EQ(out.draw_calls(), 0);

    p.begin_frame();  // the left-over clip and filter are gone
    EXPECT_FALSE(p.current_clip());
    p.draw_quad(box(white.get(), 8, 8, 4, 4));
    // The new frame has no clip pushed, so this pop meets an empty stack. The quad before it must
    // still be drawn, unclipped.
    p.pop_clip();  // more pops than pushes change nothing
    p.end_frame();
    EXPECT_EQ(out.draw_calls(), 1);
    EXPECT_EQ(out.pixels().pixel(9, 9), 0xFFFFFFFFu);
}

TEST(painter, a_stretched_picture_crossing_the_clip_edge_shows_inside_it) {
    rt::headless_renderer out(16, 4);
    rt::painter p(out);
    auto white = solid(1, 1, 0xFFFFFFFF);  // a plain background: one texel stretched
    rt::bitmap stripes(4, 1);
    for (int x = 0; x < 4; ++x) stripes.set_pixel(x, 0, x % 2 ? 0x0000FFFFu : 0xFFFF00FFu);
    rt::texture_source sheet(stripes);

    p.begin_frame();
    // Pixel 5 has its centre at 5.5, left of the edge, and stays background. The right edge at
    // 15.6 still takes in pixel 15.
    p.push_clip({5.6, 0, 10, 2});  // from pixel 6
    p.draw_quad(box(white.get(), 0, 0, 16, 2));
    p.pop_clip();
    p.push_clip({8, 2, 8, 2});
    // The visible half starts at texel 2, so pixels 8..11 are yellow and 12..15 blue. Moving the
    // quad's corners to the clip without moving its texture region would squeeze all four texels
    // into 8 pixels and turn pixel 11 blue.
    p.draw_quad(box(&sheet, 0, 2, 16, 2));  // 4 px per texel, cut on a texel edge
    p.pop_clip();
    p.end_frame();

    const rt::bitmap f = out.pixels();
    EXPECT_EQ(f.pixel(5, 1), 0x000000FFu);
    EXPECT_EQ(f.pixel(6, 1), 0xFFFFFFFFu);
    EXPECT_EQ(f.pixel(15, 0), 0xFFFFFFFFu);
    EXPECT_EQ(f.pixel(7, 3), 0x000000FFu);
    EXPECT_EQ(f.pixel(8, 3), 0xFFFF00FFu);
    EXPECT_EQ(f.pixel(11, 3), 0xFFFF00FFu);
    EXPECT_EQ(f.pixel(12, 3), 0x0000FFFFu);
    EXPECT_EQ(f.pixel(15, 3), 0x0000FFFFu);
}

}  // namespace

namespace {

using render_fixture::framed;

// Red steps by 40 per column and green by 60 per row, so at the 6×5 size used below each texel has
// a colour of its own. Alpha is 255 throughout, which the opaque tests rely on.
rt::bitmap stripes(int in_w, int in_h) {
    rt::bitmap out(in_w, in_h);
    for (int y = 0; y < in_h; ++y)
        for (int x = 0; x < in_w; ++x)
            out.set_pixel(x, y, 0x000000FF | (std::uint32_t(x * 40 % 256) << 24) | (std::uint32_t(y * 60 % 256) << 16));
    return out;
}

// What a backend of the given size shows after drawing the quads.
template <class draw_fn>
rt::bitmap drawn(int in_w, int in_h, draw_fn&& in_draw) {
    // Renderer and painter are new for each call, so no batch, clip or cached texture carries over
    // between two pictures that are compared.
    rt::headless_renderer out(in_w, in_h);
    rt::painter p(out);
    p.begin_frame(0x102030);
    in_draw(p);
    p.end_frame();
    return out.pixels();
}

// Quads partly off the output are cut to it before they reach the
// renderer; what shows is what an uncut drawing shows there.
TEST(painter, a_quad_cut_to_the_output_shows_what_the_uncut_quad_shows) {
    rt::texture_source sheet(stripes(6, 5));
    struct cut_case {
        const char* name;
        double x, y, scale;
        bool mirrored;
    };
    // The cut must move the texture region along with the corners. At twice the size from (−4,
    // −6), the first visible pixel falls on texel column 2 and row 3. Mirrored from x −2, pixels
    // 0..3 show columns 3, 2, 1, 0, so the texels to leave out are the last two columns and not
    // the first two.
    const cut_case cases[] = {
        {"over the left and top edges", -3, -2, 1, false},
        {"over the right and bottom edges", 13, 9, 1, false},
        {"twice its size over a corner", -4, -6, 2, false},
        {"mirrored over the left edge", -2, 4, 1, true},
    };
    for (const cut_case& c : cases) {
        auto draw = [&](rt::painter& p, double in_dx, double in_dy) {
            rt::quad q = box(&sheet, c.x + in_dx, c.y + in_dy, 6 * c.scale, 5 * c.scale);
            if (c.mirrored) {
                // Swapping the left and right corners in both rows mirrors the quad without
                // touching its place or its texture region.
                std::swap(q.corners[0], q.corners[1]);
                std::swap(q.corners[2], q.corners[3]);
            }
            p.draw_quad(q);
        };
        const rt::bitmap cut = drawn(16, 12, [&](rt::painter& p) { draw(p, 0, 0); });
        // The same drawing inside a larger output, 20 px in from its edges, is never cut.
        const rt::bitmap whole = drawn(56, 52, [&](rt::painter& p) { draw(p, 20, 20); }).crop(20, 20, 16, 12);
        EXPECT_TRUE(render_fixture::same_pixels(whole, cut)) << c.name;
    }
}

TEST(painter, a_picture_of_one_colour_is_a_fill_with_the_pixels_of_the_picture) {
    auto plain = render_fixture::solid(3, 3, 0xC08040FF);
    auto textured = framed(3, 3, 0xC08040FF);
    // As it is, tinted and faded, side by side.
    const auto scene = [&](bool in_plain) {
        return [&, in_plain](rt::painter& p) {
            for (int i = 0; i < 3; ++i) {
                rt::quad q = in_plain ? box(plain.get(), i * 10, 2, 8, 6) : box(textured, i * 10, 2, 8, 6);
                q.tint_rgb = i == 1 ? 0x80FF40 : 0xFFFFFF;
                q.alpha = i == 2 ? 0.4f : 1.f;
                p.draw_quad(q);
            }
        };
    };
    EXPECT_TRUE(render_fixture::same_pixels(drawn(32, 10, scene(false)), drawn(32, 10, scene(true))));

    // Pixels alone cannot tell a fill from a textured quad, so the plain scene is drawn once more
    // onto a renderer that keeps its batches.
    rt::recording_renderer recorded(32, 10);
    rt::painter p(recorded);
    p.begin_frame();
    scene(true)(p);
    p.end_frame();
    // The three quads differ in tint and alpha and still share a batch, so neither of those splits
    // one.
    ASSERT_EQ(1u, recorded.batches().size()) << "three fills are one draw call";
    EXPECT_EQ(0u, recorded.batches()[0].texture_id) << "untextured";
}

TEST(painter, an_opaque_picture_drawn_as_it_is_skips_blending_with_the_pixels_of_a_blended_one) {
    const rt::bitmap pixels = stripes(6, 5);
    rt::texture_source whole(pixels);  // no transparent pixel
    // The same pixels inside a transparent frame, as on a sheet: always blended.
    rt::bitmap sheet(8, 7, 0);
    // The pixels sit one texel in from each edge of the 8×7 sheet. The region {1, 1, 6, 5} used
    // below picks exactly them, so both routes map the same colours onto the same 12×10 quad.
    sheet.copy_pixels(pixels, 0, 0, 6, 5, 1, 1);
    rt::texture_source on_sheet(sheet);

    const auto scene = [&](bool in_whole, float in_alpha, std::uint32_t in_tint) {
        return [&, in_whole, in_alpha, in_tint](rt::painter& p) {
            rt::quad q = box(in_whole ? &whole : &on_sheet, 2, 1, 12, 10);
            if (!in_whole) q.uv_px = {1, 1, 6, 5};
            // The flag says that the region has no translucent texel, which holds for `whole`.
            // Setting it on a translucent picture would let the painter skip blending and lose
            // what lies below.
            q.opaque_texels = in_whole;
            q.alpha = in_alpha;
            q.tint_rgb = in_tint;
            p.draw_quad(q);
        };
    };
    struct opaque_case {
        const char* name;
        float alpha;
        std::uint32_t tint;
        bool blends;
    };
    // Blending is skipped only at full alpha with a white tint. A faded quad needs it, as opaque
    // texels at alpha 0.5 must still let the background through. The tinted quad is expected to
    // keep blending as well, although its pixels would come out the same.
    for (const opaque_case& c : {opaque_case{"as it is", 1.f, 0xFFFFFF, false}, opaque_case{"faded", 0.5f, 0xFFFFFF, true},
                                 opaque_case{"tinted", 1.f, 0xFF8080, true}}) {
        EXPECT_TRUE(render_fixture::same_pixels(drawn(16, 12, scene(false, c.alpha, c.tint)),
                                                drawn(16, 12, scene(true, c.alpha, c.tint))))
            << c.name;
        rt::recording_renderer recorded(16, 12);
        rt::painter p(recorded);
        p.begin_frame();
        scene(true, c.alpha, c.tint)(p);
        p.end_frame();
        ASSERT_EQ(1u, recorded.batches().size()) << c.name;
        EXPECT_EQ(c.blends, recorded.batches()[0].blend) << c.name;
    }
}

// Blending left off must never split a batch: an opaque quad joins a
// blended batch of its texture, and a blended one turns a batch's blending on.
TEST(painter, opaque_and_translucent_quads_of_one_texture_stay_one_batch) {
    // The texels differ in colour on purpose: a picture of one colour would be drawn as an
    // untextured fill and would not test batches of a texture.
    auto sheet = std::make_shared<rt::texture_source>(stripes(6, 5));
    rt::recording_renderer recorded(32, 10);
    rt::painter p(recorded);
    p.begin_frame();
    for (int i = 0; i < 4; ++i) {
        rt::quad q = box(sheet.get(), i * 8, 0, 6, 5);
        q.opaque_texels = true;
        // The first two quads could go without blending, the third needs it, and the fourth does
        // not. The batch therefore starts opaque, is switched to blending by the third quad, and
        // has to stay that way when the fourth joins.
        q.alpha = i == 2 ? 0.5f : 1.f;
        p.draw_quad(q);
    }
    p.end_frame();
    ASSERT_EQ(1u, recorded.batches().size());
    EXPECT_TRUE(recorded.batches()[0].blend);
}

}  // namespace
