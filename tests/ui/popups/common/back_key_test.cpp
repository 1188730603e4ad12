// The back key on the screens a player can leave the game from: it closes
// the popup on top (pressing its close or cancel, where a tap could press
// it), and asks whether to leave only when nothing that may close is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_popup_fixture.h"
#include "logic/enums.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/network_error/network_error.h"
#include "ui/popups/network_error/start_up_popups.h"

namespace ui::popups::common {
namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

class back_key_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        ui::popups::network_error::start_up_popups::install();
        exit_listener_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_EXIT_GAME,
                                                                            [this](rt::event&) { ++exits_; });
    }
    // Nothing of a test stays open for the next one.
    void TearDown() override {
        for (unsigned kind : {popup_enums::POPUP_COMMON, popup_enums::POPUP_COMMON_CONFIRM, popup_enums::POPUP_NETWORK_ERROR})
            popups().remove_item(kind);
        frames(2);
        common_popup_fixture::TearDown();
    }
    bool back() { return popups().answer_back_key(); }
    bool asks_to_leave() {
        return message_shown() && message_popup()->message()->text() == text(lang_enum::TXT_EXIT);
    }
    // Closed and gone from its layer (a back during its hide is still its own).
    bool message_gone() {
        return frames_until([&] { return !message_popup(); });
    }

    int exits_ = 0;
    rt::subscription exit_listener_;
};

TEST_F(back_key_test, with_nothing_open_it_asks_to_leave_and_back_again_takes_the_cancel) {
    ASSERT_TRUE(back());
    ASSERT_TRUE(asks_to_leave());
    ASSERT_TRUE(back());
    ASSERT_TRUE(message_gone()) << "the question closes as its Cancel does";
    EXPECT_EQ(0, exits_);
    EXPECT_EQ(1, hides_);
    // Asked again, OK still leaves.
    back();
    ASSERT_TRUE(asks_to_leave());
    tap_on(*message_popup()->button_of(common_popup::BTN_OK));
    EXPECT_EQ(1, exits_);
}

TEST_F(back_key_test, a_message_on_screen_closes_with_its_button_and_the_question_does_not_replace_it) {
    std::vector<std::string> calls;
    ASSERT_TRUE(popups().show_common_popup(
        text(lang_enum::TXT_NOT_ENABLED_ENTER_STAGE),
        {std::make_shared<common_popup_btn_data>(common_popup::BTN_CONFIRM, [&] { calls.emplace_back("confirm"); })}));
    ASSERT_TRUE(message_shown());
    back();
    EXPECT_EQ(std::vector<std::string>{"confirm"}, calls) << "back chooses the single button, as a tap outside does";
    // A second back while it closes is taken by it, not turned into the question.
    back();
    ASSERT_TRUE(message_gone());
    EXPECT_EQ(std::vector<std::string>{"confirm"}, calls);
    EXPECT_EQ(1, hides_);
    EXPECT_EQ(0, exits_);
}

// The purchase question: back does what its close does (no purchase), but
// only where a tap could press the close; with something over the close
// (a lesson's mask, an overlay) it does nothing, and the game is not left
// either.
TEST_F(back_key_test, a_question_with_a_close_takes_the_key_where_a_tap_could_press_the_close) {
    int bought = 0;
    const auto ask = [&] {
        ASSERT_TRUE(popups().show_common_confirm_popup(text(lang_enum::TXT_CONFIRM), "4,000", [&] { ++bought; }));
        ASSERT_TRUE(confirm_shown());
    };
    ask();
    // An overlay over the whole screen, above the question's layer.
    auto cover = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0x00000080)));
    cover->set_width(logic::enums::WIDTH);
    cover->set_height(logic::enums::HEIGHT);
    common_lib::layer::gpu::layer_manager::getInstance()->add_obj(common_lib::layer::layer_enum::LAYER_WEB_CONTAINER, cover);
    ASSERT_TRUE(back());
    frames(40);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM)) << "its close lies under the overlay";
    EXPECT_FALSE(asks_to_leave());

    cover->remove_from_parent();
    ASSERT_TRUE(back());
    ASSERT_TRUE(frames_until([&] { return !popups().is_show(popup_enums::POPUP_COMMON_CONFIRM); }));
    EXPECT_FALSE(asks_to_leave());
    EXPECT_EQ(0, bought) << "closed as its close does";
    frames(40);
    // Asked again, its confirm still buys.
    ask();
    tap_on(*confirm_popup()->action_button());
    EXPECT_EQ(1, bought);
    EXPECT_EQ(0, exits_);
}

TEST_F(back_key_test, a_popup_that_stays_by_design_leaves_the_question_to_the_back_key) {
    ASSERT_TRUE(ui::popups::network_error::start_up_popups::show_network_error([] {}));
    ASSERT_TRUE(frames_until([&] { return popups().is_show(popup_enums::POPUP_NETWORK_ERROR); }));
    frames(40);
    back();
    ASSERT_TRUE(asks_to_leave()) << "the question opens above the popup that cannot close";
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_NETWORK_ERROR));
    // The question is on top now: back closes it and the error stays.
    back();
    ASSERT_TRUE(message_gone());
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_NETWORK_ERROR));
    EXPECT_EQ(0, exits_);
}

}  // namespace
}  // namespace ui::popups::common
