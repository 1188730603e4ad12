#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/utf8.h"

namespace {

// "a", Korean "콜" (3 bytes, 1 unit), "😀" U+1F600 (4 bytes, a surrogate pair).
const std::string MIXED = "a\xEC\xBD\x9C\xF0\x9F\x98\x80" "b";

TEST(utf8, validity_follows_the_well_formed_table) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true}, {"plain", true}, {MIXED, true}, {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
        {"\xC0\xAF", false},               // overlong "/"
        {"\xE0\x80\xAF", false},           // overlong
        {"\xED\xA0\x80", false},           // a lone surrogate
        {"\xF4\x90\x80\x80", false},       // above U+10FFFF
        {"\xEC\xBD", false},               // cut short at the end
        {"\xEC\xBDx", false},              // cut short before ASCII
        {"\x80", false}, {"\xFF", false},  // not a lead byte
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(valid, rt::utf8::is_valid(text)) << testing::PrintToString(text);
}

TEST(utf8, utf16_length_counts_a_pair_for_code_points_above_the_basic_plane) {
    EXPECT_EQ(0u, rt::utf8::utf16_length(""));
    EXPECT_EQ(5u, rt::utf8::utf16_length(MIXED));
    EXPECT_EQ(4u, rt::utf8::code_point_count(MIXED));
    // 12 Korean syllables: 36 bytes, 12 units.
    std::string name;
    for (int i = 0; i < 12; ++i) name += "\xEC\xBD\x9C";
    EXPECT_EQ(12u, rt::utf8::utf16_length(name));
    // A broken byte counts once, as its replacement would.
    EXPECT_EQ(3u, rt::utf8::utf16_length("a\xFF" "b"));
}

TEST(utf8, cut_utf16_stops_before_a_pair_it_cannot_hold_whole) {
    const std::vector<std::pair<std::size_t, std::string>> cuts = {
        {0, ""}, {1, "a"}, {2, "a\xEC\xBD\x9C"},
        {3, "a\xEC\xBD\x9C"},  // the pair needs units 3 and 4
        {4, "a\xEC\xBD\x9C\xF0\x9F\x98\x80"}, {5, MIXED}, {99, MIXED},
    };
    for (const auto& [units, expected] : cuts) EXPECT_EQ(expected, rt::utf8::cut_utf16(MIXED, units)) << units;
}

TEST(utf8, cut_by_code_points_keeps_whole_characters) {
    EXPECT_EQ("", rt::utf8::cut_code_points(MIXED, 0));
    EXPECT_EQ("a\xEC\xBD\x9C", rt::utf8::cut_code_points(MIXED, 2));
    EXPECT_EQ("a\xEC\xBD\x9C\xF0\x9F\x98\x80", rt::utf8::cut_code_points(MIXED, 3));
    EXPECT_EQ(MIXED, rt::utf8::cut_code_points(MIXED, 10));
}

}  // namespace
