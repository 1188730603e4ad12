/*
 * Checks how skeleton packs handed over as bytes are decoded and how those who asked are answered.
 * A request gives a file name, a buffer and a callback; the callback runs later, once
 * resource_dirs::settle() has let the decoding finish, or inside the call if the file is already
 * loaded. Others can join a load under way with check_preloading(). Files and skeletons have
 * separate names, which matters when files are released. The callbacks write to one list, so the
 * tests can compare the order of the answers as well as their outcome.
 */
#include "common_lib/skeleton_loader/skeleton_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/skeleton_loader/skeleton_native_factory.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/skeleton/skeleton_pack.h"
#include "support/resource_dirs.h"

namespace {

using common_lib::skeleton_loader::skeleton_factory;
using common_lib::skeleton_loader::skeleton_native_factory;
using kolu_test::resource_dirs;

// A pack of one armature named after its data, showing one part.
std::vector<std::uint8_t> pack(const std::string& in_name, bool in_good_sheet = true) {
    // The same name goes to the data and to the armature, so build_armature() finds it under
    // in_name. It is independent of the file name a pack is loaded under.
    const std::string json = R"({"name":")" + in_name + R"(","armatures":[{"name":")" + in_name +
                             R"(","bones":[{"name":"body","display":{"texture":"parts/body"}}],)"
                             R"("animations":[{"name":"idle","loop":true,"duration":12}]}]})";
    const std::string xml =
        "<TextureAtlas><SubTexture name=\"parts/body\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>";
    std::vector<std::uint8_t> sheet = *rt::picture_encoder::png(rt::bitmap(4, 4, 0xFFFFFFFF));
    // The sheet keeps its length but every byte becomes 0x42. The pack around it stays well
    // formed, and only decoding the picture fails.
    if (!in_good_sheet) sheet.assign(sheet.size(), 0x42);
    return rt::skeleton_pack::write({json, xml, sheet});
}

struct skeleton_factory_test : ::testing::Test {
    resource_dirs dirs;
    skeleton_factory& factory = skeleton_factory::getInstance();
    std::vector<std::string> answers;  // "<who>:ok" or "<who>:failed"

    // Makes a callback that records who was answered and how. It holds this, so each test lets its
    // loads finish before the fixture goes.
    common_lib::skeleton_loader::skeleton_ready_fn as(const std::string& in_who) {
        return [this, in_who](bool in_ok) { answers.push_back(in_who + (in_ok ? ":ok" : ":failed")); };
    }
    // The bytes are taken by value because the factory empties the buffer it is given, and a
    // temporary from pack() could not be passed to it directly.
    void request(const std::string& in_file, std::vector<std::uint8_t> in_bytes, const std::string& in_who) {
        EXPECT_TRUE(factory.load_data_using_byte_array(in_file, in_bytes, as(in_who)));
    }
};

TEST_F(skeleton_factory_test, callers_while_loading_wait_and_are_answered_after_the_first_in_order) {
    std::vector<std::uint8_t> bytes = pack("kolu_front");
    EXPECT_TRUE(factory.load_data_using_byte_array("skeleton_anim/character/kolu_front.pack", bytes, as("first")));
    EXPECT_TRUE(bytes.empty()) << "the caller's buffer is emptied once handed over";
    // This request brings its own bytes for a file that is still loading, while the next one
    // brings none. Both are queued behind the first caller.
    request("skeleton_anim/character/kolu_front.pack", pack("kolu_front"), "second");
    EXPECT_TRUE(factory.check_preloading("skeleton_anim/character/kolu_front.pack", as("third")));
    EXPECT_TRUE(answers.empty());
    resource_dirs::settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"first:ok", "second:ok", "third:ok"}));
    EXPECT_NE(factory.build_armature("kolu_front"), nullptr) << "an answered caller builds at once";
    EXPECT_NE(factory.make_image("kolu_front", "parts/body"), nullptr);
}

TEST_F(skeleton_factory_test, a_loaded_name_is_answered_inside_the_request_without_its_bytes) {
    request("a.pack", pack("a"), "load");
    resource_dirs::settle();
    // These three bytes are no pack, so an ok answer can only come from what was loaded before.
    // Nothing settles between the call and the check, which shows the answer came inside the call.
    std::vector<std::uint8_t> junk{1, 2, 3};
    EXPECT_TRUE(factory.load_data_using_byte_array("a.pack", junk, as("again")));
    EXPECT_EQ(answers, (std::vector<std::string>{"load:ok", "again:ok"}));
    EXPECT_EQ(junk.size(), 3u) << "the bytes were not looked at";
}

TEST_F(skeleton_factory_test, a_waiter_of_another_name_stays_queued_and_unknown_names_queue_nothing) {
    EXPECT_FALSE(factory.check_preloading("b.pack", as("nobody")));
    request("a.pack", pack("a"), "a");
    request("b.pack", pack("b"), "b");
    // The load of a ends first. If that answered every waiter, this one would appear before b:ok;
    // it has to come after it.
    EXPECT_TRUE(factory.check_preloading("b.pack", as("b waiter")));
    resource_dirs::settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"a:ok", "b:ok", "b waiter:ok"}));
}

TEST_F(skeleton_factory_test, a_sheet_that_cannot_be_decoded_answers_everyone_with_a_failure) {
    request("broken.pack", pack("broken", false), "first");
    EXPECT_TRUE(factory.check_preloading("broken.pack", as("waiter")));
    // Bytes that are no pack at all are still accepted by the call, and the failure arrives
    // through the callback like that of a damaged sheet.
    request("junk.pack", {9, 9, 9}, "junk");
    resource_dirs::settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"first:failed", "waiter:failed", "junk:failed"}));
    // False means that nothing is under way for this file and the callback was not kept. The last
    // check confirms it, as only the mended load is answered.
    EXPECT_FALSE(factory.check_preloading("broken.pack", as("later"))) << "it may be handed over again";

    answers.clear();
    request("broken.pack", pack("broken"), "mended");
    resource_dirs::settle();
    EXPECT_EQ(answers, std::vector<std::string>{"mended:ok"});
}

TEST_F(skeleton_factory_test, complete_is_raised_when_the_last_decoding_atlas_is_in_for_a_listener) {
    int completes = 0;
    rt::subscription listening =
        factory.add_listener(skeleton_factory::EVENT_COMPLETE, [&](rt::event&) { ++completes; });
    request("a.pack", pack("a"), "a");
    request("b.pack", pack("b"), "b");
    resource_dirs::settle();
    // Two packs are decoding together, so the event is raised once for the pair and not once for
    // each.
    EXPECT_EQ(completes, 1);
}

TEST_F(skeleton_factory_test, files_loaded_since_a_list_are_released_and_load_again_when_asked) {
    request("map.pack", pack("map"), "map");
    resource_dirs::settle();
    const std::vector<std::string> before = factory.loaded_files();
    request("run.pack", pack("run"), "run");
    // This file holds the skeleton named map, so two files now stand for one skeleton.
    request("run_copy.pack", pack("map"), "copy of the map's");
    resource_dirs::settle();
    ASSERT_EQ(factory.loaded_files(), (std::vector<std::string>{"map.pack", "run.pack", "run_copy.pack"}));

    // Everything loaded after the list was taken goes: run.pack and run_copy.pack. The skeleton
    // run disappears with its only file, while map stays because map.pack is still loaded.
    factory.release_loaded_since(before);
    EXPECT_EQ(factory.loaded_files(), before);
    // is_loaded() takes the name of the skeleton, where loaded_files() and check_preloading() work
    // with file names.
    EXPECT_FALSE(factory.is_loaded("run"));
    EXPECT_EQ(nullptr, rt::asset_registry::main().get_atlas("run"));
    EXPECT_EQ(nullptr, factory.build_armature("run"));
    EXPECT_TRUE(factory.is_loaded("map")) << "a released file sharing a kept skeleton leaves it";
    EXPECT_NE(nullptr, factory.build_armature("map"));

    answers.clear();
    EXPECT_FALSE(factory.check_preloading("run.pack", as("asked"))) << "a released file needs its bytes again";
    request("run.pack", pack("run"), "again");
    resource_dirs::settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"again:ok"}));
    EXPECT_NE(nullptr, factory.build_armature("run"));
}

TEST_F(skeleton_factory_test, the_classic_twin_keeps_its_own_loads) {
    request("a.pack", pack("a"), "gpu");
    resource_dirs::settle();
    skeleton_native_factory& native = skeleton_native_factory::getInstance();
    // The GPU factory has already loaded this file, yet the classic one does not know it and needs
    // the bytes handed over again.
    EXPECT_FALSE(native.check_preloading("a.pack", as("classic")));
    std::vector<std::uint8_t> bytes = pack("a");
    native.load_data_using_byte_array("a.pack", bytes, as("classic"));
    resource_dirs::settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"gpu:ok", "classic:ok"}));
}

}  // namespace
