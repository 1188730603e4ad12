/*
 * Draws a running particle system through the painter into an off-screen renderer, then checks
 * pixels and the number of draw calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "particle_fixture.h"
#include "runtime/core/loop.h"
#include "runtime/display/stage.h"
#include "runtime/particles/particle_system.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"

namespace {

TEST(particle_render, particles_draw_as_tinted_quads_of_one_texture_in_one_call) {
    // A fixed seed makes the random speeds, and with them the pixels, the same on every run.
    rt::loop::reset(rt::clock::mode::stepped, 3);
    rt::headless_renderer renderer{100, 100};
    rt::painter painter{renderer};
    auto stage = rt::stage::create(100, 100);
    test_particles::pex_settings s;
    s.max_particles = 40;
    s.lifespan = 2;
    s.speed = 30;
    s.speed_variance = 30;  // spread out, some still at the source
    auto ps = rt::particle_system::from_pex(test_particles::pex(s), test_particles::white());
    ps->set_position(10, 0);
    ps->set_scale(1);
    stage->gpu_root()->add_child(ps);
    ps->start();
    // Half a second at 40 / 2 = 20 births a second gives about ten particles, none old enough to
    // die.
    for (int i = 0; i < 30; ++i) ps->advance_sec(1.0 / 60);
    ASSERT_GT(ps->num_particles(), 5);

    painter.begin_frame(0x000000);
    stage->render_tree(painter);
    painter.end_frame();
    rt::bitmap px = renderer.pixels();
    // The source at x 50 plus the system's own offset of 10 gives 60.
    EXPECT_EQ(0xFF0000FFu, px.pixel(60, 50));  // the newest particle sits on the source, 8 px wide, tinted red
    // Particles move sideways from y 50, so this point 40 px above them keeps the opaque black
    // background.
    EXPECT_EQ(0x000000FFu, px.pixel(60, 10));
    EXPECT_EQ(1, renderer.draw_calls());

    ps->stop_and_clear();
    painter.begin_frame(0x000000);
    stage->render_tree(painter);
    painter.end_frame();
    EXPECT_EQ(0x000000FFu, renderer.pixels().pixel(60, 50));
}

}  // namespace
