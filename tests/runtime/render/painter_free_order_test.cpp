// Quads drawn in a free-order span join earlier batches of their texture
// only past quads they do not overlap: fewer draw calls, the same pixels.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "render_fixture.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"

namespace {

using render_fixture::box;
using render_fixture::framed;
using render_fixture::on_sheet;
using render_fixture::same_pixels;

struct drawn {
    int calls;
    rt::bitmap pixels;
};

drawn paint(int in_w, int in_h, bool in_free, const std::function<void(rt::painter&)>& in_draw) {
    rt::headless_renderer out(in_w, in_h);
    rt::painter p(out);
    p.begin_frame(0x203040);
    if (in_free) p.begin_free_order();
    in_draw(p);
    if (in_free) p.end_free_order();
    p.end_frame();
    return {out.draw_calls(), out.pixels()};
}

// Each case: quads of textures A, B, C at places on a 40 x 12 output, drawn
// in order; the calls expected in a free-order span.
TEST(painter_free_order, a_quad_joins_its_texture_only_past_quads_apart_from_it) {
    struct step {
        char texture;
        double x, y, w, h;
    };
    struct free_case {
        std::string name;
        std::vector<step> steps;
        int calls;
    };
    const std::vector<free_case> cases = {
        {"apart: the second A joins the first", {{'A', 0, 0, 8, 8}, {'B', 10, 0, 8, 8}, {'A', 20, 0, 8, 8}}, 2},
        {"B over the second A keeps it on top", {{'A', 0, 0, 8, 8}, {'B', 10, 0, 8, 8}, {'A', 14, 0, 8, 8}}, 3},
        {"a pixel apart counts as touching", {{'A', 0, 0, 8, 8}, {'B', 10, 0, 8, 8}, {'A', 19, 0, 8, 8}}, 3},
        {"past two runs that lie apart", {{'A', 0, 0, 4, 4}, {'B', 10, 0, 4, 4}, {'C', 20, 0, 4, 4}, {'A', 30, 0, 4, 4}}, 3},
        {"stopped by an overlap further back",
         {{'A', 0, 0, 6, 6}, {'B', 2, 2, 6, 6}, {'C', 20, 0, 4, 4}, {'A', 4, 4, 6, 6}},
         4},
    };
    auto a = framed(2, 2, 0xFF0000FF);
    auto b = framed(2, 2, 0x00FF0080);
    auto c = framed(2, 2, 0x0000FFFF);
    for (const free_case& each : cases) {
        auto draw = [&](rt::painter& p) {
            for (const step& s : each.steps) {
                const on_sheet& picture = s.texture == 'A' ? a : (s.texture == 'B' ? b : c);
                p.draw_quad(box(picture, s.x, s.y, s.w, s.h));
            }
        };
        const drawn ordered = paint(40, 12, false, draw);
        const drawn free = paint(40, 12, true, draw);
        EXPECT_EQ(free.calls, each.calls) << each.name;
        EXPECT_TRUE(same_pixels(ordered.pixels, free.pixels)) << each.name;
    }
}

// Scattered, overlapping, translucent, scaled and turned pictures of three
// textures, some under a clip, some opaque: the same picture in fewer calls.
TEST(painter_free_order, a_busy_scene_shows_the_same_pixels_in_fewer_calls) {
    auto a = framed(3, 3, 0xFF000080);
    auto b = framed(3, 3, 0x00FF00FF);
    auto c = framed(3, 3, 0x0000FFC0);
    const on_sheet* pictures[] = {&a, &b, &c};
    auto draw = [&](rt::painter& p) {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> place(-10, 120), size(2, 20);
        for (int i = 0; i < 300; ++i) {
            rt::quad q = box(*pictures[random() % 3], place(random), place(random), size(random), size(random));
            if (0 == i % 7) {
                // Turned a little about its first corner.
                const double dx = q.corners[1].x - q.corners[0].x, dy = q.corners[2].y - q.corners[0].y;
                q.corners[1] = {q.corners[0].x + dx, q.corners[0].y + 3};
                q.corners[2] = {q.corners[0].x - 3, q.corners[0].y + dy};
                q.corners[3] = {q.corners[0].x + dx - 3, q.corners[0].y + dy + 3};
            }
            if (0 == i % 11) q.blend = false;
            if (0 == i % 5) q.alpha = 0.5f;
            if (0 == i % 13) q.smooth = rt::smoothing::bilinear;
            if (50 == i) p.push_clip({20, 20, 60, 60});
            if (120 == i) p.pop_clip();
            p.draw_quad(q);
        }
    };
    const drawn ordered = paint(128, 128, false, draw);
    const drawn free = paint(128, 128, true, draw);
    EXPECT_LT(free.calls, ordered.calls);
    EXPECT_TRUE(same_pixels(ordered.pixels, free.pixels));
}

// Spans nest (the outermost decides); a span left open ends with the frame,
// and the next frame draws in order again.
TEST(painter_free_order, spans_nest_and_end_with_the_frame) {
    auto a = framed(2, 2, 0xFF0000FF);
    auto b = framed(2, 2, 0x00FF00FF);
    rt::headless_renderer out(40, 12);
    rt::painter p(out);
    auto apart = [&] {
        p.draw_quad(box(a, 0, 0, 8, 8));
        p.draw_quad(box(b, 10, 0, 8, 8));
        p.draw_quad(box(a, 20, 0, 8, 8));
    };
    p.begin_frame();
    p.begin_free_order();
    p.begin_free_order();
    apart();
    p.end_free_order();
    p.draw_quad(box(b, 30, 0, 8, 8));
    p.end_free_order();
    p.end_frame();
    EXPECT_EQ(out.draw_calls(), 2) << "the inner end does not close the span";

    p.begin_frame();
    p.begin_free_order();
    apart();
    p.end_frame();
    EXPECT_EQ(out.draw_calls(), 2);
    EXPECT_EQ(out.pixels().pixel(22, 2), 0xFF0000FFu) << "held quads are drawn at the frame's end";

    p.begin_frame();
    apart();
    p.end_frame();
    EXPECT_EQ(out.draw_calls(), 3) << "a new frame starts in order";
}

}  // namespace
