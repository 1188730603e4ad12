/*
 * Checks that rt::join_path accepts only relative names that stay below the root, and that
 * rt::is_plain_file_name accepts only a single segment.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/io/join_path.h"

namespace {

struct join_case {
    // A std::string and not a char pointer, so that the row with an embedded NUL keeps all three
    // of its bytes.
    std::string name;
    bool accepted;
};

TEST(join_path, keeps_names_below_the_root_and_refuses_the_rest) {
    using namespace std::string_literals;
    // Dots count by whole segment: "a..b/..." passes because neither segment is exactly "..",
    // while "images/.." is refused although it leads no further than the root.
    const join_case cases[] = {
        {"images/login/bg.png", true},
        {"data/stage.json", true},
        {"font/nanum.pack", true},
        {"images/common_popup/", true},
        {"./sound/a.mp3", true},
        {"a..b/...", true},
        {"images/a:b.png", true},  // a colon below the first segment is only a name
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../x", false},
        {"images/../../x", false},
        {"images/..", false},
        {"images\\..\\x", false},
        {"a\\b", false},
        {"a\0b"s, false},
        {"http://host/pic.png", false},
        {"file:///etc/passwd", false},
        {"c:/windows", false},
        {"x:", false},
    };
    for (const auto& c : cases) {
        auto joined = rt::join_path("/root", c.name);
        EXPECT_EQ(c.accepted, joined.has_value()) << '"' << c.name << '"';
        if (joined) {
            // Paths compare as text, so "./sound/a.mp3" must come back as "/root/./sound/a.mp3",
            // joined but not normalised.
            EXPECT_EQ(std::filesystem::path("/root") / c.name, *joined);
        }
    }
}

TEST(join_path, plain_file_names_are_single_accepted_segments) {
    EXPECT_TRUE(rt::is_plain_file_name("user_data"));
    EXPECT_TRUE(rt::is_plain_file_name("achievement_daily_data"));
    for (const char* bad : {"", ".", "..", "a/b", "/user_data", "a\\b", "x:y"})
        EXPECT_FALSE(rt::is_plain_file_name(bad)) << bad;
}

}  // namespace
