// The heroine's talk bubble takes the size its text needs, wraps a long
// text, and keeps its tail's tip on the spot it is anchored to.
#include "ui/dress_room/bubble.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/render/bitmap.h"
#include "runtime/text/fonts.h"

namespace ui::dress_room {
namespace {

class bubble_test : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
    }
    // A picture of the bubble's size: its cells are cut by the bubble's own plan.
    static std::shared_ptr<rt::texture> picture() { return rt::texture::from_bitmap(rt::bitmap(60, 46, 0xFFFFFFFF)); }
};

TEST_F(bubble_test, it_is_sized_to_its_text_and_its_tail_stays_on_the_anchor) {
    auto talk = std::make_shared<bubble>(picture(), nullptr);
    constexpr double ANCHOR_X = 8, ANCHOR_Y = -150;
    talk->set_anchor(ANCHOR_X, ANCHOR_Y);
    struct shown {
        double width, height;
    };
    auto say = [&](const std::string& in_text) {
        talk->set_info(in_text, true, true, 0);
        const rt::point tip = talk->tail_tip();
        EXPECT_DOUBLE_EQ(ANCHOR_X, talk->x() + tip.x) << in_text;
        EXPECT_DOUBLE_EQ(ANCHOR_Y, talk->y() + tip.y) << in_text;
        EXPECT_GT(tip.y, talk->body_height()) << "the tail hangs below the body";
        EXPECT_LT(tip.x, talk->body_width() / 4) << "at its left, towards the heroine";
        // The text's box lies inside the body.
        const auto& txt = talk->txt();
        EXPECT_GE(txt->x(), 0);
        EXPECT_LE(txt->x() + txt->box_width(), talk->body_width()) << in_text;
        EXPECT_LE(txt->y() + txt->box_height(), talk->body_height()) << in_text;
        return shown{talk->body_width(), talk->body_height()};
    };
    const shown short_one = say("힘내!");
    const shown longer = say("최고 기록이야!");
    const shown wrapped = say("오늘도 같이 달려 줘서 정말 고마워! 다음 스테이지에서도 최고 기록을 세워 보자!");
    EXPECT_LT(short_one.width, longer.width) << "a longer line makes a wider bubble";
    EXPECT_DOUBLE_EQ(short_one.height, longer.height) << "one line each";
    EXPECT_LE(wrapped.width, bubble::MAX_TEXT_WIDTH + 60) << "a long text wraps";
    EXPECT_GT(wrapped.height, longer.height + bubble::TEXT_SIZE) << "onto more lines";
    EXPECT_LT(short_one.width, 180) << "a short word gets a small bubble";
    talk->clear();
}

}  // namespace
}  // namespace ui::dress_room
