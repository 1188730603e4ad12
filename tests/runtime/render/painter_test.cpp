#include "runtime/render/painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render_fixture.h"
#include "runtime/render/headless_renderer.h"

namespace {

using render_fixture::box;
using render_fixture::solid;

TEST(painter, five_hundred_quads_of_one_texture_are_one_draw_call) {
    rt::headless_renderer out(64, 64);
    rt::painter p(out);
    auto sheet = solid(8, 8, 0xFFFFFFFF);
    p.begin_frame();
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
    const std::vector<step_case> cases = {
        {"alternating textures", "ABA", 3},
        {"runs of one texture", "AAABBBAAA", 3},
        {"blending off", "AoA", 3},
        {"smoothing", "AsA", 3},
        {"clip change", "A[A]A", 3},
        {"the same clip again", "[A]{A}", 1},
        {"clip with nothing drawn under it", "A[]A", 1},
    };
    auto a = solid(2, 2, 0xFF0000FF);
    auto b = solid(2, 2, 0x00FF00FF);
    for (const auto& c : cases) {
        rt::headless_renderer out(32, 32);
        rt::painter p(out);
        p.begin_frame();
        for (char step : c.steps) {
            rt::quad q = box(step == 'B' ? b.get() : a.get(), 4, 4, 8, 8);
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
    auto red = solid(1, 1, 0xFF0000FF);
    auto green = solid(1, 1, 0x00FF00FF);
    p.begin_frame();
    p.draw_quad(box(red.get(), 0, 0, 8, 8));
    p.draw_quad(box(green.get(), 4, 0, 8, 8));
    p.draw_quad(box(red.get(), 8, 0, 8, 8));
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
    p.push_clip({0, 0, 4, 4});
    p.draw_quad(box(white.get(), 8, 8, 4, 4));
    p.push_color_matrix(rt::color_matrix::grey());
    p.end_frame();
    EXPECT_EQ(out.draw_calls(), 0);

    p.begin_frame();  // the left-over clip and filter are gone
    EXPECT_FALSE(p.current_clip());
    p.draw_quad(box(white.get(), 8, 8, 4, 4));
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
    p.push_clip({5.6, 0, 10, 2});  // from pixel 6
    p.draw_quad(box(white.get(), 0, 0, 16, 2));
    p.pop_clip();
    p.push_clip({8, 2, 8, 2});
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
