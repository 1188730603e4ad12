/*
 * Poses a small sample skeleton at known times and checks the bones, the display parts and the
 * events that result. Each test first resets the loop to stepped mode, so time moves only by the
 * amounts the test passes in. Time is fed in two ways: advance_sec on the armature moves that one
 * alone, while advance_sec on the shared skeleton clock moves whatever play has put there.
 * Expected values come from the sample's walk: over 24 frames, one second, the root bone goes from
 * x 10 to 34, turns 90 degrees and grows to scale (3, 2).
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/loop.h"
#include "runtime/skeleton/armature.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "skeleton_fixture.h"

namespace {

// A fresh armature with its data and its root bone at hand. The members stay in this order because
// each initialiser uses the one before it, and root refers to a bone reached through arm, so it
// must not be used once arm is gone.
struct walker {
    std::shared_ptr<const rt::skeleton_data> data = test_skel::walker_data();
    std::shared_ptr<rt::armature> arm =
        std::make_shared<rt::armature>(data, *data->armature("walker"), test_skel::atlas());
    rt::armature_bone& root = *arm->bone("root");
};

TEST(armature, bones_follow_the_keys_linearly_at_known_times) {
    rt::loop::reset(rt::clock::mode::stepped);
    walker w;
    ASSERT_NE(nullptr, w.data);
    w.arm->play("walk");
    struct at {
        double seconds, x, rotation, scale_x, scale_y;
    };
    // Steps add up: 0, 0.25, 0.5, 1.0 (the end), then held at the end.
    for (auto [dt, x, rot, sx, sy] : {at{0, 10, 0, 1, 1}, at{0.25, 16, 22.5, 1.5, 1.25}, at{0.25, 22, 45, 2, 1.5},
                                      at{0.5, 34, 90, 3, 2}, at{0.5, 34, 90, 3, 2}}) {
        // A quarter second is 6 of the 24 frames: x = 10 + 24 * 0.25 = 16, rotation 90 * 0.25 =
        // 22.5, scale 1 + 2 * 0.25 = 1.5 by 1 + 1 * 0.25 = 1.25. The last step runs past the end
        // and must leave the final key's values, not extrapolate.
        w.arm->advance_sec(dt);
        EXPECT_DOUBLE_EQ(x, w.root.x()) << w.arm->animation_time();
        EXPECT_DOUBLE_EQ(rot, w.root.rotation());
        EXPECT_DOUBLE_EQ(sx, w.root.scale_x());
        EXPECT_DOUBLE_EQ(sy, w.root.scale_y());
    }
}

TEST(armature, a_child_bone_and_the_parts_move_inside_their_parent) {
    rt::loop::reset(rt::clock::mode::stepped);
    walker w;
    w.arm->play("walk");
    w.arm->advance_sec(0.5);  // root at (22, 0), 45 degrees, scale (2, 1.5)
    rt::point arm_origin = w.arm->bone("arm")->global_transform().apply(0, 0);
    // The arm bone sits at (5, 0) inside root: root's x scale of 2 makes that 10, and the turn of
    // 45 degrees splits it evenly over both axes, giving about (29.07, 7.07).
    EXPECT_NEAR(22 + 10 * std::sqrt(0.5), arm_origin.x, 1e-9);
    EXPECT_NEAR(10 * std::sqrt(0.5), arm_origin.y, 1e-9);
    auto& part = *w.root.display();
    EXPECT_DOUBLE_EQ(22, part.x());
    EXPECT_NEAR(45, part.rotation(), 1e-9);
    EXPECT_NEAR(2, part.scale_x(), 1e-9);
    EXPECT_NEAR(1.5, part.scale_y(), 1e-9);
}

TEST(armature, time_scale_speeds_up_and_slows_down_the_authored_24_fps) {
    rt::loop::reset(rt::clock::mode::stepped);
    walker w;
    w.arm->set_fps(48);
    EXPECT_DOUBLE_EQ(2, w.arm->time_scale());
    w.arm->play("walk");
    w.arm->advance_sec(0.25);
    // At 48 fps, twice the authored 24, a quarter second counts as half a second of the walk: 10 +
    // 24 * 0.5 = 22. At 12 fps below, half a second counts as a quarter, hence 16.
    EXPECT_DOUBLE_EQ(22, w.root.x());
    w.arm->set_fps(12);
    w.arm->play("walk");
    w.arm->advance_sec(0.5);
    EXPECT_DOUBLE_EQ(16, w.root.x());
    w.arm->set_time_scale(-1);
    // A negative scale is held at 0, which freezes the pose instead of playing backwards.
    EXPECT_EQ(0, w.arm->time_scale());
    w.arm->advance_sec(10);
    EXPECT_DOUBLE_EQ(16, w.root.x());
}

TEST(armature, play_once_completes_exactly_once_per_play_and_a_loop_never_does) {
    rt::loop::reset(rt::clock::mode::stepped);
    walker w;
    auto& clock = rt::skeleton_clock::main();
    int completes = 0;
    auto sub = w.arm->add_listener("complete", [&](rt::event&) { ++completes; });

    w.arm->play("walk");
    EXPECT_TRUE(clock.contains(w.arm.get()));
    // Two seconds in all, twice the length of the walk, so the steps after the end would show a
    // second completion. Finishing also takes the armature off the clock, though the animation's
    // name stays current.
    for (int i = 0; i < 20; ++i) clock.advance_sec(0.1);
    EXPECT_EQ(1, completes);
    EXPECT_FALSE(w.arm->is_playing());
    EXPECT_FALSE(clock.contains(w.arm.get()));
    EXPECT_EQ("walk", w.arm->current_animation());

    w.arm->play("walk");
    // One step far past the end still completes a single time.
    clock.advance_sec(5);
    EXPECT_EQ(2, completes);

    w.arm->play("idle");
    for (int i = 0; i < 26; ++i) clock.advance_sec(0.1);
    EXPECT_EQ(2, completes);
    EXPECT_TRUE(w.arm->is_playing());
    EXPECT_NEAR(0.1, w.arm->animation_time(), 1e-9);  // 2.6 s wrapped over 0.5 s

    // An unknown name is ignored: idle stays current.
    w.arm->play("no such animation");
    EXPECT_EQ("idle", w.arm->current_animation());
    w.arm->stop();
    EXPECT_FALSE(clock.contains(w.arm.get()));
}

TEST(armature, a_complete_listener_may_play_again_or_drop_the_armature) {
    rt::loop::reset(rt::clock::mode::stepped);
    auto w = std::make_unique<walker>();
    auto& clock = rt::skeleton_clock::main();
    int completes = 0;
    // The listener runs inside the clock's own advance. The first completion puts the armature
    // back into play, the second destroys the walker that owns it, so neither the clock nor the
    // armature may rely on the armature still being there after the event.
    auto sub = w->arm->add_listener("complete", [&](rt::event&) {
        if (++completes == 1) w->arm->play("walk");
        else w.reset();
    });
    w->arm->play("walk");
    clock.advance_sec(1);
    EXPECT_TRUE(w->arm->is_playing());
    clock.advance_sec(1);
    EXPECT_EQ(2, completes);
    EXPECT_EQ(nullptr, w);
    EXPECT_EQ(0u, clock.size());
}

// Stopping one armature takes off that one alone, whether the others are
// playing or already destroyed, and the clock goes on advancing the rest.
TEST(armature, stopping_one_of_several_leaves_the_others_on_the_clock) {
    rt::loop::reset(rt::clock::mode::stepped);
    auto& clock = rt::skeleton_clock::main();
    walker first, second;
    auto dropped = std::make_unique<walker>();
    for (walker* each : {&first, &second, dropped.get()}) each->arm->play("idle");
    // Kept only to be compared with what the clock holds; it is not dereferenced after the reset.
    // The destroyed armature must have left the clock by itself, which leaves two of the three.
    const rt::armature* dropped_address = dropped->arm.get();
    dropped.reset();
    EXPECT_EQ(2u, clock.size());
    EXPECT_FALSE(clock.contains(dropped_address));

    first.arm->stop();
    EXPECT_FALSE(clock.contains(first.arm.get()));
    EXPECT_TRUE(clock.contains(second.arm.get()));
    clock.advance_sec(0.1);
    // It was stopped before any advance, so its time is still 0.
    EXPECT_NEAR(0, first.arm->animation_time(), 1e-9);
    EXPECT_NEAR(0.1, second.arm->animation_time(), 1e-9);
    EXPECT_EQ(1u, clock.size());

    first.arm->play("idle");
    first.arm->play("idle");  // already on the clock: advanced once a turn, not twice
    clock.advance_sec(0.1);
    EXPECT_NEAR(0.1, first.arm->animation_time(), 1e-9);
    EXPECT_EQ(2u, clock.size());
}

TEST(armature, display_keys_show_and_hide_a_part_in_drawing_order) {
    rt::loop::reset(rt::clock::mode::stepped);
    walker w;
    auto& spark = *w.arm->bone("spark");
    EXPECT_EQ(nullptr, spark.display());
    // Only bones that show something add a child: here root and top, while spark has no part in
    // the setup pose.
    EXPECT_EQ(2, w.arm->num_children());
    w.arm->play("blink");
    w.arm->advance_sec(8 / 24.0);
    ASSERT_NE(nullptr, spark.display());
    EXPECT_EQ(1, w.arm->child_index(spark.display().get()));  // between root's and top's parts
    EXPECT_EQ(4, spark.display()->get_texture()->width());
    EXPECT_DOUBLE_EQ(2, spark.display()->pivot_x());          // centred by default
    w.arm->advance_sec(12 / 24.0);
    EXPECT_EQ(nullptr, spark.display());
    w.arm->play("blink");                                     // back to the setup display
    EXPECT_EQ(nullptr, spark.display());
}

TEST(armature, a_replaced_display_disposes_the_old_part_and_ignores_display_keys) {
    rt::loop::reset(rt::clock::mode::stepped);
    walker w;
    // Holding the old part keeps the object alive, so that its disposal can be seen after the bone
    // has let go of it.
    auto old = w.arm->bone("top")->display();
    auto green = std::make_shared<rt::image>(test_skel::atlas()->get_texture("parts/green"));
    w.arm->set_bone_display("top", green);
    EXPECT_TRUE(old->is_disposed());
    EXPECT_EQ(green, w.arm->bone("top")->display());
    // The new part takes the old one's place in the drawing order, which is index 1 as long as
    // spark shows nothing, and is put at the bone's position, x 30.
    EXPECT_EQ(1, w.arm->child_index(green.get()));
    EXPECT_DOUBLE_EQ(30, green->x());

    // Setting a display by hand, even to none, takes the bone away from the display keys: blink
    // would otherwise show a part on spark at frame 8.
    w.arm->set_bone_display("spark", nullptr);
    w.arm->play("blink");
    w.arm->advance_sec(8 / 24.0);
    EXPECT_EQ(nullptr, w.arm->bone("spark")->display());

    w.arm->set_bone_display("top", nullptr);
    EXPECT_TRUE(green->is_disposed());
    EXPECT_EQ(1, w.arm->num_children());
}

TEST(armature, touches_hit_the_armature_over_visible_parts_only) {
    rt::loop::reset(rt::clock::mode::stepped);
    walker w;
    EXPECT_EQ(w.arm.get(), w.arm->hit_test({11, 1}));   // root's part: (10, 0) to (14, 4)
    EXPECT_EQ(w.arm.get(), w.arm->hit_test({29, 29}));  // top's part, centred on (30, 30)
    // Inside the armature's bounds but between the two parts, so a test against the bounds alone
    // would wrongly hit.
    EXPECT_EQ(nullptr, w.arm->hit_test({20, 20}));
    w.root.set_visible(false);
    EXPECT_FALSE(w.root.display()->visible());
    EXPECT_EQ(nullptr, w.arm->hit_test({11, 1}));
    // Shown again first, so that the miss below can come only from the armature not being
    // touchable.
    w.root.set_visible(true);
    w.arm->set_touchable(false);
    EXPECT_EQ(nullptr, w.arm->hit_test({11, 1}));
}

TEST(armature, bounds_are_the_parts_bounds_and_empty_without_parts) {
    rt::loop::reset(rt::clock::mode::stepped);
    walker w;
    rt::rect b = w.arm->local_bounds();
    EXPECT_DOUBLE_EQ(10, b.x);
    EXPECT_DOUBLE_EQ(0, b.y);
    EXPECT_DOUBLE_EQ(22, b.width);   // to 32, the right of top's part
    EXPECT_DOUBLE_EQ(32, b.height);

    // A bone without a display gives no part, and with no parts the size is 0 rather than
    // something taken from the bone's position.
    auto bare = rt::skeleton_data::parse(R"({"name":"bare","armatures":[{"name":"bare","bones":[{"name":"b"}]}]})");
    auto empty = std::make_shared<rt::armature>(bare, *bare->armature("bare"), test_skel::atlas());
    EXPECT_EQ(0, empty->width());
    EXPECT_EQ(0, empty->height());
}

}  // namespace
