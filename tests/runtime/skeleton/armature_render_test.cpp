#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/display/stage.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/skeleton/armature.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "skeleton_fixture.h"

namespace {

TEST(armature_render, parts_draw_in_bone_order_in_one_call_and_follow_display_keys) {
    rt::loop::reset(rt::clock::mode::stepped);
    rt::headless_renderer renderer{100, 100};
    rt::painter painter{renderer};
    auto stage = rt::stage::create(100, 100);
    auto data = test_skel::walker_data();
    auto arm = std::make_shared<rt::armature>(data, *data->armature("walker"), test_skel::atlas());
    arm->set_position(20, 20);
    stage->gpu_root()->add_child(arm);
    auto draw = [&] {
        painter.begin_frame(0x000000);
        stage->render_tree(painter);
        painter.end_frame();
        return renderer.pixels();
    };

    rt::bitmap setup = draw();
    EXPECT_EQ(test_skel::RED, setup.pixel(32, 22));  // root's part, pivot at its top-left
    EXPECT_EQ(test_skel::RED, setup.pixel(50, 50));  // top's part, centred on its bone
    EXPECT_EQ(0x000000FFu, setup.pixel(40, 40));
    EXPECT_EQ(1, renderer.draw_calls());

    arm->play("blink");
    arm->advance_sec(8 / 24.0);
    rt::bitmap blinking = draw();
    EXPECT_EQ(test_skel::GREEN, blinking.pixel(32, 22));  // spark's part lies above root's
    EXPECT_EQ(1, renderer.draw_calls());

    arm->bone("spark")->set_visible(false);
    EXPECT_EQ(test_skel::RED, draw().pixel(32, 22));
}

TEST(armature_render, an_armature_out_of_sight_is_not_posed_and_shows_the_right_pose_in_view) {
    rt::loop::reset(rt::clock::mode::stepped);
    rt::headless_renderer renderer{100, 100};
    rt::painter painter{renderer};
    auto stage = rt::stage::create(100, 100);
    auto data = test_skel::walker_data();
    auto make = [&](double in_x, double in_y) {
        auto arm = std::make_shared<rt::armature>(data, *data->armature("walker"), test_skel::atlas());
        arm->set_position(in_x, in_y);
        arm->play("walk");
        return arm;
    };
    auto seen = make(20, 20);
    auto below = make(20, 20 + 400);  // far below the screen, as a decoration of a map further up
    auto hidden = make(20, 20);
    auto off_stage = make(20, 20);
    hidden->set_visible(false);
    for (auto& a : {seen, below, hidden}) stage->gpu_root()->add_child(a);
    // A copy of the drawn picture's bytes.
    auto draw = [&] {
        painter.begin_frame(0x000000);
        stage->render_tree(painter);
        painter.end_frame();
        rt::bitmap b = renderer.pixels();
        return std::vector<std::uint8_t>(b.data(), b.data() + b.byte_size());
    };
    // The root bone's part as last posed (its bone starts at x 10).
    auto part_x = [](const rt::armature& in_arm) { return in_arm.child_at(0)->x(); };

    for (int i = 0; i < 9; ++i) {
        rt::skeleton_clock::main().advance_sec(1 / 24.0);
        draw();
    }
    EXPECT_NEAR(19, part_x(*seen), 1e-9);  // nine of the walk's 24 frames: +9
    for (auto* a : {below.get(), hidden.get(), off_stage.get()}) {
        EXPECT_DOUBLE_EQ(10, part_x(*a));  // never posed since the play
        EXPECT_NEAR(9 / 24.0, a->animation_time(), 1e-12);
    }

    // Scrolled into view in the place of the one that was seen all along:
    // the same picture.
    const std::vector<std::uint8_t> expected = draw();
    seen->remove_from_parent();
    below->set_y(20);
    EXPECT_EQ(expected, draw());
    EXPECT_NEAR(19, part_x(*below), 1e-9);
    // Asking for a bone poses it too.
    EXPECT_NEAR(19, off_stage->bone("root")->x(), 1e-9);
}

}  // namespace
