/*
 * Parses skeleton JSON and checks both what is kept of good data and that bad data is turned away
 * whole, with a null result and an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/skeleton/skeleton_data.h"
#include "skeleton_fixture.h"

namespace {

TEST(skeleton_data, reads_bones_animations_in_order_and_sorted_keys) {
    auto data = test_skel::walker_data();
    ASSERT_NE(nullptr, data);
    EXPECT_EQ("walker", data->name());
    auto* arm = data->armature("walker");
    ASSERT_NE(nullptr, arm);
    // A parent is kept as its index in bones. Since a parent listed after its child is refused, a
    // walk in bone order meets parents before their children.
    EXPECT_EQ(0, arm->bones[1].parent);
    ASSERT_EQ(3u, arm->animations.size());
    EXPECT_EQ("walk", arm->animations[0].name);
    EXPECT_FALSE(arm->animations[0].loop);
    EXPECT_TRUE(arm->animations[1].loop);
    auto& translate = arm->animations[0].timelines[0].translate;
    ASSERT_EQ(2u, translate.size());
    EXPECT_EQ(0, translate[0].frame);
    auto& blink = *arm->animation("blink");
    EXPECT_EQ("parts/green", blink.displays[2][0].display.texture);
    EXPECT_EQ(nullptr, arm->animation("Walk"));  // names are case-sensitive
}

// No duration is given, so the latest key of any kind decides: the rotate key is at frame 7 and
// the display key at 9, which makes it 9. Looking at the timelines alone would cut the display key
// off.
TEST(skeleton_data, duration_defaults_to_the_last_key) {
    auto data = rt::skeleton_data::parse(R"({"name":"n","armatures":[{"name":"n","bones":[{"name":"b"}],
        "animations":[{"name":"a","timelines":[{"bone":"b","rotate":[{"frame":7,"angle":1}]}],
                       "displays":[{"bone":"b","frame":9,"texture":""}]}]}]})");
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(9, data->armature("n")->animations[0].duration);
}

TEST(skeleton_data, refuses_data_that_cannot_be_played) {
    // Builds a document that is sound apart from the piece passed in, so that a refusal can be put
    // down to that piece.
    auto wrap = [](const std::string& in_bones, const std::string& in_anims = "[]") {
        return R"({"name":"n","armatures":[{"name":"n","bones":)" + in_bones + R"(,"animations":)" + in_anims + "}]}";
    };
    std::vector<std::pair<const char*, std::string>> cases = {
        {"not json", "{"},
        {"no name", R"({"armatures":[]})"},
        {"armature without a name", R"({"name":"n","armatures":[{"bones":[]}]})"},
        {"bone listed twice", wrap(R"([{"name":"b"},{"name":"b"}])")},
        {"parent listed later", wrap(R"([{"name":"c","parent":"b"},{"name":"b"}])")},
        {"position not a number", wrap(R"([{"name":"b","x":"3"}])")},
        {"key without a frame", wrap(R"([{"name":"b"}])", R"([{"name":"a","timelines":[{"bone":"b","rotate":[{"angle":3}]}]}])")},
        {"timeline of an unknown bone", wrap(R"([{"name":"b"}])", R"([{"name":"a","timelines":[{"bone":"x"}]}])")},
        {"negative duration", wrap(R"([{"name":"b"}])", R"([{"name":"a","duration":-1}])")},
    };
    for (auto& [what, text] : cases) {
        // Fresh for each case, or the text left by an earlier refusal would hide a case that
        // reports nothing.
        std::string error;
        EXPECT_EQ(nullptr, rt::skeleton_data::parse(text, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

}  // namespace
