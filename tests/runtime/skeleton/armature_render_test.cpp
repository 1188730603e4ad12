#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/loop.h"
#include "runtime/display/stage.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/skeleton/armature.h"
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

}  // namespace
