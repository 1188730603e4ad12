#include <gtest/gtest.h>

#include <memory>

#include "runtime/anim/bezier_path.h"

namespace {

struct sprite {
    double x = 0, y = 0, rotation = 0;
};

rt::bezier_setters setters_of(const std::shared_ptr<sprite>& in_sprite, bool in_turning) {
    sprite* raw = in_sprite.get();
    rt::bezier_setters s{[raw](double v) { raw->x = v; }, [raw](double v) { raw->y = v; }, nullptr};
    if (in_turning) s.rotation = [raw](double v) { raw->rotation = v; };
    return s;
}

TEST(bezier_path, a_curve_through_a_point_passes_it_halfway) {
    const auto path = rt::bezier_path::through({0, 600}, {300, 200}, {0, 0});
    EXPECT_DOUBLE_EQ(300 * 2 - 0, path.control().x);
    EXPECT_DOUBLE_EQ(200 * 2 - 300, path.control().y);

    // Halfway through a linear tween the sprite is on the point; at the end
    // it is exactly on the end, and it never turned.
    auto heart = std::make_shared<sprite>();
    rt::tween t(heart, 0.8);
    path.animate_on(t, setters_of(heart, false));
    t.advance_sec(0.4);
    EXPECT_DOUBLE_EQ(300, heart->x);
    EXPECT_DOUBLE_EQ(200, heart->y);
    t.advance_sec(0.4);
    EXPECT_EQ(0, heart->x);
    EXPECT_EQ(0, heart->y);
    EXPECT_EQ(0, heart->rotation);
}

TEST(bezier_path, turning_follows_the_tangent_at_both_ends) {
    // Leaves along start→control (straight up the screen, −y), arrives along
    // control→end (+x).
    const rt::bezier_path path({0, 0}, {0, -100}, {100, -100});
    auto tile = std::make_shared<sprite>();
    rt::tween t(tile, 1.0);
    path.animate_on(t, setters_of(tile, true));
    t.advance_sec(1e-9);
    EXPECT_NEAR(-90, tile->rotation, 1e-6);
    t.advance_sec(1.0);
    EXPECT_DOUBLE_EQ(0, tile->rotation);
    EXPECT_EQ(100, tile->x);
    EXPECT_EQ(-100, tile->y);

    // A control point on the start stands still there: the chord is used.
    const rt::bezier_path still({0, 0}, {0, 0}, {100, 100});
    EXPECT_DOUBLE_EQ(45, still.tangent_degrees(0));
}

TEST(bezier_path, restart_goes_on_along_the_curve) {
    const rt::bezier_path path({0, 0}, {50, 0}, {100, 0});  // a straight, evenly paced line
    auto tile = std::make_shared<sprite>();
    rt::tween t(tile, 1.0);
    path.animate_on(t, setters_of(tile, false));
    t.advance_sec(0.5);
    t.restart_remaining();
    t.advance_sec(0.25);
    EXPECT_DOUBLE_EQ(75, tile->x);
}

}  // namespace
