/*
 * Loads skeleton packs through the factory and checks when and how each request is answered. A
 * request only starts the work: its answer comes from a later turn of the loop, even on failure,
 * so the tests check that nothing was called, run a turn, then look at the answer. A successful
 * load puts the sheet's atlas into the shared registry and lets armatures and images be built by
 * name. The returned handle must be kept until then, as dropping it silences the answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/core/loop.h"
#include "runtime/display/asset_registry.h"
#include "runtime/skeleton/skeleton_factory.h"
#include "skeleton_fixture.h"

namespace {

using status = rt::skeleton_load_status;

// What one request was answered, and how often.
struct answer_log {
    // The callback captures this log by address, so a log must stay in place until its request is
    // answered or the handle is dropped. Until the first answer last is empty and equals no
    // status, so an expected status also fails when no answer came.
    int calls = 0;
    std::optional<status> last;
    std::string name;
    rt::skeleton_load_fn fn() {
        return [this](status s, const std::string& n) {
            ++calls;
            last = s;
            name = n;
        };
    }
};

// The registry is declared before the factory that refers to it, so it is built first and
// destroyed last.
struct factory_test : ::testing::Test {
    void SetUp() override { rt::loop::reset(rt::clock::mode::stepped); }
    rt::asset_registry registry;
    rt::skeleton_factory factory{registry};
};

TEST_F(factory_test, a_pack_loads_in_a_later_turn_and_builds_new_armatures_by_name) {
    answer_log log;
    auto handle = factory.parse_pack(test_skel::walker_pack(), log.fn());
    EXPECT_EQ(0, log.calls);
    EXPECT_TRUE(factory.is_loading("walker"));
    EXPECT_EQ(nullptr, factory.build_armature("walker"));  // not before its sheet is decoded
    rt::loop::current().run_turn();
    EXPECT_EQ(1, log.calls);
    EXPECT_EQ(status::loaded, log.last);
    EXPECT_EQ("walker", log.name);
    EXPECT_TRUE(factory.is_loaded("walker"));
    ASSERT_NE(nullptr, registry.get_atlas("walker"));

    auto a = factory.build_armature("walker");
    auto b = factory.build_armature("walker");
    ASSERT_NE(nullptr, a);
    EXPECT_NE(a, b);
    EXPECT_EQ(std::vector<std::string>({"walk", "idle", "blink"}), a->animation_names());
    EXPECT_EQ(nullptr, factory.build_armature("nobody"));

    auto part = factory.make_image("walker", "parts/green");
    ASSERT_NE(nullptr, part);
    EXPECT_DOUBLE_EQ(2, part->pivot_x());
    EXPECT_EQ(nullptr, factory.make_image("walker", "parts/blue"));
    EXPECT_EQ(nullptr, factory.make_image("other", "parts/green"));
    // A further turn shows that the answer is not given again.
    rt::loop::current().run_turn();
    EXPECT_EQ(1, log.calls);
}

TEST_F(factory_test, a_second_pack_of_a_name_answers_already_there_once_the_first_is_done) {
    answer_log first, while_loading, after;
    auto h1 = factory.parse_pack(test_skel::walker_pack(), first.fn());
    // The name is already loading, so this request waits for the first one's decode. Both are
    // answered in the same turn, but only the first hears loaded.
    auto h2 = factory.parse_pack(test_skel::walker_pack(), while_loading.fn());
    rt::loop::current().run_turn();
    EXPECT_EQ(status::loaded, first.last);
    EXPECT_EQ(status::already_there, while_loading.last);
    auto h3 = factory.parse_pack(test_skel::walker_pack(), after.fn());
    // Even with nothing left to load, the answer waits for the next turn and is not given inside
    // the call.
    EXPECT_EQ(0, after.calls);
    rt::loop::current().run_turn();
    EXPECT_EQ(status::already_there, after.last);
    for (auto* log : {&first, &while_loading, &after}) EXPECT_EQ(1, log->calls);
}

TEST_F(factory_test, an_unloaded_skeleton_leaves_the_registry_while_what_was_built_keeps_its_pixels) {
    answer_log log;
    auto handle = factory.parse_pack(test_skel::walker_pack(), log.fn());
    rt::loop::current().run_turn();
    auto shown = factory.build_armature("walker");
    auto part = factory.make_image("walker", "parts/green");
    ASSERT_NE(nullptr, shown);
    ASSERT_NE(nullptr, part);

    EXPECT_TRUE(factory.unload("walker"));
    EXPECT_FALSE(factory.is_loaded("walker"));
    EXPECT_EQ(nullptr, factory.data("walker"));
    EXPECT_EQ(nullptr, registry.get_atlas("walker"));
    EXPECT_EQ(nullptr, factory.build_armature("walker"));
    EXPECT_FALSE(part->get_texture()->disposed()) << "an image still shown keeps its pixels";
    // The second unload finds nothing and says so, just as for a name that was never loaded.
    EXPECT_FALSE(factory.unload("walker"));
    EXPECT_FALSE(factory.unload("nobody"));

    // An atlas registered under the name since is not the skeleton's to take.
    answer_log again;
    auto reload = factory.parse_pack(test_skel::walker_pack(), again.fn());
    rt::loop::current().run_turn();
    EXPECT_EQ(status::loaded, again.last) << "an unloaded name loads again";
    // Takes the place of the atlas the skeleton registered. The unload below still succeeds, but
    // must compare what is registered with its own atlas and leave this one in.
    registry.add_atlas("walker", test_skel::atlas());
    const auto replaced = registry.get_atlas("walker");
    EXPECT_TRUE(factory.unload("walker"));
    EXPECT_EQ(replaced, registry.get_atlas("walker"));
}

TEST_F(factory_test, bad_packs_and_bad_sheets_answer_failure_later_and_leave_nothing_loading) {
    auto bad_json = rt::skeleton_pack::write({"{\"armatures\":[]}", test_skel::ATLAS_XML, test_skel::png(test_skel::sheet())});
    auto bad_sheet = rt::skeleton_pack::write({test_skel::walker_json(), test_skel::ATLAS_XML, {1, 2, 3}});
    auto bad_atlas = rt::skeleton_pack::write({test_skel::walker_json(), "<nope/>", test_skel::png(test_skel::sheet())});
    // Four places to fail: bytes that are no pack, JSON without a name, a sheet that cannot be
    // decoded, and an atlas text of the wrong kind. Each must also clear the loading mark, or a
    // later request for the name would wait on a decode that is over.
    for (auto& bytes : {std::vector<std::uint8_t>{1, 2, 3}, bad_json, bad_sheet, bad_atlas}) {
        answer_log log;
        auto handle = factory.parse_pack(bytes, log.fn());
        EXPECT_EQ(0, log.calls);
        rt::loop::current().run_turn();
        EXPECT_EQ(1, log.calls);
        EXPECT_EQ(status::failed, log.last);
        EXPECT_FALSE(factory.is_loading("walker"));
        EXPECT_FALSE(factory.is_loaded("walker"));
    }
    // A failed name can be loaded again.
    answer_log retry;
    auto handle = factory.parse_pack(test_skel::walker_pack(), retry.fn());
    rt::loop::current().run_turn();
    EXPECT_EQ(status::loaded, retry.last);
}

TEST_F(factory_test, a_waiter_sharing_a_failed_decode_hears_the_failure_too) {
    auto bad_sheet = rt::skeleton_pack::write({test_skel::walker_json(), test_skel::ATLAS_XML, {1, 2, 3}});
    answer_log first, second;
    auto h1 = factory.parse_pack(bad_sheet, first.fn());
    // This pack is good, but it shares the name and so the first one's decode. Its own bytes are
    // not tried when that decode fails.
    auto h2 = factory.parse_pack(test_skel::walker_pack(), second.fn());
    rt::loop::current().run_turn();
    EXPECT_EQ(status::failed, first.last);
    EXPECT_EQ(status::failed, second.last);
}

TEST_F(factory_test, a_late_decode_after_the_requester_or_the_factory_is_gone_does_nothing_harmful) {
    answer_log gone;
    {
        // The handle ends with this block, before the turn that would answer. That cancels only
        // the answer; the skeleton still loads for others.
        auto handle = factory.parse_pack(test_skel::walker_pack(), gone.fn());
    }
    rt::loop::current().run_turn();
    EXPECT_EQ(0, gone.calls);
    EXPECT_TRUE(factory.is_loaded("walker"));  // the decode itself went on

    answer_log orphan;
    rt::asset_registry other_registry;
    // The handle outlives the factory, which is destroyed as the lambda returns with the decode
    // still pending. The late result must then reach neither the callback nor the registry,
    // although both still exist.
    auto handle = [&] {
        rt::skeleton_factory short_lived(other_registry);
        return short_lived.parse_pack(test_skel::walker_pack("other"), orphan.fn());
    }();
    rt::loop::current().run_turn();
    EXPECT_EQ(0, orphan.calls);
    EXPECT_EQ(nullptr, other_registry.get_atlas("other"));
}

TEST_F(factory_test, packs_load_from_files_and_a_missing_or_refused_file_fails) {
    // The process id in the folder's name keeps test runs at the same time apart.
    auto dir = std::filesystem::temp_directory_path() / ("kolu-skel-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "anim");
    auto bytes = test_skel::walker_pack();
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // before it is loaded.
    std::ofstream(dir / "anim" / "walker.pack", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    answer_log by_path, by_name, missing, refused;
    auto h1 = factory.load_pack(dir / "anim" / "walker.pack", by_path.fn());
    // The same file, named by folder and relative path. It comes second, so it is answered
    // already_there.
    auto h2 = factory.load_pack(dir, "anim/walker.pack", by_name.fn());
    auto h3 = factory.load_pack(dir / "anim" / "nothing.pack", missing.fn());
    // A name that climbs out of the given folder is refused, and is answered through the callback
    // like a missing file.
    auto h4 = factory.load_pack(dir, "../escape.pack", refused.fn());
    // Reading files may take more than one turn. The limit of ten makes a lost answer fail the
    // checks below instead of hanging the test.
    for (int i = 0; i < 10 && (by_path.calls + by_name.calls + missing.calls + refused.calls) < 4; ++i)
        rt::loop::current().run_turn();
    std::filesystem::remove_all(dir);
    EXPECT_EQ(status::loaded, by_path.last);
    EXPECT_EQ(status::already_there, by_name.last);
    EXPECT_EQ(status::failed, missing.last);
    EXPECT_EQ(status::failed, refused.last);
    EXPECT_EQ(1, by_path.calls);
    // Once answered, a handle is no longer active, even though it is still held.
    EXPECT_FALSE(h1.active());
}

}  // namespace
