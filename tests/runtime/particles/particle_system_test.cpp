/*
 * Steps particle systems by hand, one sixtieth of a second at a time, and checks births, deaths,
 * motion and the "complete" event. Systems are built from fixture settings, and births come at
 * max_particles / lifespan a second, which is where most of the expected counts come from. The
 * loop is reset with a fixed seed before each fixture test, so random variances repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "particle_fixture.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/particles/particle_system.h"

namespace {

constexpr double FRAME = 1.0 / 60;

std::shared_ptr<rt::particle_system> make(const test_particles::pex_settings& in_settings = {}) {
    return rt::particle_system::from_pex(test_particles::pex(in_settings), test_particles::white());
}

struct particle_test : ::testing::Test {
    void SetUp() override { rt::loop::reset(rt::clock::mode::stepped, 7); }
};

TEST_F(particle_test, a_burst_completes_once_after_its_last_particle_has_lived) {
    test_particles::pex_settings s;
    s.max_particles = 18;  // 18 a second, each living 1 s: born at 0, 1/18, ... 4/18 s
    auto ps = make(s);
    ASSERT_NE(nullptr, ps);
    std::vector<double> completes;
    double now = 0;
    auto sub = ps->add_listener("complete", [&](rt::event&) { completes.push_back(now); });
    // Births are 1/18 s apart, so 0.25 s has room for five: the fifth comes at 4/18 = 0.222 s and
    // a sixth would be due at 0.278 s.
    ps->start_sec(0.25);
    int most = 0;
    for (int i = 0; i < 180; ++i) {
        now += FRAME;
        ps->advance_sec(FRAME);
        most = std::max(most, ps->num_particles());
        // Summing 1/60 fifteen times may miss 0.25 by a rounding error, so the check starts just
        // after it.
        if (now > 0.25 + 1e-9) {
            EXPECT_FALSE(ps->is_emitting());
        }
    }
    EXPECT_EQ(5, most);
    ASSERT_EQ(1u, completes.size());
    // The last particle is born at 0.222 s and lives 1 s. Its death is noticed on a frame, so the
    // event may come up to one frame after 1.222 s.
    EXPECT_GE(completes[0], 1 + 4 / 18.0);
    EXPECT_LE(completes[0], 1 + 4 / 18.0 + FRAME);
    EXPECT_EQ(0, ps->num_particles());
}

TEST_F(particle_test, max_particles_caps_the_live_count) {
    test_particles::pex_settings s;
    s.max_particles = 5;
    s.lifespan_variance = 0.9;  // long lives pile up, so the cap has work to do
    auto ps = make(s);
    ps->start();
    int most = 0;
    for (int i = 0; i < 600; ++i) {
        ps->advance_sec(FRAME);
        ASSERT_LE(ps->num_particles(), 5);
        most = std::max(most, ps->num_particles());
    }
    EXPECT_EQ(5, most);
}

TEST_F(particle_test, stop_lets_particles_run_out_and_stop_and_clear_ends_at_once_without_complete) {
    auto ps = make();
    int completes = 0;
    auto sub = ps->add_listener("complete", [&](rt::event&) { ++completes; });
    ps->start();
    for (int i = 0; i < 30; ++i) ps->advance_sec(FRAME);
    ps->stop();
    int live = ps->num_particles();
    ps->advance_sec(FRAME);
    EXPECT_FALSE(ps->is_emitting());
    EXPECT_GT(ps->num_particles(), 0);
    // After the stop no births are allowed, so the count can stay or fall but not grow.
    EXPECT_LE(ps->num_particles(), live);
    // With the frame above this makes 71 frames, about 1.18 s, longer than the 1 s that the
    // youngest particle can still live.
    for (int i = 0; i < 70; ++i) ps->advance_sec(FRAME);
    EXPECT_EQ(0, ps->num_particles());
    EXPECT_EQ(1, completes);

    ps->start();
    for (int i = 0; i < 30; ++i) ps->advance_sec(FRAME);
    ps->stop_and_clear();
    EXPECT_EQ(0, ps->num_particles());
    // Long enough for the cleared particles to have run out, so a late "complete" would raise the
    // count to 2.
    for (int i = 0; i < 100; ++i) ps->advance_sec(FRAME);
    EXPECT_EQ(1, completes);
}

TEST_F(particle_test, gravity_pulls_and_a_radial_emitter_circles_its_source) {
    test_particles::pex_settings fall;
    fall.max_particles = 1;
    // One particle in 10 s means no second birth during the 60 frames, so particles()[0] is the
    // first one throughout.
    fall.lifespan = 10;
    fall.speed = 10;  // to the right
    fall.gravity_y = 100;
    auto ps = make(fall);
    ps->start();
    for (int i = 0; i < 60; ++i) ps->advance_sec(FRAME);
    ASSERT_EQ(1, ps->num_particles());
    const auto& p = ps->particles()[0];
    // One second at speed 10 moves it from 50 to 60.
    EXPECT_NEAR(60, p.x, 0.2);
    EXPECT_NEAR(100, p.y, 1);  // 50 + g t² / 2, stepped

    test_particles::pex_settings circle;
    circle.emitter_type = 1;
    circle.max_particles = 1;
    circle.lifespan = 10;
    circle.max_radius = 20;
    // Equal radii keep the distance from the source constant, so the rotation is the one thing
    // that moves the particle.
    circle.min_radius = 20;
    circle.rotate_per_second = 90;
    auto rs = make(circle);
    rs->start();
    for (int i = 0; i < 60; ++i) rs->advance_sec(FRAME);
    const auto& q = rs->particles()[0];
    EXPECT_NEAR(20, std::hypot(q.x - 50, q.y - 50), 1e-6);
    // At 90 degrees a second, 60 frames take it from (30, 50) to (50, 30).
    EXPECT_NEAR(50, q.x, 0.5);  // a quarter turn from the left of the source to above it
    EXPECT_NEAR(30, q.y, 0.5);
}

TEST_F(particle_test, a_seeded_loop_replays_the_same_burst) {
    test_particles::pex_settings s;
    s.speed = 50;
    s.speed_variance = 40;
    s.lifespan_variance = 0.5;
    auto run = [&] {
        // The reset must come before the system is made and started, so that both runs draw the
        // same random numbers.
        rt::loop::reset(rt::clock::mode::stepped, 99);
        auto ps = make(s);
        ps->start();
        for (int i = 0; i < 30; ++i) ps->advance_sec(FRAME);
        std::vector<double> xs;
        for (auto& p : ps->particles()) xs.push_back(p.x);
        return xs;
    };
    auto first = run();
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run());
}

TEST_F(particle_test, runs_on_the_juggler_and_leaves_it_when_disposed_from_its_complete_listener) {
    rt::juggler j;
    auto ps = make();
    j.add(ps);
    // This runs while the juggler is advancing the system, so both have to cope with the removal
    // and disposal in the middle of a step. The test's own pointer keeps the system alive
    // meanwhile.
    auto sub = ps->add_listener("complete", [&](rt::event&) { j.remove(ps.get()); ps->dispose(); });
    ps->start_sec(0.1);
    for (int i = 0; i < 120; ++i) j.advance_sec(FRAME);
    EXPECT_FALSE(j.contains(ps.get()));
    EXPECT_TRUE(ps->is_disposed());
}

TEST(particle_system, needs_a_description_and_a_texture) {
    // Either missing part gives a null pointer, not an exception.
    EXPECT_EQ(nullptr, rt::particle_system::from_pex("<nope/>", test_particles::white()));
    EXPECT_EQ(nullptr, rt::particle_system::from_pex(test_particles::pex(), nullptr));
}

}  // namespace
