/*
 * Unpacks archives held in memory and checks which files are in the cache after which tick, the
 * percentages reported and the outcome given to the callback. uncompress() judges the archive
 * within the call: it either returns false with the outcome damaged already reported, or returns
 * true and leaves the writing to later ticks of the loop. The tests step those ticks by hand,
 * which makes the number of files per turn exact. Failures met while writing, such as a wrong size
 * or a blocked path, arrive later as an outcome of their own.
 */
#include "update/util_unzip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "logic/game/game_enum.h"
#include "runtime/codec/archive_manifest.h"
#include "runtime/codec/raw_inflate.h"
#include "support/resource_dirs.h"
#include "zip_fixture.h"

namespace {

using update::util_unzip;
using update_test::make_resource_zip;
using update_test::make_zip;
using outcome = util_unzip::outcome;

// percents is declared before unzip, so it exists before the callback can write to it and outlives
// the unpacker.
struct util_unzip_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    std::vector<int> percents;
    util_unzip unzip{[this](const std::string& in_event, rt::payload in_value) {
        if (in_event == logic::game::game_enum::EVENT_SET_LOADING_PERCENT) percents.push_back(int(in_value.as_int()));
    }};
    std::vector<outcome> outcomes;
    // Keeps each outcome in a list and not just the last, so that a second report would be
    // noticed. The callback holds a pointer to the fixture.
    util_unzip::done_fn record() {
        return [this](outcome in_outcome) { outcomes.push_back(in_outcome); };
    }
    bool cached(const std::string& in_name) const { return std::filesystem::exists(dirs.cache() / in_name); }
    // Every file the cache holds, temporary ones too.
    std::vector<std::filesystem::path> cache_files() const {
        // The iterator throws when the cache directory does not exist, so a test that removes the
        // directory must create it again before calling this.
        std::vector<std::filesystem::path> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(dirs.cache()))
            if (file.is_regular_file()) files.push_back(file.path());
        return files;
    }
};

TEST_F(util_unzip_test, writes_one_file_per_tick_last_entry_first) {
    // The archive is a temporary that is gone after this statement, so unzip itself must hold what
    // the later ticks write.
    ASSERT_TRUE(unzip.uncompress(make_resource_zip({{"data/a.json", "A"}, {"images/b.png", "B"}, {"sound/c.mp3", "C"}}),
                                 record()));
    EXPECT_FALSE(cached("sound/c.mp3")) << "nothing is written inside the arrival";

    rt::loop::current().step_ms(1, 1);
    EXPECT_TRUE(cached("sound/c.mp3"));
    EXPECT_FALSE(cached("images/b.png"));
    // One of three files is 33.3 percent, and two are 66.7, reported as 67: the value is rounded
    // to the nearest. The manifest is not counted.
    EXPECT_EQ(percents, std::vector<int>{33});

    rt::loop::current().step_ms(1, 1);
    EXPECT_TRUE(cached("images/b.png"));
    EXPECT_FALSE(cached("data/a.json"));
    EXPECT_TRUE(outcomes.empty());

    rt::loop::current().step_ms(1, 1);
    EXPECT_EQ(kolu_test::resource_dirs::read(dirs.cache() / "data/a.json"), "A");
    EXPECT_EQ(percents, (std::vector<int>{33, 67, 100}));
    // The outcome comes in the same tick as the last file.
    EXPECT_EQ(outcomes, std::vector<outcome>{outcome::done});
    // Further ticks must neither write nor report again.
    rt::loop::current().step_ms(10, 1);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(util_unzip_test, a_turn_writes_a_file_for_each_millisecond_tick_since_the_last_and_moves_the_gauge_once) {
    constexpr int FILES = 100;
    std::vector<update_test::zip_entry> entries;
    for (int i = 0; i < FILES; ++i) entries.push_back({"data/f" + std::to_string(i) + ".json", std::to_string(i)});
    const std::vector<std::uint8_t> archive = make_resource_zip(entries);

    // Frames of 16 ms: 16 files each, the last frame the rest.
    ASSERT_TRUE(unzip.uncompress(archive, record()));
    std::vector<std::size_t> written;
    // The second condition ends the loop if no outcome ever comes, so a stuck unpacker fails the
    // checks below and does not hang the test.
    while (outcomes.empty() && written.size() < FILES) {
        rt::loop::current().step_ms(16, 16);
        written.push_back(cache_files().size());
    }
    // Six frames write 6 * 16 = 96 files and the seventh the last 4. With 100 files the percentage
    // equals the count, and one value per frame shows that the gauge moves once a turn.
    EXPECT_EQ(written, (std::vector<std::size_t>{16, 32, 48, 64, 80, 96, 100}));
    EXPECT_EQ(percents, (std::vector<int>{16, 32, 48, 64, 80, 96, 100}));
    EXPECT_EQ(outcomes, std::vector<outcome>{outcome::done});

    // A stalled turn writes no more than the bound, and the ticks beyond it
    // are not owed to the turns after.
    std::filesystem::remove_all(dirs.cache());
    std::filesystem::create_directories(dirs.cache());
    outcomes.clear();
    percents.clear();
    ASSERT_TRUE(unzip.uncompress(archive, record()));
    // A single turn of 500 ms, long enough for all 100 files if there were no bound.
    rt::loop::current().step_ms(500, 500);
    EXPECT_EQ(cache_files().size(), std::size_t(util_unzip::MAX_FILES_PER_TURN));
    rt::loop::current().step_ms(1, 1);
    EXPECT_EQ(cache_files().size(), std::size_t(util_unzip::MAX_FILES_PER_TURN) + 1);
    // The bound gives 32 files in the long turn, and the 1 ms after it gives one more, not the
    // ticks left over.
    EXPECT_EQ(percents, (std::vector<int>{32, 33}));
}

TEST_F(util_unzip_test, a_big_entry_is_inflated_in_pieces_straight_into_its_file) {
    // Three full pieces and 5 bytes more, so the inflating has to carry on across pieces and end
    // on a short one.
    std::string music(3 * rt::RAW_INFLATE_PIECE + 5, '\0');
    std::uint32_t seed = 7;
    // A fixed seed makes the same text in each run. The product wraps at 32 bits and its top four
    // bits pick a letter from a to p: the first seed becomes 1025555898, whose top bits are 3, so
    // the text starts with d.
    for (char& c : music) c = static_cast<char>('a' + ((seed = seed * 1664525u + 1013904223u) >> 28));
    ASSERT_TRUE(unzip.uncompress(make_resource_zip({{"sound/bgm/long.mp3", music}}), record()));
    // One tick is enough, since a tick stands for a whole file whatever its size.
    rt::loop::current().step_ms(1, 1);
    EXPECT_EQ(outcomes, std::vector<outcome>{outcome::done});
    EXPECT_EQ(kolu_test::resource_dirs::read(dirs.cache() / "sound/bgm/long.mp3"), music);
}

TEST_F(util_unzip_test, a_name_leading_outside_the_cache_fails_the_archive_before_any_write) {
    // An absolute path: joined to the cache directory with the / of std::filesystem it would
    // replace that directory, whereas the other bad name climbs out with its dots.
    const std::string outside = (dirs.storage() / "evil").string();
    EXPECT_FALSE(unzip.uncompress(make_zip({{"images/ok.png", "fine"}, {"../escaped", "x"}, {outside, "x"}}), record()));
    rt::loop::current().step_ms(10, 1);
    EXPECT_EQ(outcomes, std::vector<outcome>{outcome::damaged});
    EXPECT_TRUE(percents.empty());
    // The harmless images/ok.png is not written either, as the archive is refused as a whole.
    EXPECT_TRUE(cache_files().empty());
    EXPECT_FALSE(std::filesystem::exists(dirs.cache().parent_path() / "escaped"));
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(util_unzip_test, an_entry_that_inflates_beyond_its_stated_size_leaves_no_file_and_fails_the_archive) {
    kolu_test::resource_dirs::write(dirs.cache() / "images/a.png", "the old picture");
    // 4 MiB of zeros with a stated size of 1000. The call still accepts the archive, because the
    // false size shows only when the entry is inflated in a tick.
    ASSERT_TRUE(unzip.uncompress(make_resource_zip({{"images/a.png", std::string(4 << 20, '\0'), true, {}, 1000u}}), record()));
    rt::loop::current().step_ms(10, 1);
    EXPECT_EQ(outcomes, std::vector<outcome>{outcome::damaged});
    // The new data must not touch the old file until they are complete, or a damaged entry would
    // destroy a good picture.
    EXPECT_EQ(kolu_test::resource_dirs::read(dirs.cache() / "images/a.png"), "the old picture");
    EXPECT_EQ(cache_files().size(), 1u) << "no temporary file is left";
}

TEST_F(util_unzip_test, a_failed_write_ends_the_unpacking_as_a_write_failure) {
    kolu_test::resource_dirs::write(dirs.cache() / "blocked", "a file where a directory must go");
    // The blocked entry stands last and is therefore written first, so data/first.json would need
    // a tick after the failure.
    ASSERT_TRUE(unzip.uncompress(make_resource_zip({{"data/first.json", "1"}, {"blocked/inner.png", "2"}}), record()));
    rt::loop::current().step_ms(10, 1);
    EXPECT_EQ(outcomes, std::vector<outcome>{outcome::write_failed});
    EXPECT_FALSE(cached("data/first.json")) << "no tick follows the failed one";
    EXPECT_TRUE(percents.empty());
}

// Each case must be refused before any tick, with exactly one outcome. The last one has a correct
// list in its manifest but a false CRC-32 of 1.
TEST_F(util_unzip_test, an_archive_without_the_files_its_manifest_names_is_damaged_inside_the_call) {
    std::vector<std::uint8_t> cut = make_resource_zip({{"a.txt", "abc"}});
    cut.resize(cut.size() - 6);
    const std::string manifest = rt::archive_manifest::FILENAME;
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"cut short", cut},
        {"nothing but its end record", make_zip({})},
        {"directories only", make_resource_zip({{"images/", ""}, {"images/atlas/", ""}})},
        {"no manifest", make_zip({{"data/a.json", "A"}})},
        {"a file the manifest names is missing",
         make_zip({{"data/a.json", "A"}, {manifest, rt::archive_manifest::encode({"data/a.json", "data/b.json"})}})},
        {"a manifest that is no list", make_zip({{"data/a.json", "A"}, {manifest, "{\"files\":\"data/a.json\"}"}})},
        {"a manifest with a bad CRC-32", make_zip({{"data/a.json", "A"},
                                                   {manifest, rt::archive_manifest::encode({"data/a.json"}), true, 1u}})},
    };
    for (const auto& [what, archive] : cases) {
        SCOPED_TRACE(what);
        outcomes.clear();
        EXPECT_FALSE(unzip.uncompress(archive, record()));
        EXPECT_EQ(outcomes, std::vector<outcome>{outcome::damaged});
    }
    // Gives a write that a refused archive might have scheduled the time to run before the cache
    // is found empty.
    rt::loop::current().step_ms(10, 1);
    EXPECT_TRUE(percents.empty());
    EXPECT_TRUE(cache_files().empty());

    // Extra files beside the named ones do no harm; the manifest itself is not unpacked.
    outcomes.clear();
    EXPECT_TRUE(unzip.uncompress(make_zip({{"data/a.json", "A"}, {"data/extra.json", "E"},
                                           {manifest, rt::archive_manifest::encode({"data/a.json"})}}),
                                 record()));
    rt::loop::current().step_ms(10, 1);
    EXPECT_EQ(outcomes, std::vector<outcome>{outcome::done});
    // Two files give steps of 50 percent: the extra file counts although the manifest does not
    // name it, and the manifest does not count.
    EXPECT_EQ(percents, (std::vector<int>{50, 100}));
    EXPECT_EQ(cache_files().size(), 2u);
    EXPECT_FALSE(cached(manifest));
}

}  // namespace
