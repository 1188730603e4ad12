/*
 * Exercises rt::local_store, which keeps each named record as a JSON file in a directory. Fields
 * are set in memory, flush() hands the record's text over for writing, and load() in a new store
 * reads it back after waiting for pending writes. Because writing can happen off the loop, a true
 * flush() does not prove that the record is on disk; wait_written() and wait_for_writes() report
 * that. Groups hold back the writes of their directory until the outermost one commits or closes.
 * Records that failed to be written are kept for the whole process until retry_unsaved() deals
 * with them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/file_write.h"
#include "runtime/io/local_store.h"
#include "temp_dir.h"

namespace {

class local_store_test : public ::testing::Test {
protected:
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    test_io::temp_dir dir_;

    // The books of unsaved records are the process's: what a case could not
    // write goes with its folder, and the next case starts untold.
    ~local_store_test() override {
        // Pending writes are finished first, so that none is still under way while the folder is
        // removed. The retry comes last because it has to meet the failed records when their
        // folder is already gone.
        rt::local_store::wait_for_writes();
        std::filesystem::remove_all(dir_.path());
        rt::local_store::retry_unsaved();
    }

    // A saved user_data record holding one level.
    void save_level(int in_level) {
        // Loading first puts the level on top of whatever the record already holds; in a fresh
        // directory it simply finds nothing. The write may still be pending on return, which
        // stored_level() covers by loading.
        rt::local_store store("user_data", dir_.path());
        store.load();
        store.set("c_l", in_level);
        ASSERT_TRUE(store.flush());
    }

    // Reads through a new store, so the value comes from the disk and not from fields that another
    // store still holds in memory.
    int stored_level() {
        rt::local_store store("user_data", dir_.path());
        EXPECT_TRUE(store.load());
        return store.get("c_l").get<int>();
    }
};

TEST_F(local_store_test, fields_survive_a_flush_and_a_new_launch_in_order) {
    {
        rt::local_store store("stage_data", dir_.path());
        EXPECT_FALSE(store.load());
        // load() is false for several reasons, and only state() tells a missing record from a
        // corrupt, unreadable or wrongly named one.
        EXPECT_EQ(rt::store_state::missing, store.state());
        store.set("e", "c2VjcmV0");
        store.set("full_set_info", {{"z", 1}, {"a", {1, 2}}});
        // Above 2147483647, the largest signed 32-bit value, so the number survives only if it is
        // written and read as unsigned or wider.
        store.set("full_current_full_set_index", 4000000000u);
        store.set("gone", true);
        store.remove("gone");
        ASSERT_TRUE(store.flush());
    }
    // Compared byte for byte: the fields stand in the order they were set, the nested z stays
    // before a, and the removed field leaves no trace.
    EXPECT_EQ(R"({"e":"c2VjcmV0","full_set_info":{"z":1,"a":[1,2]},"full_current_full_set_index":4000000000})",
              test_io::read_text(dir_ / "stage_data.json"));

    rt::local_store again("stage_data", dir_.path());
    ASSERT_TRUE(again.load());
    EXPECT_EQ(rt::store_state::loaded, again.state());
    EXPECT_TRUE(again.has("e"));
    EXPECT_FALSE(again.has("gone"));
    EXPECT_TRUE(again.get("c_l").is_null());
    EXPECT_EQ("c2VjcmV0", again.get("e"));
    EXPECT_EQ(4000000000u, again.get("full_current_full_set_index").get<unsigned>());
    // An object sorted by key would give "a" here.
    EXPECT_EQ("z", again.get("full_set_info").begin().key());
}

TEST_F(local_store_test, corrupt_records_are_told_from_missing_ones_and_kept_aside) {
    // In turn: an empty file, an object cut off, valid JSON that is an array or a string, and an
    // object with bytes after its end. A record has to be one whole object and nothing else.
    const std::string bad_records[] = {"", "{\"c_l\":", "[1,2]", "\"text\"", "{\"a\":1} trailing"};
    for (const auto& bytes : bad_records) {
        test_io::write_text(dir_ / "user_data.json", bytes);
        rt::local_store store("user_data", dir_.path());
        EXPECT_FALSE(store.load()) << bytes;
        EXPECT_EQ(rt::store_state::corrupt, store.state()) << bytes;
        EXPECT_TRUE(store.fields().empty());
        // The rounds share one directory, so this also shows that a newer corrupt record replaces
        // the one set aside in the round before.
        EXPECT_EQ(bytes, test_io::read_text(dir_ / "user_data.bad"));

        // The first save after it starts the record afresh; the bad bytes stay aside.
        store.set("c_l", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(1, stored_level());
        EXPECT_EQ(bytes, test_io::read_text(dir_ / "user_data.bad"));
    }
}

TEST_F(local_store_test, an_unreadable_record_is_neither_missing_nor_corrupt) {
    // A directory in the record's place exists but cannot be read as a file. Unlike permission
    // bits, this also works when the tests run as root.
    std::filesystem::create_directory(dir_ / "user_data.json");
    rt::local_store store("user_data", dir_.path());
    EXPECT_FALSE(store.load());
    EXPECT_EQ(rt::store_state::unreadable, store.state());
}

TEST_F(local_store_test, a_write_killed_before_its_rename_keeps_the_old_record) {
    save_level(7);
    // What a kill between writing the temporary file and renaming it leaves.
    test_io::write_text(rt::temporary_path_for(dir_ / "user_data.json"), "{\"c_l\":8,\"e\":\"tor");
    // The torn text holds level 8, so reading 7 shows that the temporary file is never taken for
    // the record.
    EXPECT_EQ(7, stored_level());

    // The next flush goes through the leftover and replaces the record.
    save_level(9);
    EXPECT_EQ(9, stored_level());
    EXPECT_FALSE(std::filesystem::exists(rt::temporary_path_for(dir_ / "user_data.json")));
}

TEST_F(local_store_test, a_flush_that_cannot_write_fails_and_keeps_the_old_record) {
    save_level(7);
    // A directory at the temporary path makes writing that file fail, while the record itself
    // stays intact and readable.
    std::filesystem::create_directory(rt::temporary_path_for(dir_ / "user_data.json"));
    rt::local_store store("user_data", dir_.path());
    ASSERT_TRUE(store.load());
    store.set("c_l", 8);
    // The result is not checked here: flush() may return before the writer has tried, so the
    // failure is certain only after wait_written().
    store.flush();
    EXPECT_FALSE(store.wait_written());
    EXPECT_TRUE(rt::local_store::has_unsaved());
    EXPECT_FALSE(store.flush()) << "a record whose write failed is not told saved";
    EXPECT_FALSE(rt::local_store::wait_for_writes());
    EXPECT_EQ(8, store.get("c_l"));  // still held, so a later flush can save it
    // Another store's load() gives what is on disk, not the unsaved 8 that is still waiting.
    EXPECT_EQ(7, stored_level());
}

TEST_F(local_store_test, names_that_are_not_plain_file_names_open_nothing) {
    std::filesystem::create_directory(dir_ / "inner");
    for (const char* name : {"", ".", "..", "../user_data", "inner/user_data", "/tmp/user_data", "c:user_data"}) {
        rt::local_store store(name, dir_ / "inner");
        EXPECT_EQ(rt::store_state::invalid_name, store.state()) << name;
        EXPECT_FALSE(store.load()) << name;
        store.set("c_l", 1);
        EXPECT_FALSE(store.flush()) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "inner"));
    // The only entry in the parent is "inner" itself, so "../user_data" has not left a file beside
    // it either.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir_.path()), {}));
}

TEST_F(local_store_test, a_burst_of_flushes_is_written_off_the_loop_with_the_newest_texts) {
    rt::local_store user("user_data", dir_.path());
    rt::local_store stage("stage_data", dir_.path());
    loop_.begin_turn();
    // 24 flushes fall into one open turn. Only the newest text of each record has to reach the
    // disk, which is 11 for both.
    for (int i = 0; i < 12; ++i) {
        user.set("c_l", i);
        ASSERT_TRUE(user.flush());
        stage.set("e_l", i);
        ASSERT_TRUE(stage.flush());
    }
    EXPECT_EQ(11, stored_level()) << "a load waits for the pending writes";
    loop_.end_turn();
    ASSERT_TRUE(rt::local_store::wait_for_writes());
    EXPECT_EQ(R"({"e_l":11})", test_io::read_text(dir_ / "stage_data.json"));
    EXPECT_FALSE(std::filesystem::exists(rt::temporary_path_for(dir_ / "stage_data.json")));

    // Stores that go away (a logout) leave their records on disk.
    {
        rt::local_store leaving("heart_data", dir_.path());
        leaving.set("b_s", 2);
        ASSERT_TRUE(leaving.flush());
    }
    // Read without a wait: once the store's destructor has returned, the record is expected on
    // disk.
    EXPECT_EQ(R"({"b_s":2})", test_io::read_text(dir_ / "heart_data.json"));
}

TEST_F(local_store_test, a_write_failure_off_the_loop_is_told_in_a_later_turn_even_after_the_loop_was_replaced) {
    int told = 0;
    rt::local_store::set_write_failure_handler([&told] { ++told; });
    // The early store gets a directory of its own, where nothing blocks its write, so the handler
    // can only be counting the failure of the later one.
    test_io::temp_dir other;
    rt::local_store early("user_data", other.path());
    loop_.begin_turn();
    ASSERT_TRUE(early.flush());
    // The loop goes away before its turn ends (a headless app replaces it).
    auto& fresh = rt::loop::reset(rt::clock::mode::stepped);
    // Blocks the temporary path before the first flush of this record, so that its very first
    // write fails.
    std::filesystem::create_directory(rt::temporary_path_for(dir_ / "user_data.json"));
    rt::local_store user("user_data", dir_.path());
    user.set("c_l", 2);
    user.flush();
    // Nobody waits: the loop runs on until the writer's answer reaches it.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (told == 0 && std::chrono::steady_clock::now() < give_up) fresh.step_ms(20);
    EXPECT_EQ(1, told);
    EXPECT_TRUE(rt::local_store::has_unsaved());
    // The handler is set for the whole process and refers to the local counter, so it is taken out
    // before the counter goes out of scope.
    rt::local_store::set_write_failure_handler({});
}

TEST_F(local_store_test, a_group_writes_its_records_together_when_it_closes) {
    // Level 1 is on disk beforehand, so a text that escapes the group early would show as 2 or 4.
    save_level(1);
    test_io::temp_dir other;
    rt::local_store user("user_data", dir_.path());
    rt::local_store world("world_data", dir_.path());
    rt::local_store elsewhere("heart_data", other.path());
    {
        // Named with a trailing separator, the directory is still the records' own.
        rt::local_store::group booking(dir_.path() / "");
        user.set("c_l", 2);
        EXPECT_TRUE(user.flush()) << "held for the group";
        world.set("star", 3);
        EXPECT_TRUE(world.flush());
        {
            rt::local_store::group inner(dir_.path());
            user.set("c_l", 4);
            EXPECT_TRUE(user.flush());
            inner.commit();  // a joined group leaves the writing to the outer one
        }
        ASSERT_TRUE(elsewhere.flush());
        ASSERT_TRUE(elsewhere.wait_written());
        EXPECT_TRUE(std::filesystem::exists(other / "heart_data.json")) << "another directory is written at once";
        // A load inside the group still sees the disk: 1, not the 2 or 4 already flushed by the
        // other store.
        EXPECT_EQ(1, stored_level());
        EXPECT_FALSE(std::filesystem::exists(dir_ / "world_data.json"));
    }
    // The outer group was never committed by hand; leaving its scope is what sends the records
    // off.
    ASSERT_TRUE(rt::local_store::wait_for_writes());
    EXPECT_EQ(4, stored_level()) << "the newest text of each record";
    EXPECT_TRUE(std::filesystem::exists(dir_ / "world_data.json"));
    // Records that are written together go through a journal, which must be gone once all of them
    // are in place.
    EXPECT_FALSE(std::filesystem::exists(dir_ / rt::store_commit::JOURNAL_FILENAME));

    // Once committed, the group gathers no more.
    {
        rt::local_store::group early(dir_.path());
        user.set("c_l", 5);
        ASSERT_TRUE(user.flush());
        early.commit();
        EXPECT_EQ(5, stored_level());
        user.set("c_l", 6);
        ASSERT_TRUE(user.flush());
        EXPECT_EQ(6, stored_level());
    }
    // Closing a group that has already committed writes nothing more. A second write of what it
    // had gathered would put 5 back over 6.
    EXPECT_EQ(6, stored_level());
}

// What waits for the records to be on disk runs once the outermost group's
// commit is written, however deep it asked; without a group, at once.
TEST_F(local_store_test, what_waits_for_the_disk_runs_after_the_outermost_commit_is_written) {
    save_level(1);
    rt::local_store user("user_data", dir_.path());
    std::vector<int> seen;
    {
        rt::local_store::group outer(dir_.path());
        {
            rt::local_store::group inner(dir_.path());
            user.set("c_l", 2);
            ASSERT_TRUE(user.flush());
            // The callback reads the disk when it runs, so the value it collects tells when that
            // was: 2 would mean the inner commit, 3 the outer one.
            rt::local_store::when_written([&] { seen.push_back(stored_level()); });
            inner.commit();
        }
        EXPECT_TRUE(seen.empty()) << "the inner commit writes nothing";
        user.set("c_l", 3);
        ASSERT_TRUE(user.flush());
        outer.commit();
        // No turn is run and nothing is waited for in between, so commit() itself returns only
        // after the write and the callback.
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ(3, seen[0]) << "the outer group's records were on disk";
    }
    user.set("c_l", 4);
    ASSERT_TRUE(user.flush());
    rt::local_store::when_written([&] { seen.push_back(stored_level()); });
    EXPECT_EQ((std::vector<int>{3, 4}), seen);
}

TEST_F(local_store_test, records_that_cannot_be_written_are_told_once_and_written_again_on_retry) {
    int told = 0;
    rt::local_store::set_write_failure_handler([&told] { ++told; });
    save_level(1);
    const auto blocked = rt::temporary_path_for(dir_ / "user_data.json");
    std::filesystem::create_directory(blocked);
    rt::local_store user("user_data", dir_.path());
    user.set("c_l", 2);
    user.flush();
    EXPECT_FALSE(user.wait_written());
    user.set("c_l", 3);
    // After a known failure flush() returns false, yet it still takes over the new text: the 3 is
    // what the retry writes in the end.
    EXPECT_FALSE(user.flush());
    EXPECT_FALSE(user.wait_written());
    EXPECT_TRUE(rt::local_store::has_unsaved());
    EXPECT_EQ(told, 0) << "told in a later turn, not inside the flush";
    // One step runs the turn in which the message is delivered. Both failures happened before it,
    // so they share one call.
    loop_.step_ms(20);
    EXPECT_EQ(told, 1) << "two failures, one message";
    EXPECT_FALSE(user.flush());
    loop_.step_ms(20);
    EXPECT_EQ(told, 1) << "not again before the player's retry";

    // Calling retry_unsaved() is also what allows the next message. The path is still blocked, so
    // this attempt fails and raises the count to 2.
    EXPECT_FALSE(rt::local_store::retry_unsaved());
    loop_.step_ms(20);
    EXPECT_EQ(told, 2) << "a retry that fails again is told again";

    std::filesystem::remove(blocked);
    EXPECT_TRUE(rt::local_store::retry_unsaved());
    EXPECT_FALSE(rt::local_store::has_unsaved());
    EXPECT_EQ(3, stored_level()) << "the newest text";
    loop_.step_ms(20);
    // A retry that succeeds tells nothing.
    EXPECT_EQ(told, 2);
    rt::local_store::set_write_failure_handler({});
}

TEST_F(local_store_test, the_default_directory_is_the_storage_root) {
    // The test does not create the storage folder itself, so the record found at the end also
    // shows that the folder was made along the way.
    rt::file_roots::current().set_storage_dir(dir_ / "storage");
    rt::local_store store("heart_data");
    store.set("b_s", 2);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.wait_written());
    EXPECT_EQ(dir_ / "storage" / "heart_data.json", store.record_path());
    EXPECT_TRUE(std::filesystem::exists(store.record_path()));
}

}  // namespace
