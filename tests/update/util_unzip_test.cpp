#include "update/util_unzip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "logic/game/game_enum.h"
#include "support/resource_dirs.h"
#include "zip_fixture.h"

namespace {

using update::util_unzip;
using update_test::make_zip;
using update_test::zip_entry;

std::string text_of(const std::vector<std::uint8_t>& in_bytes) { return {in_bytes.begin(), in_bytes.end()}; }

TEST(util_unzip_read, entries_come_in_archive_order_stored_and_deflated_alike) {
    const std::string big(5000, 'k');
    std::string error;
    auto entries = util_unzip::read_entries(make_zip({{"data/a.json", "{\"a\":1}", false},
                                                      {"images/", ""},
                                                      {"images/b.png", big, true},
                                                      {"sound/empty.mp3", "", true}}),
                                            error);
    ASSERT_TRUE(entries) << error;
    ASSERT_EQ(entries->size(), 3u) << "the directory entry is passed over";
    EXPECT_EQ((*entries)[0].filename(), "data/a.json");
    EXPECT_EQ(text_of((*entries)[0].bytes()), "{\"a\":1}");
    EXPECT_EQ((*entries)[1].filename(), "images/b.png");
    EXPECT_EQ(text_of((*entries)[1].bytes()), big);
    EXPECT_EQ((*entries)[2].filename(), "sound/empty.mp3");
    EXPECT_TRUE((*entries)[2].bytes().empty());
}

TEST(util_unzip_read, damaged_archives_are_refused) {
    const std::string content = "the quick brown fox jumps over the lazy dog, twice: the quick brown fox";
    const std::vector<std::uint8_t> whole = make_zip({{"a.txt", content}, {"b.txt", content}});
    std::vector<std::uint8_t> bad_stream = make_zip({{"a.txt", content}});
    bad_stream[30 + 5] = 0xFF;  // the first deflate block's header becomes a reserved block type

    struct damage {
        const char* what;
        std::vector<std::uint8_t> archive;
    };
    const damage cases[] = {
        {"cut inside a local header", {whole.begin(), whole.begin() + 20}},
        {"cut inside an entry's data", {whole.begin(), whole.begin() + 40}},
        {"cut before the central directory", {whole.begin(), whole.end() - 4}},
        {"a CRC-32 that does not match", make_zip({{"a.txt", content, true, 0x12345678u}})},
        {"more content than stated", make_zip({{"a.txt", content, true, {}, 10u}})},
        {"less content than stated", make_zip({{"a.txt", content, true, {}, 1000u}})},
        {"a stored entry longer than stated", make_zip({{"a.txt", content, false, {}, 10u}})},
        {"a damaged deflate stream", bad_stream},
        {"nothing at all", {}},
    };
    for (const damage& c : cases) {
        std::string error;
        EXPECT_FALSE(util_unzip::read_entries(c.archive, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

struct util_unzip_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    std::vector<int> percents;
    util_unzip unzip{[this](const std::string& in_event, rt::payload in_value) {
        if (in_event == logic::game::game_enum::EVENT_SET_LOADING_PERCENT) percents.push_back(int(in_value.as_int()));
    }};
    std::vector<bool> outcomes;
    util_unzip::done_fn record() {
        return [this](bool in_ok) { outcomes.push_back(in_ok); };
    }
    bool cached(const std::string& in_name) const { return std::filesystem::exists(dirs.cache() / in_name); }
};

TEST_F(util_unzip_test, writes_one_file_per_tick_last_entry_first) {
    ASSERT_TRUE(unzip.uncompress(make_zip({{"data/a.json", "A"}, {"images/b.png", "B"}, {"sound/c.mp3", "C"}}),
                                 record()));
    EXPECT_FALSE(cached("sound/c.mp3")) << "nothing is written inside the arrival";

    rt::loop::current().step_ms(1, 1);
    EXPECT_TRUE(cached("sound/c.mp3"));
    EXPECT_FALSE(cached("images/b.png"));
    EXPECT_EQ(percents, std::vector<int>{33});

    rt::loop::current().step_ms(1, 1);
    EXPECT_TRUE(cached("images/b.png"));
    EXPECT_FALSE(cached("data/a.json"));
    EXPECT_TRUE(outcomes.empty());

    rt::loop::current().step_ms(1, 1);
    EXPECT_EQ(kolu_test::resource_dirs::read(dirs.cache() / "data/a.json"), "A");
    EXPECT_EQ(percents, (std::vector<int>{33, 67, 100}));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    rt::loop::current().step_ms(10, 1);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(util_unzip_test, names_leading_outside_the_cache_are_not_written) {
    const std::string outside = (dirs.storage() / "evil").string();
    ASSERT_TRUE(unzip.uncompress(make_zip({{"../escaped", "x"},
                                           {outside, "x"},
                                           {"images\\win.png", "x"},
                                           {std::string("nul\0name", 8), "x"},
                                           {"images/ok.png", "fine"}}),
                                 record()));
    rt::loop::current().step_ms(10, 1);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(cached("images/ok.png"));
    EXPECT_FALSE(std::filesystem::exists(dirs.cache().parent_path() / "escaped"));
    EXPECT_FALSE(std::filesystem::exists(outside));
    std::vector<std::filesystem::path> written;
    for (const auto& file : std::filesystem::recursive_directory_iterator(dirs.cache()))
        if (file.is_regular_file()) written.push_back(file.path());
    EXPECT_EQ(written.size(), 1u);
}

TEST_F(util_unzip_test, a_failed_write_ends_the_unpacking_as_a_failure) {
    kolu_test::resource_dirs::write(dirs.cache() / "blocked", "a file where a directory must go");
    ASSERT_TRUE(unzip.uncompress(make_zip({{"data/first.json", "1"}, {"blocked/inner.png", "2"}}), record()));
    rt::loop::current().step_ms(10, 1);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(cached("data/first.json")) << "no tick follows the failed one";
    EXPECT_TRUE(percents.empty());
}

TEST_F(util_unzip_test, an_archive_without_files_or_unreadable_answers_inside_the_call) {
    EXPECT_TRUE(unzip.uncompress(make_zip({{"images/", ""}, {"images/atlas/", ""}}), record()));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    std::vector<std::uint8_t> cut = make_zip({{"a.txt", "abc"}});
    cut.resize(cut.size() - 6);
    EXPECT_FALSE(unzip.uncompress(cut, record()));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(percents.empty());
}

}  // namespace
