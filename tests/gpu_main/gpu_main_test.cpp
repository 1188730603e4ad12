/*
 * Starts the game on a stepped phone and checks what a frame does to the layers, the reported
 * frame time, the skeletons and the press springs. The constructor adds the game's root and steps
 * 100 ms, so every test begins with that start-up done. Tests then move time through the phone,
 * the stage or the loop's clock, and read the outcome from the shared game manager, the layers or
 * the dancer.
 */
#include "gpu_main.h"

#include <gtest/gtest.h>

#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "main.h"
#include "runtime/core/loop.h"
#include "runtime/skeleton/armature.h"
#include "runtime/skeleton/skeleton_data.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "logic/Session.h"
#include "ui/popups/common/common_popup.h"
#include "ui/tween/tween_button_manager.h"

namespace {

// The game started on a headless phone, with one looping skeleton
// animation on the skeleton clock.
struct gpu_main_test : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the directories and settings
    // are in place before the phone and outlive it.
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;
    kolu_test::stepped_app phone;
    std::shared_ptr<rt::armature> dancer;
    logic::game::game_manager& manager = logic::game::game_manager::getInstance();

    gpu_main_test() {
        phone.stage().classic_root()->add_child(main::create());
        phone.step_ms(100);
        auto data = rt::skeleton_data::parse(R"({"name":"d","armatures":[{"name":"d","bones":[{"name":"b"}],
            "animations":[{"name":"dance","loop":true,"duration":2400}]}]})");
        dancer = std::make_shared<rt::armature>(data, *data->armature("d"), nullptr);
        dancer->play("dance");
    }
    // Moves the loop's clock without running a frame; the gap shows up in the next phone.frame().
    static void pass_ms(double in_ms) { rt::loop::current().time().advance(in_ms); }
};

TEST_F(gpu_main_test, the_game_starts_once_the_fonts_are_in_and_the_root_carries_the_gpu_layers) {
    std::shared_ptr<rt::container> root = manager.gpu_root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), phone.stage().gpu_root().get());
    EXPECT_EQ(common_lib::layer::gpu::layer_manager::getInstance()->parent(), root.get());
    EXPECT_NE(manager.asset_manager(), nullptr) << "the first start-up step ran";
}

TEST_F(gpu_main_test, a_long_gap_gives_one_nominal_frame_while_the_skeletons_move_by_the_time_that_passed) {
    phone.frame();
    const double before = dancer->animation_time();
    pass_ms(2000);
    phone.frame();
    EXPECT_DOUBLE_EQ(manager.elapsed_time(), logic::enums::A_FRAME_SEC);
    // The skeleton gets the whole gap: 2000 ms plus the frame's own 1/60 s, about 2.0167 s, while
    // the manager above reports one nominal frame.
    EXPECT_NEAR(dancer->animation_time() - before, 2.0 + 1.0 / 60, 1e-6);
}

TEST_F(gpu_main_test, a_frame_within_the_same_millisecond_moves_no_skeleton) {
    phone.frame();
    const double before = dancer->animation_time();
    // A frame of zero seconds must report 0, not the nominal frame length.
    phone.stage().advance_frame_sec(0);
    EXPECT_EQ(manager.elapsed_time(), 0);
    EXPECT_EQ(dancer->animation_time(), before);

    phone.frame();
    EXPECT_GT(dancer->animation_time(), before) << "the next frame moves it again";
}

TEST_F(gpu_main_test, each_frame_steps_the_press_springs_except_a_frame_without_time) {
    auto pressed = std::make_shared<rt::container>();
    manager.gpu_root()->add_child(pressed);
    phone.frame();
    ASSERT_TRUE(ui::tween::tween_button_manager::getInstance().add(pressed));
    phone.stage().advance_frame_sec(0);
    // The spring starts at 0.8, and a frame without time leaves it exactly there.
    EXPECT_DOUBLE_EQ(0.8, pressed->scale_x());
    phone.frame();
    EXPECT_GT(pressed->scale_x(), 0.8);
    EXPECT_LT(pressed->scale_x(), 1.2);
}

TEST_F(gpu_main_test, once_started_the_session_error_opens_the_message_popup) {
    logic::Session::getInstance().show_error_popup("broken", [] {});
    // No frame runs after the call, so the popup must already be on its layer.
    auto holder = common_lib::layer::gpu::layer_manager::getInstance()->get_layer(common_lib::layer::layer_enum::LAYER_COMMON_POPUP);
    ASSERT_EQ(1, holder->num_children());
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::popups::common::common_popup>(holder->child_at(0)));
}

}  // namespace
