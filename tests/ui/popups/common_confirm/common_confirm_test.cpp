/*
 * Opens the confirmation through the popup manager with a callback, then taps its buttons and
 * steps frames to see when that callback runs and when the popup goes. What happened is read from
 * the popup itself, from the shown and hidden counters the fixture keeps, and from locals the
 * callbacks capture by reference. The rules held here are that the action runs its callback before
 * any close begins and at most once per showing, that the other ways out run nothing, and that a
 * callback may put a new question into the same popup.
 */
#include "ui/popups/common_confirm/common_confirm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common/common_popup_fixture.h"
#include "logic/game/popup_queue.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/tween/tween_enum.h"

namespace ui::popups::common_confirm {
namespace {

using ui::popup::gpu::popup_enums;
using ui::tween::tween_enum;

class common_confirm_test : public ui_test::common_popup_fixture {};

TEST_F(common_confirm_test, shows_the_label_and_message_and_its_action_runs_the_callback_once_before_closing) {
    // One entry per call, holding the tween state at that moment, so the vector proves both how
    // often the callback ran and that it ran before the hide.
    std::vector<unsigned> state_at_call;
    ASSERT_TRUE(popups().show_common_confirm_popup("Buy", "Spend 10 rubies?", [&] {
        state_at_call.push_back(confirm_popup()->tween_state());
    }));
    ASSERT_TRUE(confirm_shown());
    auto popup = confirm_popup();
    EXPECT_EQ("Buy", popup->action_label()->text());
    EXPECT_EQ("Spend 10 rubies?", popup->message()->text());
    EXPECT_DOUBLE_EQ((popup->group()->width() - popup->action_button()->width()) / 2, popup->action_button()->x());
    EXPECT_GT(popup->close_button()->x(), popup->group()->width() / 2);
    EXPECT_LT(popup->close_button()->y(), popup->action_button()->y());
    EXPECT_EQ(1, shows_);

    tap_on(*popup->action_button());
    // The second tap lands while the hide is already playing, and must not reach the callback.
    tap_on(*popup->action_button());
    ASSERT_EQ(1u, state_at_call.size()) << "a double tap acts once";
    EXPECT_NE(tween_enum::STATE_PLAYING_HIDE, state_at_call[0]) << "the callback runs before the close starts";
    EXPECT_EQ(tween_enum::STATE_PLAYING_HIDE, popup->tween_state());
    EXPECT_EQ(1, hides_);
    EXPECT_NE(1, popup->action_button()->scale_x()) << "the press spring runs";
    ASSERT_TRUE(frames_until([&] { return !confirm_popup(); }));
    EXPECT_EQ(1u, state_at_call.size());
}

TEST_F(common_confirm_test, the_close_button_runs_nothing_and_a_tap_outside_never_closes_it) {
    int calls = 0;
    // A message waits in the queue before the popup opens. Without it the last check would pass
    // even if closing did move the queue on.
    logic::game::popup_queue::getInstance().push(logic::game::popup_queue::TYPE_COMMON_POPUP, "waits");
    popups().show_common_confirm_popup("OK", "sure?", [&] { ++calls; });
    ASSERT_TRUE(confirm_shown());
    tap_outside();
    frames(40);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));

    tap_on(*confirm_popup()->close_button());
    EXPECT_EQ(1, hides_);
    ASSERT_TRUE(frames_until([&] { return !confirm_popup(); }));
    EXPECT_EQ(0, calls);
    frames(30);
    EXPECT_FALSE(message_popup()) << "closing a confirmation leaves the queue alone";
}

TEST_F(common_confirm_test, an_action_that_asks_for_another_confirmation_shows_it_instead_of_closing) {
    int second = 0;
    popups().show_common_confirm_popup("Next", "step 1", [&] {
        // Runs inside the first callback, while the popup is still up. A close that followed
        // regardless would take step 2 off the screen with it.
        popups().show_common_confirm_popup("Done", "step 2", [&] { ++second; });
    });
    ASSERT_TRUE(confirm_shown());
    auto popup = confirm_popup();
    tap_on(*popup->action_button());
    frames(60);
    // The same popup object carries the second question, so its text and its callback have both
    // been replaced.
    EXPECT_EQ(popup, confirm_popup());
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_EQ("step 2", popup->message()->text());
    EXPECT_EQ("Done", popup->action_label()->text());
    tap_on(*popup->action_button());
    EXPECT_EQ(1, second);
}

TEST_F(common_confirm_test, nothing_runs_once_the_popup_is_removed) {
    int calls = 0;
    popups().show_common_confirm_popup("OK", "sure?", [&] { ++calls; });
    ASSERT_TRUE(confirm_shown());
    const auto& button = confirm_popup()->action_button();
    // Taken while the button is still on the stage. After the removal the tap goes to this
    // remembered spot, at its centre: x 100 and width 60 give 130.
    const rt::rect where = button->bounds_in(&phone_.app().stage());
    tap_on(*confirm_popup()->close_button());  // a spring on the close button
    ASSERT_TRUE(popups().remove_item(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_EQ(0u, ui::tween::tween_button_manager::getInstance().size()) << "its springs went with it";
    phone_.app().tap_px(where.x + where.width / 2, where.y + where.height / 2);
    frames(60);
    EXPECT_EQ(0, calls);
}

}  // namespace
}  // namespace ui::popups::common_confirm
