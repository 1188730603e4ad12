/*
 * Drives a data_update through whole starts and compares the bus events, the retry popups and the
 * files left behind with what each start should give. A test first lays down an archive or a
 * version file, then calls update(), lets the loads answer with settle() and steps the loop's time
 * by hand. The fixture's callbacks record the events and failures, and keep the latest retry
 * closure so that a test can answer the popup for the player. The stages must be kept apart: loads
 * answer in settle(), files are written by later ticks, and the version is stored 100 ms after
 * completion.
 */
#include "update/data_update.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "logic/game/game_enum.h"
#include "runtime/codec/archive_manifest.h"
#include "runtime/io/file_roots.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "zip_fixture.h"

namespace {

using logic::game::game_enum;
using update::data_update;
using update_test::make_zip;

// A bus event as the update raised it.
struct raised {
    std::string name;
    std::int64_t value;  // -1 for an event without a value
    // Lets whole event lists be compared at once, so an unexpected extra event or a wrong order
    // fails as well as a missing one.
    bool operator==(const raised&) const = default;
};

// Raised for each attempt to load the archive, so counting these events counts the loads.
const raised LEVEL_1{game_enum::EVENT_SET_LOADING_LEVEL, 1};
// Raised only once the archive has been accepted; a damaged one ends with LEVEL_1 alone.
const raised LEVEL_2{game_enum::EVENT_SET_LOADING_LEVEL, 2};
// The -1 must match what the recording callback stores for a null payload, or completed() would
// never find the event.
const raised COMPLETE{game_enum::EVENT_COMPLETE_UPDATE_DATA, -1};
raised percent(int in_value) { return {game_enum::EVENT_SET_LOADING_PERCENT, in_value}; }

// The members' order matters: dirs, settings and events exist before updater is built and are
// destroyed after it, so its callback has a live list to write to.
struct data_update_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;
    std::vector<raised> events;
    data_update updater{[this](const std::string& in_name, rt::payload in_value) {
        // A null payload is turned into -1 before as_int() is asked, which gives events without a
        // value a comparable form.
        events.push_back({in_name, in_value.is_null() ? -1 : in_value.as_int()});
    }};
    // Counts over the whole test, while failures may be cleared between cases.
    int popups = 0;
    std::vector<data_update::failure> failures;
    // Empty until the first popup, and calling an empty std::function throws, so a test calls it
    // only after a popup. Each popup replaces the closure of the one before.
    std::function<void()> retry;

    data_update_test() {
        updater.set_retry_popup([this](data_update::failure in_failure, std::function<void()> in_retry) {
            ++popups;
            failures.push_back(in_failure);
            retry = std::move(in_retry);
        });
    }
    // Writes the archive with a manifest naming all its files, replacing an earlier archive, so
    // that a following retry() finds a complete one.
    void ship_archive(const std::vector<update_test::zip_entry>& in_entries) {
        kolu_test::resource_dirs::write(dirs.app() / data_update::TEST_ALL_FILENAME,
                                        update_test::make_resource_zip(in_entries));
    }
    // Takes the raw text and not a number, so that malformed version files can be laid down too.
    void store_version(const std::string& in_text) {
        kolu_test::resource_dirs::write(dirs.storage() / data_update::VERSION_FILENAME, in_text);
    }
    std::string stored_version() const {
        return kolu_test::resource_dirs::read(dirs.storage() / data_update::VERSION_FILENAME);
    }
    bool cached(const std::string& in_name) const { return std::filesystem::exists(dirs.cache() / in_name); }
    // Searches the recorded events, so events.clear() also makes the update count as not
    // completed.
    bool completed() const { return std::find(events.begin(), events.end(), COMPLETE) != events.end(); }
    // Lets the loads answer and the one-per-millisecond writes run.
    void run_unpacking() {
        kolu_test::resource_dirs::settle();
        // Stops in the tick that completes, leaving the 100 ms before the version is stored
        // untouched for the test to step. The bound of 20 ticks of 1 ms is enough for up to 20
        // files.
        for (int tick = 0; tick < 20 && !completed(); ++tick) rt::loop::current().step_ms(1, 1);
    }
};

// Five files make steps of 100 / 5 = 20 percent; the manifest that ship_archive() adds is not
// counted.
TEST_F(data_update_test, a_first_start_unpacks_with_progress_and_stores_the_version_100_ms_after_completing) {
    ship_archive({{"data/kolly_stage.json", "[]"},
                  {"images/atlas/common.xml", "<TextureAtlas/>"},
                  {"sound/bgm.mp3", "mp3"},
                  {"sound/silence.mp3", ""},
                  {"particle/coin/particle.pex", "<x/>"}});
    updater.update();
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(events, (std::vector<raised>{LEVEL_1, LEVEL_2})) << "nothing is written before the first tick";

    rt::loop::current().step_ms(1, 1);
    EXPECT_TRUE(cached("particle/coin/particle.pex")) << "the last entry goes first";
    EXPECT_FALSE(cached("sound/bgm.mp3"));
    run_unpacking();
    EXPECT_EQ(events, (std::vector<raised>{LEVEL_1, LEVEL_2, percent(20), percent(40), percent(60), percent(80),
                                           percent(100), COMPLETE}));
    EXPECT_EQ(kolu_test::resource_dirs::read(dirs.cache() / "data/kolly_stage.json"), "[]");
    EXPECT_TRUE(cached("sound/silence.mp3"));
    // An entry without content must still become a file, of size 0, and takes its own step of the
    // gauge.
    EXPECT_EQ(std::filesystem::file_size(dirs.cache() / "sound/silence.mp3"), 0u);
    EXPECT_FALSE(std::filesystem::exists(dirs.storage() / data_update::VERSION_FILENAME));

    // Exactly the delay, in steps of 5 ms; the check before it shows that completing alone stores
    // nothing.
    rt::loop::current().step_ms(100, 5);
    EXPECT_EQ(stored_version(), "{\"version\":3}");
}

// A stored 7 is above the current 3 and still counts as current. No archive is shipped, so an
// attempt to load one would show as LEVEL_1.
TEST_F(data_update_test, a_current_version_with_its_files_completes_at_once_and_rewrites_the_version) {
    store_version("{\"version\":7}");
    // Without this mark the cache would count as emptied, as in the next test, and the version
    // alone would not be enough.
    kolu_test::resource_dirs::write(dirs.cache() / data_update::UNPACKED_MARK_FILENAME, "3");
    updater.update();
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(events, std::vector<raised>{COMPLETE});
    rt::loop::current().step_ms(100, 5);
    EXPECT_EQ(stored_version(), "{\"version\":3}");
}

// The version is current but the unpacked mark is missing, so the archive is unpacked as on a
// first start. Its single file takes the gauge straight to 100.
TEST_F(data_update_test, a_cache_emptied_since_the_last_unpacking_is_unpacked_again) {
    ship_archive({{"data/kolly_world.json", "[1]"}});
    store_version("{\"version\":3}");
    updater.update();
    run_unpacking();
    EXPECT_EQ(events, (std::vector<raised>{LEVEL_1, LEVEL_2, percent(100), COMPLETE}));
    EXPECT_TRUE(cached("data/kolly_world.json"));

    // Once unpacked, the next start trusts the cache again.
    events.clear();
    // Lets the delayed store of the version run before the next start reads it. It raises no
    // event, as the list checked below holds only the completion.
    rt::loop::current().step_ms(100, 5);
    updater.update();
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(events, std::vector<raised>{COMPLETE});
}

// Numbers are cut to an integer and wrapped to 32 bits: 3.9 gives 3, -1 gives 4294967295, and
// 4294967299 is 2^32 + 3 and gives 3. A string, a missing key, a text that is no object or one
// with trailing characters gives 0, which is older than the current version.
TEST_F(data_update_test, version_file_texts_read_as_the_stored_version) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"{\"version\":3}", 3},     {"{\"version\":3.9}", 3},     {"{\"version\":-1}", 4294967295u},
        {"{\"version\":\"3\"}", 0}, {"{\"other\":3}", 0},         {"not json", 0},
        {"[3]", 0},                 {"{\"version\":2} trailing", 0}, {"{\"version\":4294967299}", 3},
    };
    for (const auto& [text, version] : cases) EXPECT_EQ(data_update::parse_version(text), version) << text;
}

TEST_F(data_update_test, an_unreadable_or_old_version_file_unpacks_the_archive) {
    ship_archive({{"data/kolly_stage.json", "[]"}});
    // The closing brace is missing. Even the 2 that can be seen would be older than 3, so either
    // reading leads to unpacking.
    store_version("{\"version\":2");
    updater.update();
    run_unpacking();
    EXPECT_EQ(events.front(), LEVEL_1);
    EXPECT_TRUE(completed());
    EXPECT_TRUE(cached("data/kolly_stage.json"));
}

// No archive is shipped, so each load fails: the first one at settle(), then one after each of
// three delays.
TEST_F(data_update_test, the_fourth_failed_archive_load_in_a_row_asks_the_player_and_the_retry_starts_a_new_series) {
    updater.update();
    kolu_test::resource_dirs::settle();
    // The popup count is checked before each delay, so the pass with retry_number 3 sees three
    // failures and no popup, then causes the fourth.
    for (int retry_number = 1; retry_number <= 3; ++retry_number) {
        EXPECT_EQ(popups, 0) << "after " << retry_number << " failures";
        rt::loop::current().step_ms(data_update::RETRY_DELAY_MS, 100);
        kolu_test::resource_dirs::settle();
    }
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(failures, std::vector<data_update::failure>{data_update::failure::archive_unreadable})
        << "an archive that does not load is the network's error popup";
    EXPECT_EQ(std::count(events.begin(), events.end(), LEVEL_1), 4);

    // The failures are counted afresh from here: a fifth one in a row opens no popup at once.
    retry();
    kolu_test::resource_dirs::settle();
    rt::loop::current().step_ms(3 * data_update::RETRY_DELAY_MS, 100);
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(popups, 1) << "three timed retries come first";
    rt::loop::current().step_ms(data_update::RETRY_DELAY_MS, 100);
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(popups, 2);

    // With an archive in place the same closure leads to a completed update, so a retry loads the
    // file anew.
    ship_archive({{"data/kolly_stage.json", "[]"}});
    retry();
    run_unpacking();
    EXPECT_TRUE(completed());
}

TEST_F(data_update_test, a_damaged_archive_is_reported_to_the_player_instead_of_completing) {
    std::vector<std::uint8_t> cut = make_zip({{"data/kolly_stage.json", "[1,2,3]"}});
    // The end record is the last 22 bytes, so the cut falls inside it: the file still loads but
    // cannot be read as an archive.
    cut.resize(cut.size() - 8);
    kolu_test::resource_dirs::write(dirs.app() / data_update::TEST_ALL_FILENAME, cut);
    updater.update();
    run_unpacking();
    // A reload within these three seconds would show as a second LEVEL_1 and a second popup.
    rt::loop::current().step_ms(3000, 100);
    EXPECT_EQ(events, std::vector<raised>{LEVEL_1}) << "no gauge step, no completion";
    EXPECT_EQ(popups, 1) << "the archive is not reloaded on a timer";
    EXPECT_EQ(failures, std::vector<data_update::failure>{data_update::failure::archive_damaged})
        << "told as the game's files, not as the network";
    EXPECT_FALSE(std::filesystem::exists(dirs.storage() / data_update::VERSION_FILENAME));

    ship_archive({{"data/kolly_stage.json", "[1,2,3]"}});
    retry();
    run_unpacking();
    EXPECT_TRUE(completed());
}

TEST_F(data_update_test, a_damaged_archive_never_writes_the_unpacked_mark) {
    // Laid out without a manifest, to have the offsets for the cuts; even uncut, these bytes are
    // one of the refused cases.
    const update_test::zip_layout shipped = update_test::lay_out_zip(
        {{"data/kolly_stage.json", "[1,2,3]"}, {"images/atlas/common.xml", "<TextureAtlas/>"}, {"sound/bgm.mp3", "mp3"}});
    // Copies the first in_size bytes; in_size must not exceed the archive's size, or the end
    // iterator would lie outside it.
    auto cut_at = [&](std::size_t in_size) {
        return std::vector<std::uint8_t>(shipped.bytes.begin(), shipped.bytes.begin() + in_size);
    };
    // The 64 bytes shift the archive, so each offset stored in its directory and end record is 64
    // too low.
    std::vector<std::uint8_t> junk_in_front(64, 'j');
    // Room made first: GCC 12's optimiser otherwise warns falsely (-Warray-bounds) of the insert.
    junk_in_front.reserve(junk_in_front.size() + shipped.bytes.size());
    junk_in_front.insert(junk_in_front.end(), shipped.bytes.begin(), shipped.bytes.end());
    struct damage {
        const char* what;
        std::vector<std::uint8_t> archive;
    };
    // The cuts leave local entries but no directory behind them, and the cases after those are
    // readable archives with the wrong contents.
    const damage cases[] = {
        {"junk in front", junk_in_front},
        {"an empty file", {}},
        {"cut exactly between two entries", cut_at(shipped.entry_at[1])},
        {"cut before its last entry", cut_at(shipped.entry_at[2])},
        {"cut before its directory", cut_at(shipped.directory_at)},
        // Sound as archives, but without the files the game needs.
        {"nothing but its end record", make_zip({})},
        {"nothing but directories", update_test::make_resource_zip({{"images/", ""}})},
        {"files without their manifest", shipped.bytes},
        {"a manifest naming a file it lacks",
         make_zip({{"data/kolly_stage.json", "[]"},
                   {rt::archive_manifest::FILENAME,
                    rt::archive_manifest::encode({"data/kolly_stage.json", "images/atlas/tile.png"})}})},
    };
    for (const damage& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what an earlier case might have left, so that a mark found below can only come
        // from this one.
        std::filesystem::remove_all(dirs.cache());
        // completed() searches this list and the failures are compared as a whole, so both must
        // start empty for each case.
        events.clear();
        failures.clear();
        kolu_test::resource_dirs::write(dirs.app() / data_update::TEST_ALL_FILENAME, c.archive);
        updater.update();
        run_unpacking();
        rt::loop::current().step_ms(3000, 100);
        EXPECT_FALSE(completed());
        EXPECT_EQ(failures, std::vector<data_update::failure>{data_update::failure::archive_damaged});
        EXPECT_FALSE(cached(data_update::UNPACKED_MARK_FILENAME));
        EXPECT_FALSE(std::filesystem::exists(dirs.storage() / data_update::VERSION_FILENAME));
    }
}

TEST_F(data_update_test, stored_entries_with_a_data_descriptor_unpack_whole) {
    // The first entry is stored and the second deflated. Both have zeros for their sizes and
    // CRC-32 in the local header, so the true values stand only after the data and in the
    // directory.
    ship_archive({{"images/a.png", "stored picture", false, {}, {}, true},
                  {"sound/b.mp3", std::string(3000, 'b'), true, {}, {}, true}});
    updater.update();
    run_unpacking();
    EXPECT_TRUE(completed());
    EXPECT_EQ(kolu_test::resource_dirs::read(dirs.cache() / "images/a.png"), "stored picture");
    EXPECT_EQ(kolu_test::resource_dirs::read(dirs.cache() / "sound/b.mp3"), std::string(3000, 'b'));
    EXPECT_TRUE(cached(data_update::UNPACKED_MARK_FILENAME));
}

TEST_F(data_update_test, an_unwritable_cache_is_told_as_such_not_as_an_unstable_network) {
    ship_archive({{"data/kolly_stage.json", "[]"}});
    // A file where the cache directory should be: nothing can be written into it.
    kolu_test::resource_dirs::write(dirs.cache().parent_path() / "cache_file", "not a directory");
    // The archive itself loads and is sound, so the failure comes from the writing alone.
    rt::file_roots::current().set_cache_dir(dirs.cache().parent_path() / "cache_file");
    updater.update();
    run_unpacking();
    EXPECT_FALSE(completed());
    EXPECT_EQ(failures, std::vector<data_update::failure>{data_update::failure::cache_unwritable});

    // The retry works without a new updater, so it uses the cache directory set at that time.
    rt::file_roots::current().set_cache_dir(dirs.cache());
    retry();
    run_unpacking();
    EXPECT_TRUE(completed());
    EXPECT_TRUE(cached("data/kolly_stage.json"));
}

// The archive is a bare end record. It is refused on its first load, without the timed retries
// that a failed load gets.
TEST_F(data_update_test, an_archive_without_files_asks_for_a_retry_each_time_and_never_completes) {
    kolu_test::resource_dirs::write(dirs.app() / data_update::TEST_ALL_FILENAME, make_zip({}));
    updater.update();
    run_unpacking();
    EXPECT_EQ(events, std::vector<raised>{LEVEL_1}) << "neither the second gauge level nor the completion";
    EXPECT_EQ(popups, 1);
    retry();
    run_unpacking();
    EXPECT_EQ(popups, 2) << "the retry of the same archive is refused again, with the popup";
    EXPECT_FALSE(completed());
    EXPECT_FALSE(cached(data_update::UNPACKED_MARK_FILENAME));

    ship_archive({{"data/kolly_stage.json", "[]"}});
    retry();
    run_unpacking();
    EXPECT_TRUE(completed());
    EXPECT_TRUE(cached(data_update::UNPACKED_MARK_FILENAME));
    EXPECT_FALSE(cached(rt::archive_manifest::FILENAME)) << "the manifest is no file of the game";
}

TEST_F(data_update_test, an_update_that_is_gone_hears_nothing_of_its_loads) {
    ship_archive({{"data/kolly_stage.json", "[]"}});
    // Declared outside the block, so the callback's reference would stay valid if an event were
    // raised late.
    std::vector<std::string> heard;
    {
        data_update short_lived([&](const std::string& in_name, rt::payload) { heard.push_back(in_name); });
        // The update ends with the block, before its loads answer. The empty list also shows that
        // update() raises nothing within the call itself.
        short_lived.update();
    }
    kolu_test::resource_dirs::settle();
    // Long enough for a file to be written and for the 100 ms until a version is stored, had the
    // update gone on.
    rt::loop::current().step_ms(200, 5);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
