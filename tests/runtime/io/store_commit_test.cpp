/*
 * Checks that rt::store_commit replaces several records of one directory as a unit. A commit of
 * more than one record runs in numbered steps: step 0 writes a journal with all the new texts, one
 * step follows for each record, and the last removes the journal. Running only some of the steps
 * imitates a killed process, and the next read through rt::local_store then completes the journal
 * or sets it aside.
 */
#include "runtime/io/store_commit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/io/file_write.h"
#include "runtime/io/local_store.h"
#include "temp_dir.h"

namespace {

// The order matters: the record at index i is written by step i + 1, so world_data belongs to step
// 2.
const std::vector<std::string> NAMES{"user_data", "world_data", "stage_data"};

class store_commit_test : public ::testing::Test {
protected:
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);

    // Every record of NAMES holding {"v": in_value}, written one by one.
    static void write_all(const std::filesystem::path& in_dir, int in_value) {
        for (const std::string& name : NAMES) {
            rt::local_store store(name, in_dir);
            store.set("v", in_value);
            ASSERT_TRUE(store.flush());
        }
    }
    static rt::store_commit commit_of(const std::filesystem::path& in_dir, int in_value) {
        rt::store_commit commit(in_dir);
        for (const std::string& name : NAMES) commit.set(name, "{\"v\":" + std::to_string(in_value) + "}");
        return commit;
    }
    // What a new launch reads, record by record.
    static std::vector<int> read_all(const std::filesystem::path& in_dir) {
        std::vector<int> values;
        for (const std::string& name : NAMES) {
            rt::local_store store(name, in_dir);
            // -1 stands for a record that did not load. No case writes that value, so a lost
            // record cannot pass for an old or a new one.
            values.push_back(store.load() ? store.get("v").get<int>() : -1);
        }
        return values;
    }
    static bool journal_left(const std::filesystem::path& in_dir) {
        return std::filesystem::exists(in_dir / rt::store_commit::JOURNAL_FILENAME);
    }
};

TEST_F(store_commit_test, a_kill_after_any_step_leaves_every_record_old_or_every_record_new) {
    // The number of steps follows from the records alone, so an empty directory name will do here:
    // three records give five steps.
    const std::size_t steps = commit_of("", 2).step_count();
    ASSERT_EQ(steps, NAMES.size() + 2) << "the journal, each record, the journal's removal";
    // The number of steps that were run, from 0 for a kill before the journal to 5 for a finished
    // commit. The journal is the turning point: with one step done no record has changed yet, but
    // the next launch must already bring all of them to 2.
    for (std::size_t done = 0; done <= steps; ++done) {
        SCOPED_TRACE("killed after step " + std::to_string(done));
        test_io::temp_dir dir;
        write_all(dir.path(), 1);
        const rt::store_commit commit = commit_of(dir.path(), 2);
        for (std::size_t step = 0; step < done; ++step) ASSERT_TRUE(commit.run_step(step));

        // The next launch: the first read completes what the journal holds.
        const std::vector<int> expected(NAMES.size(), done == 0 ? 1 : 2);
        EXPECT_EQ(read_all(dir.path()), expected);
        EXPECT_FALSE(journal_left(dir.path()));
        EXPECT_EQ(read_all(dir.path()), expected) << "and it stays so";
    }
}

// A kill in the middle of a write leaves its temporary file beside the
// records; the first read of the directory at the next launch takes away
// those of records and of the journal, and nothing else.
TEST_F(store_commit_test, the_next_launch_removes_the_temporary_files_a_kill_left_and_only_those) {
    test_io::temp_dir dir;
    write_all(dir.path(), 1);
    const std::vector<std::string> left{"user_data.json.tmp", "store_commit.journal.tmp"};
    // Near misses: the first does not belong to a record, the second has an empty record name, and
    // the third is the temporary name of something that itself ends in .tmp.
    const std::vector<std::string> foreign{"notes.txt.tmp", ".json.tmp", "user_data.json.tmp.tmp"};
    for (const auto& names : {left, foreign})
        for (const std::string& name : names) ASSERT_TRUE(rt::write_file(dir.path() / name, std::string_view("half")));
    std::filesystem::create_directory(dir.path() / "stage_data.json.tmp");

    // Reading is what triggers the clean-up, so it has to come before the checks for leftover
    // files.
    EXPECT_EQ(read_all(dir.path()), std::vector<int>(NAMES.size(), 1));
    for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
    for (const std::string& name : foreign) EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "stage_data.json.tmp")) << "not a file a write left";
}

TEST_F(store_commit_test, a_whole_run_leaves_no_journal_and_one_record_needs_none) {
    test_io::temp_dir dir;
    write_all(dir.path(), 1);
    ASSERT_TRUE(commit_of(dir.path(), 2).run());
    EXPECT_FALSE(journal_left(dir.path()));
    EXPECT_EQ(read_all(dir.path()), std::vector<int>(NAMES.size(), 2));

    rt::store_commit one(dir.path());
    one.set("user_data", "{\"v\":5}");
    one.set("user_data", "{\"v\":6}");
    EXPECT_EQ(one.records().size(), 1u) << "a second text for a record replaces the first";
    // A single record is replaced by one rename, which is all or nothing already. Step 0 therefore
    // writes the record itself and no journal.
    EXPECT_EQ(one.step_count(), 1u);
    ASSERT_TRUE(one.run_step(0));
    EXPECT_FALSE(journal_left(dir.path()));
    EXPECT_EQ(read_all(dir.path()), (std::vector<int>{6, 2, 2}));
}

TEST_F(store_commit_test, a_journal_that_cannot_be_completed_holds_back_every_later_write_there) {
    test_io::temp_dir dir;
    write_all(dir.path(), 1);
    const rt::store_commit commit = commit_of(dir.path(), 2);
    // Only the journal is written, so the records on disk still hold 1 while the journal holds 2
    // for each of them.
    ASSERT_TRUE(commit.run_step(0));
    // world_data cannot be written for now.
    const auto blocked = rt::temporary_path_for(dir / "world_data.json");
    std::filesystem::create_directory(blocked);
    EXPECT_FALSE(commit.run_step(2));
    EXPECT_FALSE(rt::store_commit::complete_left_journal(dir.path()));
    EXPECT_TRUE(journal_left(dir.path()));

    // A newer text written now would be put back by the journal later.
    rt::local_store user("user_data", dir.path());
    user.set("v", 3);
    user.flush();
    // The path of user_data is not blocked. Its write fails because the journal of the same
    // directory has to be completed first and cannot be.
    EXPECT_FALSE(user.wait_written());

    std::filesystem::remove(blocked);
    ASSERT_TRUE(rt::local_store::retry_unsaved());
    EXPECT_FALSE(journal_left(dir.path()));
    // The journal sets user_data to 2 and the waiting text then makes it 3. In the other order the
    // journal would undo the newer value.
    EXPECT_EQ(read_all(dir.path()), (std::vector<int>{3, 2, 2})) << "the journal first, the newer text after it";
}

TEST_F(store_commit_test, a_journal_damaged_from_outside_is_kept_aside_and_changes_nothing) {
    // In turn: a text cut off, JSON that is not an object, a record name that leads out of the
    // directory, and a record text that is not a string.
    const std::string damaged[] = {"{\"records\":[{\"name\":\"user_data\",\"te", "[]",
                                   R"({"records":[{"name":"../user_data","text":"{}"}]})",
                                   R"({"records":[{"name":"user_data","text":5}]})"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        test_io::temp_dir dir;
        write_all(dir.path(), 1);
        test_io::write_text(dir / rt::store_commit::JOURNAL_FILENAME, text);
        EXPECT_EQ(read_all(dir.path()), std::vector<int>(NAMES.size(), 1));
        EXPECT_FALSE(journal_left(dir.path()));
        EXPECT_EQ(test_io::read_text(dir / rt::store_commit::BAD_JOURNAL_FILENAME), text);
        // This is where "../user_data" would have landed, one level above the directory of the
        // records.
        EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "user_data.json"));
    }
}

}  // namespace
