/*
 * Feeds the upload's progress popup with events from the game bus and checks the percentage, the
 * gauge and the running dots it shows. The fixture writes a small atlas to disk, registers the
 * popup kinds and opens the popup through the manager, while each test finds it by searching the
 * popup layer. The popup counts only events that arrive while it is open, so a test opens it first
 * and sends parts afterwards. Hiding is checked both after the popup has settled and straight
 * after the request to show it.
 */
#include "ui/popups/data_transfer/data_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../../popup/popup_fixture.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/core/loop.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/network_error/start_up_popups.h"

namespace ui::popups::data_transfer {
namespace {

using common_lib::layer::layer_enum;
using ui::popup::gpu::popup_enums;

// Kind 85 as the program registers it, with its atlas in the resource cache.
class data_transfer_test : public ui_test::popup_fixture {
public:
    // The base fixture comes first, then the atlas files, which must be on disk before a popup of
    // this kind is opened. The picture is 420 by 70 so that both regions fit: the gauge ends at 40
    // + 24 = 64.
    void SetUp() override {
        popup_fixture::SetUp();
        const auto base = root_ / "images/popups/data_transfer/data_transfer";
        std::filesystem::create_directories(base.parent_path());
        std::ofstream(base.string() + ".xml") << R"(<TextureAtlas imagePath="data_transfer.png">
            <SubTexture name="frame" x="0" y="0" width="420" height="36"/>
            <SubTexture name="gauge" x="0" y="40" width="408" height="24"/></TextureAtlas>)";
        const auto png = *rt::picture_encoder::png(rt::bitmap(420, 70, 0xFF8800FF));
        // Binary mode keeps the PNG bytes from being changed as line ends on platforms that
        // translate them. The temporary stream closes at the end of the statement, so the file is
        // complete by then.
        std::ofstream(base.string() + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        network_error::start_up_popups::install();
    }

    // Looks at the layer's children instead of asking the manager, so it tells what is really on
    // the stage. Null when there is none.
    std::shared_ptr<data_transfer> on_layer() {
        auto holder = layer(layer_enum::LAYER_POPUP);
        for (int i = 0; i < holder->num_children(); ++i)
            if (auto found = std::dynamic_pointer_cast<data_transfer>(holder->child_at(i))) return found;
        return nullptr;
    }
    std::shared_ptr<data_transfer> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_DATA_TRANSFER));
        // Waits until the popup is visible and its tween state reads 0, so that tests do not start
        // in the middle of its entrance.
        EXPECT_TRUE(frames_until([&] {
            auto p = on_layer();
            return p && p->visible() && 0 == p->tween_state();
        }));
        return on_layer();
    }
    // Sends the event once per answer received. It goes out on the bus, with no popup named.
    void parts(int in_count) {
        for (int i = 0; i < in_count; ++i)
            logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_DATA_TRANSFER_RECEIVED_PART);
    }
};

TEST_F(data_transfer_test, every_answer_adds_three_percent_up_to_ninety) {
    parts(5);  // before the popup: not counted
    auto popup = open();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(popup->percent(), 0);
    // 15 parts at 3 each make 45. Another 15 would reach 90, the cap, and the 31st part must leave
    // it there.
    parts(15);
    EXPECT_EQ(popup->percent(), 45);
    EXPECT_DOUBLE_EQ(popup->gauge()->ratio(), 0.45);
    parts(15);
    EXPECT_EQ(popup->percent(), 90);
    parts(1);
    EXPECT_EQ(popup->percent(), 90);
    EXPECT_DOUBLE_EQ(popup->gauge()->ratio(), 0.9);
}

TEST_F(data_transfer_test, the_dots_run_one_two_three_none) {
    auto popup = open();
    ASSERT_NE(nullptr, popup);
    parts(15);
    const std::string start = popup->percent_line()->text();
    // Whatever follows the number is counted as dots, by length. This holds only while the
    // percentage has two digits, which the 15 parts above see to.
    const auto dots = [&] { return popup->percent_line()->text().size() - std::string("45%").size(); };
    std::size_t before = dots();
    // The first count is not assumed, only the step from one to the next. Five ticks cover the
    // cycle of four from any start: from 1 the counts run 2, 3, 0, 1, 2.
    for (int tick = 0; tick < 5; ++tick) {
        rt::loop::current().step_ms(data_transfer::DOT_INTERVAL_MS);
        const std::size_t now = dots();
        EXPECT_EQ(now, before == 3 ? 0u : before + 1) << start;
        before = now;
    }
    EXPECT_EQ(popup->percent_line()->text().substr(0, 3), "45%");
}

TEST_F(data_transfer_test, a_tap_outside_leaves_it_and_a_hide_removes_it) {
    auto popup = open();
    ASSERT_NE(nullptr, popup);
    phone_.app().tap(10, 10);
    frames(40);
    EXPECT_EQ(popup, on_layer());
    EXPECT_TRUE(popups().hide(popup_enums::POPUP_DATA_TRANSFER));
    frames(60);
    EXPECT_EQ(nullptr, on_layer());
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_DATA_TRANSFER));
    // The next upload starts at 0.
    auto next = open();
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(next->percent(), 0);
}

// The upload may end before the atlas has loaded: the popup must not stay.
TEST_F(data_transfer_test, a_hide_before_the_build_ends_leaves_nothing_on_screen) {
    ASSERT_TRUE(popups().show(popup_enums::POPUP_DATA_TRANSFER));
    // No frame is stepped between show and hide, so the hide comes while the popup is still being
    // built.
    popups().hide(popup_enums::POPUP_DATA_TRANSFER);
    frames(90);
    auto popup = on_layer();
    // Either outcome will do, a popup never added or one left invisible. The 90 frames before give
    // a late build time to show itself.
    EXPECT_TRUE(popup == nullptr || !popup->visible());
    EXPECT_FALSE(circle_up());
}

}  // namespace
}  // namespace ui::popups::data_transfer
