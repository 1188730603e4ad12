/*
 * Checks that zip_reader gives back sound archives whole and refuses damaged, escaping or
 * oversized ones. Archives are built in memory by make_zip, or by lay_out_zip where a test must
 * know the offsets at which to cut or alter one. read_entries takes the directory first, then
 * read_content hands out a single entry's bytes in pieces; reads_whole chains the two. Failure is
 * judged by the returned value and by the error text, so the tests start from an empty error
 * string.
 */
#include "update/zip_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zip_fixture.h"

namespace {

using update::zip_info;
using update::zip_reader;
using update_test::lay_out_zip;
using update_test::make_zip;
using update_test::zip_entry;

// Joins the pieces that read_content hands out into one string. Its return value is dropped here,
// so a failed read may give back part of the content and shows only in out_error, which the caller
// has to look at.
std::string content_of(const std::vector<std::uint8_t>& in_archive, const zip_info& in_entry, std::string& out_error) {
    std::string content;
    zip_reader::read_content(in_archive, in_entry, [&](std::span<const std::uint8_t> in_piece) {
        content.append(in_piece.begin(), in_piece.end());
        return true;
    }, out_error);
    return content;
}

// True when the archive reads whole: its directory and every file's content.
bool reads_whole(const std::vector<std::uint8_t>& in_archive, std::string& out_error) {
    // Any text in out_error counts as a failure further down, so callers pass in an empty string.
    const auto entries = zip_reader::read_entries(in_archive, out_error);
    if (!entries) return false;
    for (const zip_info& entry : *entries) {
        content_of(in_archive, entry, out_error);
        if (!out_error.empty()) return false;
    }
    return true;
}

// The entries pair both storage methods with and without a data descriptor, their last field:
// a.json is stored and b.png deflated without one, c.png stored and d.png deflated with one. The
// extra "d" makes the content of d.png differ from b.png, so bytes taken from the wrong entry
// would show.
TEST(zip_reader, entries_come_in_archive_order_stored_and_deflated_alike_with_or_without_a_data_descriptor) {
    const std::string big(5000, 'k');
    const std::vector<std::uint8_t> archive = make_zip({{"data/a.json", "{\"a\":1}", false},
                                                        {"images/", ""},
                                                        {"images/b.png", big, true},
                                                        {"sound/empty.mp3", "", true},
                                                        {"images/c.png", "stored after", false, {}, {}, true},
                                                        {"images/d.png", big + "d", true, {}, {}, true}});
    std::string error;
    const auto entries = zip_reader::read_entries(archive, error);
    ASSERT_TRUE(entries) << error;
    const std::vector<std::pair<std::string, std::string>> expected{{"data/a.json", "{\"a\":1}"},
                                                                    {"images/b.png", big},
                                                                    {"sound/empty.mp3", ""},
                                                                    {"images/c.png", "stored after"},
                                                                    {"images/d.png", big + "d"}};
    // Ends the test when the counts differ, since the loop below indexes the entries by the
    // expected list.
    ASSERT_EQ(entries->size(), expected.size()) << "the directory entry is passed over";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*entries)[i].filename(), expected[i].first);
        EXPECT_EQ(content_of(archive, (*entries)[i], error), expected[i].second) << expected[i].first;
        EXPECT_TRUE(error.empty()) << error;
    }
}

TEST(zip_reader, damaged_archives_are_refused_whole) {
    const std::string content = "the quick brown fox jumps over the lazy dog, twice: the quick brown fox";
    // The layout also tells where each entry and the central directory begin, so cuts can fall
    // exactly on a boundary.
    const update_test::zip_layout three = lay_out_zip({{"a.txt", content}, {"b.txt", content}, {"c.png", content}});
    const std::vector<std::uint8_t>& whole = three.bytes;
    // Keeps the first in_size bytes. An entry here starts with a 30-byte local header and its
    // 5-byte name, so 20 ends inside the header and 40 ends five bytes into the data.
    auto cut_at = [&](std::size_t in_size) { return std::vector<std::uint8_t>(whole.begin(), whole.begin() + in_size); };
    std::vector<std::uint8_t> junk_in_front{'j', 'u', 'n', 'k'};
    // Room made first: GCC 12's optimiser otherwise warns falsely (-Warray-bounds) of the insert.
    junk_in_front.reserve(junk_in_front.size() + whole.size());
    junk_in_front.insert(junk_in_front.end(), whole.begin(), whole.end());
    std::vector<std::uint8_t> bad_stream = make_zip({{"a.txt", content}});
    // The 30 bytes of local header and the 5 letters of "a.txt" put the first data byte at offset
    // 35. Its lowest bit is the last-block flag and the next two are the block type, which 0xFF
    // sets to 3.
    bad_stream[30 + 5] = 0xFF;  // the first deflate block's header becomes a reserved block type
    std::vector<std::uint8_t> renamed = whole;
    renamed[30] = 'x';  // the first local header names "x.txt", the directory "a.txt"
    std::vector<std::uint8_t> miscounted = whole;
    // Without an archive comment the end record is the last 22 bytes: its total count stands at
    // offset 10, which is size - 12, and the count for this disk at offset 8, which is size - 14.
    // Both change alike, so they agree with each other and contradict only the directory.
    miscounted[miscounted.size() - 12] = 2;  // the end record counts two records of three
    miscounted[miscounted.size() - 14] = 2;
    std::vector<std::uint8_t> gap = whole;
    // Shifts the second entry and what follows by seven bytes, while the offsets stored in the
    // directory stay as they were.
    gap.insert(gap.begin() + static_cast<std::ptrdiff_t>(three.entry_at[1]), 7, 'x');

    struct damage {
        const char* what;
        std::vector<std::uint8_t> archive;
    };
    const damage cases[] = {
        {"nothing at all", {}},
        {"junk in front", junk_in_front},
        {"cut inside a local header", cut_at(20)},
        {"cut inside an entry's data", cut_at(40)},
        {"cut exactly between two entries", cut_at(three.entry_at[2])},
        {"cut exactly before the central directory", cut_at(three.directory_at)},
        {"cut inside the end record", cut_at(whole.size() - 4)},
        {"bytes hidden between two entries", gap},
        {"a local header naming another file", renamed},
        {"an end record counting fewer records", miscounted},
        {"a CRC-32 that does not match", make_zip({{"a.txt", content, true, 0x12345678u}})},
        {"more content than stated", make_zip({{"a.txt", content, true, {}, 10u}})},
        {"less content than stated", make_zip({{"a.txt", content, true, {}, 1000u}})},
        {"a stored entry longer than stated", make_zip({{"a.txt", content, false, {}, 10u}})},
        {"a damaged deflate stream", bad_stream},
        {"a stored entry whose data descriptor states a wrong CRC-32", make_zip({{"a.txt", content, false, 7u, {}, true}})},
    };
    for (const damage& c : cases) {
        std::string error;
        // Some damage, such as a wrong CRC-32, may show only once content is read, so the
        // directory alone is not enough to try.
        EXPECT_FALSE(reads_whole(c.archive, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    // The untouched archive has to pass, or the refusals above would prove nothing.
    EXPECT_TRUE(reads_whole(whole, error)) << error;
}

// A good entry stands first in each archive, so one bad name must refuse that one too. The length
// 8 keeps the NUL inside its string, and "../images/" shows that a directory entry's name is
// checked although such entries are passed over.
TEST(zip_reader, a_name_leading_outside_the_cache_refuses_the_whole_archive) {
    for (const std::string& name : {std::string("../escaped"), std::string("/tmp/evil"), std::string("images\\win.png"),
                                    std::string("nul\0name", 8), std::string("../images/"), std::string("")}) {
        std::string error;
        EXPECT_FALSE(zip_reader::read_entries(make_zip({{"images/ok.png", "fine"}, {name, "x"}}), error)) << name;
        EXPECT_NE(error.find("outside the cache"), std::string::npos) << error;
    }
}

TEST(zip_reader, archives_stating_too_much_are_refused_before_anything_is_inflated) {
    constexpr std::uint32_t MB = 1 << 20;
    // Stated sizes the data cannot back: the limits are checked first. A
    // megabyte that does not pack keeps 60 MB within the ratio.
    std::string noise(MB, '\0');
    std::uint32_t seed = 12345;
    // The fixed seed gives the same noise on each run. The unsigned state wraps at 32 bits, and
    // its top byte is the one taken.
    for (char& c : noise) c = static_cast<char>((seed = seed * 1664525u + 1013904223u) >> 24);
    struct too_much {
        const char* what;
        std::vector<zip_entry> entries;
        // Part of the expected message, so a case refused by a different limit fails the test.
        const char* reason;
    };
    std::vector<zip_entry> five_of_60_mb;
    // Each entry states 60 MB, which the entry limit lets through, but five come to 300 MB. The
    // packed noise of about 1 MB behind each keeps the ratio near 60 to 1, so the total is what
    // refuses them.
    for (int i = 0; i < 5; ++i) five_of_60_mb.push_back({"sound/" + std::to_string(i) + ".mp3", noise, true, {}, 60 * MB});
    const too_much cases[] = {
        {"an entry above the entry limit", {{"a.png", noise, true, {}, 65 * MB}}, "larger than"},
        {"entries above the total limit together", five_of_60_mb, "come to more than"},
        {"an entry packed tighter than the ratio", {{"a.png", std::string(100 * 1024, 'p'), true, {}, 20 * MB}}, "tighter"},
    };
    for (const too_much& c : cases) {
        std::string error;
        EXPECT_FALSE(zip_reader::read_entries(make_zip(c.entries), error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    // Small texts may pack as tight as they like.
    std::string error;
    EXPECT_TRUE(reads_whole(make_zip({{"data/blank.json", std::string(500 * 1024, ' ')}}), error)) << error;
}

TEST(zip_reader, a_lying_entry_stops_at_its_stated_size) {
    // 8 MB of zeros stated as 1 KB: nothing beyond the kilobyte is handed on.
    const std::vector<std::uint8_t> archive = make_zip({{"a.png", std::string(8 << 20, '\0'), true, {}, 1024u}});
    std::string error;
    const auto entries = zip_reader::read_entries(archive, error);
    ASSERT_TRUE(entries) << error;
    std::size_t handed = 0;
    EXPECT_FALSE(zip_reader::read_content(archive, entries->front(), [&](std::span<const std::uint8_t> in_piece) {
        handed += in_piece.size();
        return true;
    }, error));
    // An upper bound and not an exact count, since the reader may stop before it reaches the
    // stated size.
    EXPECT_LE(handed, 1024u);
    EXPECT_FALSE(error.empty());
}

}  // namespace
