/*
 * Builds decorations through util::init_deco from a small test skeleton and follows them from the
 * pending load to clearing. The first fixture hangs them on a bare container, lets the load finish
 * with settle() and moves the animation by advancing frames by hand. The touch fixture puts the
 * container on a headless app's stage instead, so that taps travel through the display tree.
 * Skeleton clock and button springs are shared singletons, so counts read from them take in
 * whatever is still registered there.
 */
#include "ui/gpu/decoration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/skeleton/skeleton_clock.h"
#include "support/app/stepped_app.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/skeleton/skeleton_files.h"
#include "ui/util/skeleton/util.h"

namespace {

using ui::gpu::decoration;
using ui::util::skeleton::util;
using ui_test::skeleton_files;

struct decoration_test : ::testing::Test {
    skeleton_files files;
    std::shared_ptr<rt::container> parent = std::make_shared<rt::container>();

    // Returns without settling, so on a file's first use the skeleton is still on its way and a
    // test can act before it arrives.
    std::shared_ptr<decoration> make(bool in_touch = false, util::loaded_fn in_callback = {}) {
        return util::init_deco(parent, skeleton_files::FILENAME, skeleton_files::ARMATURE, 100, 200, in_touch, 1, 1,
                               "", "", std::move(in_callback));
    }
    std::shared_ptr<decoration> make_loaded(bool in_touch = false) {
        auto deco = make(in_touch);
        kolu_test::resource_dirs::settle();
        return deco;
    }
};

TEST_F(decoration_test, once_loaded_it_holds_the_clip_plays_the_first_animation_and_reports_completions) {
    std::vector<std::string> heard;
    auto deco = make(false, [&](rt::event&) { heard.push_back("loaded"); });
    rt::subscription done =
        deco->add_listener(decoration::EVENT_ANI_COMPLETE, [&](rt::event&) { heard.push_back("complete"); });
    EXPECT_EQ(deco->parent(), parent.get());
    // The decoration joins its parent at once, but its clip is added when the skeleton has loaded.
    EXPECT_EQ(deco->num_children(), 0);
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    ASSERT_EQ(deco->num_children(), 1);
    EXPECT_EQ(deco->child_at(0), deco->armature_set()->armatureClip());
    EXPECT_EQ(deco->ani_name(), "walk");
    // Twenty-four frames play the walk through once, which gives exactly one completion.
    skeleton_files::advance_frames(24);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "complete"}));
}

TEST_F(decoration_test, for_a_file_loaded_before_the_callback_runs_before_the_decoration_is_placed) {
    // The result is dropped on purpose: the call is there to have the file loaded already, so that
    // the next make() calls back before it returns.
    make_loaded();
    struct seen {
        bool called = false;
        bool had_parent = true;
        double x = -1;
    } at_callback;
    std::weak_ptr<decoration> weak;
    auto deco = make(false, [&](rt::event& in_event) {
        auto* self = static_cast<decoration*>(in_event.current_target);
        // Records the state during the callback. There is no parent yet and x is 0; the place at
        // 100 comes after, so a callback cannot rely on either.
        at_callback = {true, self->parent() != nullptr, self->x()};
    });
    EXPECT_TRUE(at_callback.called);
    EXPECT_FALSE(at_callback.had_parent);
    EXPECT_EQ(at_callback.x, 0);
    EXPECT_EQ(deco->x(), 100);
    EXPECT_EQ(deco->parent(), parent.get());
}

TEST_F(decoration_test, a_decoration_cleared_or_dropped_before_its_skeleton_arrives_does_nothing) {
    int loaded = 0;
    auto cleared = make(false, [&](rt::event&) { ++loaded; });
    // clear_deco() hands back null for the caller to store. The pointer is kept here instead, to
    // look at the cleared object later.
    EXPECT_EQ(util::clear_deco(cleared), nullptr);
    EXPECT_EQ(parent->num_children(), 0);
    auto dropped = make(false, [&](rt::event&) { ++loaded; });
    util::clear_deco(dropped);
    // Lets go of the last reference held here while the load is still pending; settling must then
    // not reach the callback.
    dropped.reset();
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(cleared->num_children(), 0);
    EXPECT_EQ(cleared->ani_name(), "");
    EXPECT_TRUE(cleared->clear()) << "a second clear does nothing";
    EXPECT_FALSE(cleared->start_ani("walk"));
    EXPECT_FALSE(cleared->set_fps(24));
}

TEST_F(decoration_test, hide_stops_off_the_clock_and_show_restarts_the_first_animation) {
    auto deco = make_loaded();
    // Moves the animation off its start, so that a time of 0 after showing proves a restart.
    skeleton_files::advance_frames(6);
    EXPECT_TRUE(deco->hide());
    EXPECT_FALSE(deco->visible());
    // No armature is left on the clock, so a hidden decoration costs no animation steps.
    EXPECT_EQ(rt::skeleton_clock::main().size(), 0u);
    // Goes the same way as show(): visible, back on the clock and at the start of the first
    // animation.
    EXPECT_TRUE(deco->set_visible(true));
    EXPECT_TRUE(deco->visible());
    EXPECT_EQ(deco->ani_name(), "walk");
    EXPECT_NEAR(deco->armature_set()->armature()->animation_time(), 0, 1e-9);
    skeleton_files::advance_frames(3);
    deco->show("walk");
    // Three frames at 24 a second is 0.125; a restart would have put the time back to 0.
    EXPECT_NEAR(deco->armature_set()->armature()->animation_time(), 3 / 24.0, 1e-9)
        << "showing the current animation changes nothing";
}

TEST_F(decoration_test, bone_textures_and_visibility) {
    auto deco = make_loaded();
    rt::armature_bone* top = deco->armature_set()->armature()->bone("top");
    ASSERT_NE(top, nullptr);
    const auto old_part = top->display();

    EXPECT_TRUE(deco->set_texture("top", ""));
    EXPECT_FALSE(top->visible());
    EXPECT_FALSE(deco->set_texture("top", "blue")) << "a part the atlas lacks";
    // Even the failed call makes the bone visible again, with the picture it had before.
    EXPECT_TRUE(top->visible());
    EXPECT_EQ(top->display(), old_part);
    EXPECT_TRUE(deco->set_texture("top", "green"));
    EXPECT_NE(top->display(), old_part);
    // The skeleton has no bone of this name, so nothing is changed and the call reports false.
    EXPECT_FALSE(deco->set_texture("tail", "green"));

    EXPECT_TRUE(deco->set_visible_bone("top", false));
    EXPECT_FALSE(top->visible());
    EXPECT_FALSE(deco->set_visible_bone("tail", true));
}

TEST_F(decoration_test, the_initial_bone_texture_is_applied_once_loaded) {
    // The bone and its picture are handed over before the skeleton exists, so they have to be kept
    // until it loads.
    auto deco = util::init_deco(parent, skeleton_files::FILENAME, skeleton_files::ARMATURE, 0, 0, false, 1, 1, "top",
                                "green");
    kolu_test::resource_dirs::settle();
    rt::armature_bone* top = deco->armature_set()->armature()->bone("top");
    ASSERT_NE(top->display(), nullptr);
    EXPECT_NEAR(top->display()->width(), 4, 1e-9);
    EXPECT_EQ(top->display()->get_texture()->region().x, 4) << "parts/green is the sheet's right half";
}

TEST_F(decoration_test, a_file_name_leaving_the_image_root_reads_as_missing) {
    int loaded = 0;
    auto deco = util::init_deco(parent, "../../walker", skeleton_files::ARMATURE, 0, 0, false, 1, 1, "", "",
                                [&](rt::event&) { ++loaded; });
    // Settling first makes the missing callback and child final, not just pending.
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(deco->num_children(), 0);
}

// Touch tests run on the headless app so real pointer input hits the tree.
struct decoration_touch_test : ::testing::Test {
    skeleton_files files;
    kolu_test::stepped_app app;
    std::shared_ptr<rt::container> parent = std::make_shared<rt::container>();

    // Taps are resolved through the stage, so the container has to hang below its root to be hit.
    decoration_touch_test() { app.stage().gpu_root()->add_child(parent); }
    std::shared_ptr<decoration> make(bool in_touch, double in_scale = 1) {
        auto deco = util::init_deco(parent, skeleton_files::FILENAME, skeleton_files::ARMATURE, 0, 0, in_touch,
                                    in_scale, in_scale);
        kolu_test::resource_dirs::settle();
        return deco;
    }
    // The test skeleton's part "top" covers 28..32 on both axes.
    void touch_part() { app.tap(30, 30); }
};

TEST_F(decoration_touch_test, a_touch_bounces_only_a_visible_touch_decoration_resting_at_scale_one) {
    auto& springs = ui::tween::tween_button_manager::getInstance();
    auto plain = make(false);
    EXPECT_FALSE(plain->touchable());
    touch_part();
    EXPECT_EQ(springs.size(), 0u);
    // Cleared so that it no longer lies at the same spot as the next decoration.
    plain = util::clear_deco(plain);

    auto bouncing = make(true);
    bouncing->hide();
    // Calls the base class directly, past the decoration's own set_visible(), which would put the
    // listener back. The part can be seen and hit, yet no spring starts.
    bouncing->rt::display_object::set_visible(true);
    touch_part();
    EXPECT_EQ(springs.size(), 0u) << "hide() took the touch listener off";
    bouncing->show();
    touch_part();
    EXPECT_EQ(springs.size(), 1u);
    // The spring is taken out by hand so that the last check starts again from zero.
    springs.remove(bouncing.get());

    bouncing->hide();
    bouncing->rt::display_object::set_visible(true);
    bouncing = util::clear_deco(bouncing);
    // At half scale the part covers 14 to 16 instead of 28 to 32, hence the tap at 15.
    auto scaled = make(true, 0.5);
    int touches = 0;
    rt::subscription counting = scaled->add_listener(rt::display_events::TOUCH, [&](rt::event&) { ++touches; });
    app.tap(15, 15);
    // Proves that the tap did arrive, so the missing spring comes from the scale and not from a
    // miss.
    EXPECT_GT(touches, 0);
    EXPECT_EQ(springs.size(), 0u) << "the spring takes only scale 1";
}

}  // namespace
