// A first start killed while the archive unpacks, or after its last file
// but before the version is stored: the next start unpacks it again whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "logic/game/game_enum.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "support/child_test.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "update/data_update.h"
#include "zip_fixture.h"

namespace {

using logic::game::game_enum;
using update::data_update;

// The parent's directories and the event at which the child dies.
constexpr const char* CHILD_BASE = "KOLU_UNPACK_KILL_BASE";
constexpr const char* CHILD_KILL_AT = "KOLU_UNPACK_KILL_AT";
constexpr const char* CHILD_TEST = "data_update_kill_child.DISABLED_is_killed_at_an_event_of_the_first_start";
constexpr double FRAME_MS = 16;
constexpr int FILES = 3 * update::util_unzip::MAX_FILES_PER_TURN;

std::vector<update_test::zip_entry> archive_entries() {
    std::vector<update_test::zip_entry> entries;
    for (int i = 0; i < FILES; ++i)
        entries.push_back({"data/file_" + std::to_string(i) + ".json", "content " + std::to_string(i)});
    return entries;
}

// Runs frames of the game's pace until the update completes; false when it
// does not within ten seconds of its time.
bool run_frames_until_complete(bool& in_completed) {
    kolu_test::resource_dirs::settle();
    for (int frame = 0; frame < 600 && !in_completed; ++frame) rt::loop::current().step_ms(FRAME_MS, FRAME_MS);
    return in_completed;
}

// Run by the test below in a process of its own, on the parent's
// directories: a first start that dies at the event named.
TEST(data_update_kill_child, DISABLED_is_killed_at_an_event_of_the_first_start) {
    const char* base = std::getenv(CHILD_BASE);
    const char* kill_at = std::getenv(CHILD_KILL_AT);
    ASSERT_TRUE(base && kill_at);
    // No directories of its own: a killed child could not remove them.
    rt::file_roots& roots = rt::file_roots::current();
    roots.set_application_dir(std::filesystem::path(base) / "app");
    roots.set_storage_dir(std::filesystem::path(base) / "storage");
    roots.set_cache_dir(std::filesystem::path(base) / "cache");
    rt::loop::reset(rt::clock::mode::stepped);
    kolu_test::game_settings settings;
    bool completed = false;
    data_update updater([&](const std::string& in_name, rt::payload) {
        if (in_name == kill_at) ::kill(::getpid(), SIGKILL);
        if (in_name == game_enum::EVENT_COMPLETE_UPDATE_DATA) completed = true;
    });
    updater.update();
    run_frames_until_complete(completed);
    ADD_FAILURE() << "the child was not killed at " << kill_at;
}

struct data_update_kill_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;

    std::size_t cached_files() const {
        std::size_t count = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(dirs.cache()))
            if (file.is_regular_file()) ++count;
        return count;
    }
};

TEST_F(data_update_kill_test, a_first_start_killed_before_its_version_is_stored_unpacks_again_whole) {
    struct moment {
        const char* what;
        const char* event;
        bool all_written;  // every file of the archive is in the cache at the kill
    };
    const moment moments[] = {
        {"after the first frame's files", game_enum::EVENT_SET_LOADING_PERCENT, false},
        {"after the last file, before the version is stored", game_enum::EVENT_COMPLETE_UPDATE_DATA, true},
    };
    const std::vector<update_test::zip_entry> entries = archive_entries();
    kolu_test::resource_dirs::write(dirs.app() / data_update::TEST_ALL_FILENAME, update_test::make_resource_zip(entries));
    for (const moment& at : moments) {
        SCOPED_TRACE(at.what);
        std::filesystem::remove_all(dirs.cache());
        std::filesystem::create_directories(dirs.cache());
        const int status = kolu_test::run_child_test(
            CHILD_TEST, {{CHILD_BASE, dirs.app().parent_path().string()}, {CHILD_KILL_AT, at.event}});
        ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
        EXPECT_FALSE(std::filesystem::exists(dirs.storage() / data_update::VERSION_FILENAME));
        const std::size_t written = cached_files();
        if (at.all_written) {
            EXPECT_EQ(written, entries.size() + 1) << "the files and the unpacked mark";
        } else {
            EXPECT_TRUE(written > 0 && written < entries.size()) << written << " files";
        }

        // The next start.
        bool completed = false;
        std::vector<int> percents;
        data_update updater([&](const std::string& in_name, rt::payload in_value) {
            if (in_name == game_enum::EVENT_SET_LOADING_PERCENT) percents.push_back(int(in_value.as_int()));
            if (in_name == game_enum::EVENT_COMPLETE_UPDATE_DATA) completed = true;
        });
        updater.update();
        ASSERT_TRUE(run_frames_until_complete(completed));
        ASSERT_FALSE(percents.empty());
        EXPECT_EQ(percents.back(), 100) << "it unpacked the whole archive";
        for (const update_test::zip_entry& entry : entries)
            EXPECT_EQ(kolu_test::resource_dirs::read(dirs.cache() / entry.name), entry.content) << entry.name;
        EXPECT_EQ(cached_files(), entries.size() + 1) << "no temporary file is left";
        rt::loop::current().step_ms(data_update::SAVE_VERSION_DELAY_MS, FRAME_MS);
        EXPECT_EQ(kolu_test::resource_dirs::read(dirs.storage() / data_update::VERSION_FILENAME), "{\"version\":3}");
        std::filesystem::remove(dirs.storage() / data_update::VERSION_FILENAME);
    }
}

}  // namespace
