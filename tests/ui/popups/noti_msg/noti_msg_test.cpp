/*
 * Runs the toast popup through the popup manager, frame by frame, from its pop-in to its close.
 * The factory kind registered in SetUp builds the toasts and keeps only a weak reference, so a
 * test can see when one has been freed. A test opens a toast with a payload, reads its text and
 * badge, then counts frames until its tween turns to hiding. A test that waits for the weak
 * reference to expire must first let go of its own strong pointer, or the wait can't end.
 */
#include "ui/popups/noti_msg/noti_msg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../../popup/popup_fixture.h"
#include "logic/lang/lang_manager.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/render/bitmap.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/noti_msg/noti_enum.h"
#include "ui/tween/tween_enum.h"

namespace ui::popups::noti_msg {
namespace {

using ui::popup::gpu::popup_enums;
using ui::tween::tween_enum;

constexpr unsigned TOAST = popup_enums::POPUP_NOTI_MSG;

// Makes the parent folders first, so a caller may name any path under the test's root. The picture
// is one flat colour, as the tests look only at its size.
void write_png(const std::filesystem::path& in_path, int in_w, int in_h) {
    std::filesystem::create_directories(in_path.parent_path());
    const auto png = *rt::picture_encoder::png(rt::bitmap(in_w, in_h, 0xFF00FFFF));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk when the function returns.
    std::ofstream(in_path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// With the defaults the amount is 0, and that is what leaves the badge out: reward type 0 is a
// real type, used for the gold icon below.
rt::payload normal(const std::string& in_text, unsigned in_reward_type = 0, unsigned in_count = 0) {
    return rt::payload(rt::payload_record{{noti_enum::KEY_TYPE, noti_enum::TYPE_NORMAL},
                                          {noti_enum::KEY_MSG, in_text},
                                          {noti_enum::KEY_REWARD_TYPE, in_reward_type},
                                          {noti_enum::KEY_REWARD_COUNT, in_count}});
}

// The toast's atlas in the resource cache and kind 36 made as a toast.
class noti_msg_test : public ui_test::popup_fixture {
public:
    void SetUp() override {
        popup_fixture::SetUp();
        const auto base = root_ / "images/popups/noti_msg/noti_msg";
        std::filesystem::create_directories(base.parent_path());
        std::ofstream(base.string() + ".xml") << R"(<TextureAtlas imagePath="noti_msg.png">
            <SubTexture name="bg" x="0" y="0" width="560" height="70"/>
            <SubTexture name="pic" x="0" y="80" width="60" height="60"/></TextureAtlas>)";
        // 560 by 140 just holds both regions of the atlas: bg covers rows 0 to 69 and pic rows 80
        // to 139.
        write_png(base.string() + ".png", 560, 140);
        // The builder stores the toast weakly: a strong reference here would keep it alive after
        // its close, and the waits on expired() would fail.
        ui::popup::gpu::popup_factory::getInstance().add_kind(TOAST, [this] {
            auto toast = std::make_shared<noti_msg>();
            toast_ = toast;
            ++made_;
            return toast;
        });
    }
    void TearDown() override {
        // The lookup is set through a static call and outlives a test, so it is cleared here
        // before the next test shows a badge.
        noti_reward::set_icon_path_lookup(nullptr);
        popup_fixture::TearDown();
    }

    // Shows a toast and waits until it is up.
    std::shared_ptr<noti_msg> open(const rt::payload& in_arg) {
        // These are EXPECTs, so a failed show still returns, perhaps with null. Callers that go on
        // to use the toast assert it first.
        EXPECT_TRUE(popups().show(TOAST, in_arg));
        EXPECT_TRUE(frames_until([&] { return toast_.lock() && toast_.lock()->visible(); }));
        return toast_.lock();
    }
    // Frames until the toast starts closing.
    int frames_until_closing() {
        // The cap of 400 frames turns a toast that never closes into a failed range check instead
        // of an endless loop. A toast already freed counts as closing.
        int count = 0;
        while (count < 400) {
            auto toast = toast_.lock();
            if (!toast || tween_enum::STATE_PLAYING_HIDE == toast->tween_state()) break;
            phone_.frame();
            ++count;
        }
        return count;
    }

    std::weak_ptr<noti_msg> toast_;
    // Counts builds, which tells a toast that was reused from one that was made anew.
    int made_ = 0;
};

TEST_F(noti_msg_test, shows_its_text_near_the_top_and_closes_itself_two_seconds_later) {
    auto toast = open(normal("saved"));
    ASSERT_TRUE(toast);
    EXPECT_EQ("saved", toast->text()->text());
    EXPECT_FALSE(toast->reward()->visible());
    EXPECT_EQ(nullptr, toast->dark());
    EXPECT_EQ(tween_enum::STATE_PLAYING_SHOW, toast->tween_state());
    // The position is read after the pop-in, since the tween changes the scale that y is
    // multiplied by. These 40 frames are part of the toast's two seconds and are added back below.
    for (int i = 0; i < 40; ++i) phone_.frame();  // popped in
    const double top = toast->group()->y() * toast->scale_y();
    // Without this release the toast could never expire in the wait further down.
    toast.reset();

    const int frames = 40 + frames_until_closing();
    // 2 s, then the 0.01 s close, on 60 frames a second.
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 122);
    ASSERT_TRUE(frames_until([&] { return toast_.expired(); }));
    EXPECT_FALSE(popups().is_show(TOAST));
    EXPECT_NEAR(noti_msg::TOP_Y, top, 1);
}

// The second toast comes 60 frames into the first. Had the first one's timer gone on, the close
// would follow about 60 frames later; a count of 120 to 122 shows the wait began again.
TEST_F(noti_msg_test, a_second_toast_replaces_the_first_and_waits_two_seconds_from_its_own_arrival) {
    auto toast = open(normal("first"));
    for (int i = 0; i < 60; ++i) phone_.frame();
    EXPECT_TRUE(popups().show(TOAST, normal("second")));
    EXPECT_EQ("second", toast->text()->text());
    EXPECT_EQ(tween_enum::STATE_PLAYING_SHOW, toast->tween_state());  // pops in again
    toast.reset();
    const int frames = frames_until_closing();
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 122);
    // One build for two shows: the toast on screen took the new text itself.
    EXPECT_EQ(1, made_);

    // The next toast after it is gone builds a new one.
    ASSERT_TRUE(frames_until([&] { return toast_.expired(); }));
    open(normal("third"));
    EXPECT_EQ(2, made_);
}

// The toast may be gone before a frame finds it visible, so this test calls show directly instead
// of open(), which waits for visibility.
TEST_F(noti_msg_test, an_unknown_type_closes_at_once) {
    popups().show(TOAST, rt::payload(rt::payload_record{{noti_enum::KEY_TYPE, 9}}));
    ASSERT_TRUE(frames_until([&] { return toast_.expired(); }));
    EXPECT_FALSE(popups().is_show(TOAST));
}

// With "{0} / {0}" and the receiver "mina" the text becomes "mina / {0}": one replacement, with
// the second placeholder left as written.
TEST_F(noti_msg_test, a_send_message_fills_only_the_first_placeholder) {
    ASSERT_TRUE(logic::lang::lang_manager::getInstance().load_table(R"({"TXT_MSG_SEND": "{0} / {0}"})"));
    auto toast = open(rt::payload(rt::payload_record{{noti_enum::KEY_TYPE, noti_enum::TYPE_SEND_MSG},
                                                     {noti_enum::KEY_RECEIVER, "mina"}}));
    ASSERT_TRUE(toast);
    EXPECT_EQ("mina / {0}", toast->text()->text());
}

TEST_F(noti_msg_test, the_badge_shows_the_amount_beside_the_reward_icon) {
    const auto icon = root_ / "images/reward/gold.png";
    write_png(icon, 64, 64);
    // Only type 0 has a path. Any other type, such as the 7 used below, gets an empty one and so
    // counts as a reward without a picture.
    noti_reward::set_icon_path_lookup([icon](std::uint64_t in_type) { return 0 == in_type ? icon.string() : ""; });
    auto toast = open(normal("a gift", 0, 50));
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->reward()->visible());
    EXPECT_EQ("+50", toast->reward()->count_text()->text());
    // The icon may arrive some frames after the toast. Width 64 proves that the written file is
    // the one loaded, and the checks after it that it is drawn at ICON_SIZE whatever its own size.
    ASSERT_TRUE(frames_until([&] { return toast->reward()->icon()->get_texture() &&
                                          64 == toast->reward()->icon()->get_texture()->width(); }));
    EXPECT_DOUBLE_EQ(noti_reward::ICON_SIZE, toast->reward()->icon()->width());
    EXPECT_DOUBLE_EQ(noti_reward::ICON_SIZE, toast->reward()->icon()->height());

    // No amount, or a reward without a picture: the text alone.
    popups().show(TOAST, normal("nothing", 0, 0));
    EXPECT_FALSE(toast->reward()->visible());
    popups().show(TOAST, normal("unknown", 7, 3));
    EXPECT_FALSE(toast->reward()->visible());
    EXPECT_EQ("unknown", toast->text()->text());
}

TEST_F(noti_msg_test, taps_beside_the_toast_reach_the_screen_below) {
    auto toast = open(normal("hello"));
    ASSERT_TRUE(toast);
    // Well below the strip, and to its side at its own height.
    for (const rt::point at : {rt::point{px(384), px(900)}, rt::point{px(5), px(170)}}) {
        // The hit object may be a child of the toast, so the walk goes up through its parents to
        // the root. A point that hits nothing passes too.
        for (const rt::display_object* hit = phone_.app().stage().hit_test(at); hit; hit = hit->parent())
            EXPECT_NE(toast.get(), hit);
    }
}

}  // namespace
}  // namespace ui::popups::noti_msg
