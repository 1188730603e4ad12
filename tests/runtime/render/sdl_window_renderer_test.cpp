#include "runtime/render/sdl_window_renderer.h"

#include <gtest/gtest.h>

#include "render_fixture.h"
#include "runtime/render/painter.h"

namespace {

// The test environment runs SDL's dummy video driver, which only offers the
// software renderer: this proves the fallback and the shared drawing path.
TEST(sdl_window_renderer, opens_a_portrait_window_and_captures_what_is_drawn) {
    rt::sdl_window_renderer out("kolu test", 36, 64);
    EXPECT_EQ(out.width(), 36);
    EXPECT_EQ(out.height(), 64);
    ASSERT_NE(out.window(), nullptr);

    auto white = render_fixture::solid(1, 1, 0xFFFFFFFF);
    rt::painter p(out);
    p.begin_frame(0x000000);
    p.end_frame();
    out.begin_capture();
    p.begin_frame(0x203040);
    rt::quad q = render_fixture::box(white.get(), 4, 8, 10, 10);
    q.tint_rgb = 0xFF8000;
    p.draw_quad(q);
    p.end_frame();
    const rt::bitmap shot = out.end_capture();

    ASSERT_EQ(shot.width(), 36);
    ASSERT_EQ(shot.height(), 64);
    EXPECT_EQ(shot.pixel(0, 0), 0x203040FFu);
    EXPECT_EQ(shot.pixel(4, 8), 0xFF8000FFu);
    EXPECT_EQ(shot.pixel(14, 18), 0x203040FFu);
    EXPECT_EQ(out.draw_calls(), 1);
}

}  // namespace
