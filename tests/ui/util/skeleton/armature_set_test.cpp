/*
 * Follows an armature set from loading a skeleton pack through playing its animations to clearing
 * it. Listeners write short names into a shared list, and the tests compare that list to prove
 * which events came and in what order. Time moves only when a test advances the skeleton clock, so
 * animation positions can be worked out exactly. Loading a fresh pack finishes later, so a test
 * has to settle the pending work before it can expect an armature.
 */
#include "ui/util/skeleton/armature_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/skeleton/skeleton_clock.h"
#include "ui/util/skeleton/skeleton_files.h"
#include "ui/util/skeleton/util.h"

namespace {

using ui::util::skeleton::armature_set;
using ui_test::skeleton_files;

struct armature_set_test : ::testing::Test {
    skeleton_files files;
    std::vector<std::string> heard;  // event names, with the clip's presence for "event_loaded"

    // Collects the subscriptions in the caller's vector, so one vector can serve several sets. All
    // sets write to the same heard list, which the tests clear when they need to tell loads apart.
    void listen(armature_set& in_set, std::vector<rt::subscription>& out_listeners) {
        out_listeners.push_back(in_set.add_listener(armature_set::EVENT_LOADED, [this](rt::event& in_event) {
            heard.push_back(in_event.data[armature_set::KEY_CLIP].as_object<rt::container>() ? "loaded:clip"
                                                                                              : "loaded:none");
        }));
        out_listeners.push_back(in_set.add_listener(armature_set::EVENT_ANI_COMPLETE,
                                                    [this](rt::event&) { heard.push_back("complete"); }));
    }
    // Loads the walker and waits until the armature is there. Tests that check events clear the
    // list afterwards if they listened before the load.
    void load(armature_set& in_set) {
        ASSERT_TRUE(in_set.init_using_loader(files.url(), skeleton_files::ARMATURE));
        kolu_test::resource_dirs::settle();
    }
};

TEST_F(armature_set_test, a_fresh_file_loads_in_a_later_turn_and_a_loaded_one_inside_the_call) {
    auto first = std::make_shared<armature_set>();
    std::vector<rt::subscription> listeners;
    listen(*first, listeners);
    // The listener is attached before the load starts. That order matters for the second set
    // below, whose event fires inside the call and would be missed by a listener added after it.
    first->init_using_loader(files.url(), skeleton_files::ARMATURE);
    EXPECT_TRUE(heard.empty());
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(heard, std::vector<std::string>{"loaded:clip"});
    ASSERT_NE(first->armature(), nullptr);
    EXPECT_FALSE(first->is_playing()) << "built stopped";
    EXPECT_EQ(first->armatureClip(), first->armature());

    heard.clear();
    auto second = std::make_shared<armature_set>();
    listen(*second, listeners);
    second->init_using_loader(files.url(), skeleton_files::ARMATURE);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded:clip"}) << "answered before init_using_loader returned";
    EXPECT_NE(second->armature(), first->armature()) << "every set builds its own armature";
}

TEST_F(armature_set_test, start_plays_by_name_and_refuses_the_current_a_completed_or_an_unknown_name) {
    armature_set set;
    std::vector<rt::subscription> listeners;
    listen(set, listeners);
    // Before a load there is no armature to act on, so start, stop and set_fps all answer false.
    EXPECT_FALSE(set.start()) << "nothing to play before load";
    EXPECT_FALSE(set.stop());
    EXPECT_FALSE(set.set_fps(72));
    load(set);
    heard.clear();

    EXPECT_TRUE(set.start());
    EXPECT_EQ(set.ani_name(), "walk") << "\"\" is the first animation";
    EXPECT_TRUE(rt::skeleton_clock::main().contains(set.armature().get()));
    // 6 frames at 24 per second put the animation at 0.25 seconds. The refused starts that follow
    // must not rewind it, which the time check then proves.
    skeleton_files::advance_frames(6);
    EXPECT_FALSE(set.start("")) << "the first animation already plays";
    EXPECT_FALSE(set.start("run")) << "an unknown name";
    EXPECT_EQ(set.ani_name(), "walk");
    EXPECT_NEAR(set.armature()->animation_time(), 6 / 24.0, 1e-9) << "and it went on from where it was";

    // 6 + 18 = 24 frames, the full length of walk, so it completes exactly here. The set then
    // leaves the clock by itself.
    skeleton_files::advance_frames(18);
    EXPECT_EQ(heard, std::vector<std::string>{"complete"});
    EXPECT_FALSE(set.is_playing());
    EXPECT_FALSE(rt::skeleton_clock::main().contains(set.armature().get()));
    EXPECT_FALSE(set.start("walk")) << "a completed animation keeps its name until stop";
    // stop drops the kept name, and that is what lets the same animation start again. A caller
    // that wants to replay a finished animation has to call it first.
    EXPECT_TRUE(set.stop());
    EXPECT_EQ(set.ani_name(), "");
    EXPECT_TRUE(set.start("walk"));
    EXPECT_NEAR(set.armature()->animation_time(), 0, 1e-9) << "from its start";

    EXPECT_TRUE(set.start("idle")) << "another animation replaces it";
    // The one entry in the list is still the one from walk, after 48 more frames of idle.
    skeleton_files::advance_frames(48);
    EXPECT_EQ(heard, std::vector<std::string>{"complete"}) << "a looping animation never completes";
}

TEST_F(armature_set_test, set_fps_scales_the_authored_speed) {
    armature_set set;
    load(set);
    set.start("walk");
    // 72 is three times the authored 24 frames per second, so 2 frames on the clock advance the
    // animation by 6, or 0.25 seconds.
    EXPECT_TRUE(set.set_fps(72));
    skeleton_files::advance_frames(2);
    EXPECT_NEAR(set.armature()->animation_time(), 6 / 24.0, 1e-9);
}

TEST_F(armature_set_test, clear_takes_the_clip_off_and_a_cleared_set_is_empty_for_good) {
    armature_set set;
    load(set);
    auto parent = std::make_shared<rt::container>();
    // The clip is given a parent and the animation is started, so that clear has both to undo: the
    // place in the display tree and the entry on the clock.
    parent->add_child(set.armatureClip());
    set.start();
    EXPECT_TRUE(set.clear());
    EXPECT_EQ(parent->num_children(), 0);
    EXPECT_EQ(set.armature(), nullptr);
    EXPECT_EQ(set.armatureClip(), nullptr);
    EXPECT_FALSE(set.is_playing());
    EXPECT_FALSE(set.start());
    EXPECT_EQ(rt::skeleton_clock::main().size(), 0u);
}

TEST_F(armature_set_test, a_load_that_ends_after_clear_or_after_the_set_is_gone_does_nothing) {
    std::vector<rt::subscription> listeners;
    armature_set cleared;
    listen(cleared, listeners);
    cleared.init_using_loader(files.url(), skeleton_files::ARMATURE);
    // The set is cleared while its load is still under way. The listener stays attached, so a late
    // event would show up in the list.
    cleared.clear();

    auto dropped = std::make_shared<armature_set>();
    dropped->init_using_loader(files.url(), skeleton_files::ARMATURE);
    dropped.reset();

    // The same once the bytes are with the factory, waiting for the sheet.
    auto parsing = std::make_shared<armature_set>();
    std::vector<std::uint8_t> bytes = test_skel::walker_pack(skeleton_files::ARMATURE);
    EXPECT_TRUE(parsing->init_using_byte_array("other.pack", bytes, skeleton_files::ARMATURE));
    // The set takes the bytes over and leaves the caller's vector empty, so the data cannot be
    // reused after the call.
    EXPECT_TRUE(bytes.empty());
    parsing.reset();

    // Everything pending ends only now, with one set cleared and two destroyed. Any callback that
    // still reached them would run here.
    kolu_test::resource_dirs::settle();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(cleared.armature(), nullptr);
}

TEST_F(armature_set_test, a_missing_file_or_armature_leaves_the_set_empty_without_an_event) {
    std::vector<rt::subscription> listeners;
    armature_set missing_file;
    listen(missing_file, listeners);
    // Neither failure is announced, so a listener waiting for the loaded event hears nothing.
    // start answers false in both cases, because no armature was built.
    missing_file.init_using_loader(files.url() + ".gone", skeleton_files::ARMATURE);
    armature_set missing_armature;
    listen(missing_armature, listeners);
    missing_armature.init_using_loader(files.url(), "runner");
    kolu_test::resource_dirs::settle();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(missing_file.start());
    EXPECT_FALSE(missing_armature.start());

    // An empty byte vector is refused at once through the return value, unlike the failed loads
    // above.
    std::vector<std::uint8_t> none;
    EXPECT_FALSE(missing_file.init_using_byte_array("x.pack", none, skeleton_files::ARMATURE));
}

TEST_F(armature_set_test, set_armature_builds_a_stopped_armature_only_for_a_loaded_skeleton) {
    // No skeleton has been loaded yet, so the lookup by name finds nothing. After the set's load
    // the same call succeeds, because the skeleton is then registered with the factory and not
    // just held by the set.
    EXPECT_FALSE(ui::util::skeleton::util::set_armature(skeleton_files::ARMATURE));
    armature_set set;
    load(set);
    auto built = ui::util::skeleton::util::set_armature(skeleton_files::ARMATURE);
    ASSERT_TRUE(built);
    EXPECT_FALSE(built->animation()->is_playing());
    EXPECT_EQ(built->armature_clip(), built->armature());
    EXPECT_FALSE(ui::util::skeleton::util::set_native_armature(skeleton_files::ARMATURE))
        << "the classic factory keeps its own skeletons";
}

}  // namespace
