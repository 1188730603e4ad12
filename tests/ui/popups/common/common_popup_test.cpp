/*
 * Puts messages up through the popup manager, waits until they have popped in, taps them in stage
 * pixels and checks which callbacks ran and whether the popup left its layer. The fixture's shows_
 * and hides_ count the events raised on the way. Callbacks are expected right after a tap, while
 * removal takes frames, so many tests check the calls first and then wait for message_popup to
 * come back null. That wait also matters where a loop shows the next message, since its callbacks
 * capture locals of the current pass by reference.
 */
#include "ui/popups/common/common_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_popup_fixture.h"
#include "logic/game/popup_queue.h"
#include "ui/popups/common/question.h"

namespace ui::popups::common {
namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// The kind is passed on unchecked, so a test can hand over one that no button has. Without a
// callback the button data holds an empty function.
std::shared_ptr<common_popup_btn_data> btn(unsigned in_kind, std::function<void()> in_callback = {}) {
    return std::make_shared<common_popup_btn_data>(in_kind, std::move(in_callback));
}

// Adds nothing to the fixture; it gives the tests their suite name.
class common_popup_test : public ui_test::common_popup_fixture {};

TEST_F(common_popup_test, one_button_stands_in_the_middle_and_a_tap_outside_chooses_it) {
    std::vector<std::string> calls;
    ASSERT_TRUE(popups().show_common_popup("line 1\nline 2", {btn(common_popup::BTN_CONFIRM, [&] { calls.push_back("confirm"); })}));
    ASSERT_TRUE(message_shown());
    auto popup = message_popup();
    EXPECT_EQ("line 1\nline 2", popup->message()->text());
    const auto& confirm = popup->button_of(common_popup::BTN_CONFIRM);
    EXPECT_TRUE(confirm->visible());
    EXPECT_FALSE(popup->button_of(common_popup::BTN_OK)->visible());
    EXPECT_FALSE(popup->button_of(common_popup::BTN_CANCEL)->visible());
    // Centred in the panel: with a panel 400 wide and a button 120 wide, x is 140.
    EXPECT_DOUBLE_EQ((popup->group()->width() - confirm->width()) / 2, confirm->x());
    EXPECT_EQ(1, shows_);

    tap_outside();
    // The callback and the hide event are both due at the tap itself, before the popup has left
    // its layer.
    EXPECT_EQ(std::vector<std::string>{"confirm"}, calls);
    EXPECT_EQ(1, hides_);
    ASSERT_TRUE(frames_until([&] { return !message_popup(); })) << "removed once hidden";
    // Compared again after the removal, so a callback run a second time at the end of the hide
    // would show.
    EXPECT_EQ(std::vector<std::string>{"confirm"}, calls);
}

// Two buttons stand in the order given, except that a No always stands
// left of its Yes, whichever the caller named first.
TEST_F(common_popup_test, two_buttons_stand_in_the_order_given_no_left_of_yes_and_only_they_close_the_popup) {
    // The first two fields are the order the caller gives, the last two the order expected on
    // screen. Cancel and OK come out the same from either order, while Confirm and Cancel keep the
    // order given.
    struct order {
        unsigned first, second, left, right;
    };
    for (const order& o : {order{common_popup::BTN_CANCEL, common_popup::BTN_OK, common_popup::BTN_CANCEL, common_popup::BTN_OK},
                           order{common_popup::BTN_OK, common_popup::BTN_CANCEL, common_popup::BTN_CANCEL, common_popup::BTN_OK},
                           order{common_popup::BTN_CONFIRM, common_popup::BTN_CANCEL, common_popup::BTN_CONFIRM,
                                 common_popup::BTN_CANCEL}}) {
        // The callbacks hold this list and the current order by reference, so the popup must be
        // gone before the pass ends; the wait at the bottom of the loop sees to that.
        std::vector<unsigned> chosen;
        popups().show_common_popup("sure?", {btn(o.first, [&] { chosen.push_back(o.first); }),
                                             btn(o.second, [&] { chosen.push_back(o.second); })});
        ASSERT_TRUE(message_shown());
        auto popup = message_popup();
        const auto& left = popup->button_of(o.left);
        const auto& right = popup->button_of(o.right);
        const double middle = popup->group()->width() / 2;
        // The buttons stand ten apart, five on each side of the middle. In a panel 400 wide with a
        // left button 120 wide, the left one starts at 75 and the right one at 205.
        EXPECT_DOUBLE_EQ(middle - left->width() - 5, left->x()) << o.first;
        EXPECT_DOUBLE_EQ(middle + 5, right->x()) << o.first;
        EXPECT_DOUBLE_EQ(left->y(), right->y());

        tap_outside();
        // Time enough for a wrongly started hide to show, before the popup is checked to be still
        // up with nothing chosen.
        frames(40);
        EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON));
        EXPECT_TRUE(chosen.empty());

        // A double tap chooses once, the callback of the button tapped.
        tap_on(*right);
        // Both further taps fall while the popup is already closing: one on the same button, one
        // on the other. Neither may add a choice.
        tap_on(*right);
        tap_on(*left);
        EXPECT_EQ(std::vector<unsigned>{o.right}, chosen);
        ASSERT_TRUE(frames_until([&] { return !message_popup(); }));
    }
}

TEST_F(common_popup_test, a_question_puts_no_left_and_yes_right_each_with_its_callback) {
    for (const unsigned chosen_kind : {common_popup::BTN_CANCEL, common_popup::BTN_OK}) {
        std::vector<std::string> calls;
        // The yes callback is passed first although Yes stands on the right, so a mix-up of
        // position and callback would show in the calls.
        ASSERT_TRUE(show_question("sure?", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); }));
        ASSERT_TRUE(message_shown());
        expect_no_left_yes_right();
        tap_on(*message_popup()->button_of(chosen_kind));
        EXPECT_EQ(std::vector<std::string>{common_popup::BTN_OK == chosen_kind ? "yes" : "no"}, calls);
        ASSERT_TRUE(frames_until([&] { return !message_popup(); }));
    }
}

TEST_F(common_popup_test, the_labels_come_from_the_language_table_and_any_other_kind_is_the_ok_button) {
    // 7 is none of the three known kinds. The popup shows its OK button for it, and button_of(7)
    // gives that very object.
    popups().show_common_popup("?", {btn(7)});
    ASSERT_TRUE(message_shown());
    auto popup = message_popup();
    EXPECT_TRUE(popup->button_of(common_popup::BTN_OK)->visible());
    EXPECT_EQ(popup->button_of(common_popup::BTN_OK), popup->button_of(7));
    const std::vector<std::pair<unsigned, std::int32_t>> labels{{common_popup::BTN_OK, lang_enum::TXT_YES},
                                                                {common_popup::BTN_CANCEL, lang_enum::TXT_NO},
                                                                {common_popup::BTN_CONFIRM, lang_enum::TXT_CONFIRM}};
    for (const auto& [kind, id] : labels) {
        // The label is the last child of the button; the cast gives null if something else lies
        // there. Hidden buttons carry their labels too, so all three can be read from one popup.
        auto label = std::dynamic_pointer_cast<rt::text_field>(popup->button_of(kind)->child_at(popup->button_of(kind)->num_children() - 1));
        ASSERT_TRUE(label) << kind;
        // Without this, a text missing from the table could match an empty label and pass.
        EXPECT_FALSE(text(id).empty()) << kind;
        EXPECT_EQ(text(id), label->text()) << kind;
    }
}

TEST_F(common_popup_test, a_callback_that_opens_another_message_shows_it_in_the_same_popup) {
    for (bool by_outside_tap : {false, true}) {
        bool second_chosen = false;
        // The second message is asked for from inside the first one's callback, while the first is
        // being closed. The hide under way must not take the new message with it.
        popups().show_common_popup("first", {btn(common_popup::BTN_CONFIRM, [&] {
            popups().show_common_popup("second", {btn(common_popup::BTN_OK, [&] { second_chosen = true; })});
        })});
        ASSERT_TRUE(message_shown());
        auto popup = message_popup();
        if (by_outside_tap) tap_outside();
        else tap_on(*popup->button_of(common_popup::BTN_CONFIRM));
        // Long enough for the first message's hide to have run out, so a popup still there, and
        // the same object, was really kept for the second.
        frames(60);
        EXPECT_EQ(popup, message_popup()) << by_outside_tap;
        EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON)) << by_outside_tap;
        EXPECT_EQ("second", popup->message()->text());
        EXPECT_TRUE(popup->button_of(common_popup::BTN_OK)->visible());
        EXPECT_FALSE(popup->button_of(common_popup::BTN_CONFIRM)->visible());

        tap_on(*popup->button_of(common_popup::BTN_OK));
        EXPECT_TRUE(second_chosen);
        ASSERT_TRUE(frames_until([&] { return !message_popup(); }));
    }
}

// Drawn means shown with some opacity through every ancestor, there.
bool drawn_at(const rt::display_object& in_object, const rt::stage& in_stage, const rt::point& in_at) {
    // One hidden or fully transparent ancestor is enough to hide the object: a button at alpha 1
    // in a group at alpha 0 is not drawn, in a group at 0.5 it is.
    for (const rt::display_object* node = &in_object; node; node = node->parent())
        if (!node->visible() || node->alpha() <= 0) return false;
    return in_object.bounds_in(&in_stage).contains(in_at.x, in_at.y);
}

// True when a touch there would go to in_object or a part of it.
bool takes_touch_at(const rt::display_object& in_object, rt::stage& in_stage, const rt::point& in_at) {
    // The hit test may give a child of the button, such as its label, so the walk goes up through
    // the parents until it meets the object. A touch that hits nothing gives false.
    for (const rt::display_object* node = in_stage.hit_test(in_stage.global_to_local(in_at)); node; node = node->parent())
        if (node == &in_object) return true;
    return false;
}

// Showing the question again while it is up starts it anew, and a button must not answer at a
// place where the player cannot see it.
TEST_F(common_popup_test, a_question_shown_again_while_up_takes_no_tap_where_no_button_is_drawn) {
    int exits = 0;
    // The back key asks the exit question again while it is up.
    auto ask = [&] {
        popups().show_common_popup("exit?", {btn(common_popup::BTN_CANCEL), btn(common_popup::BTN_OK, [&] { ++exits; })});
    };
    ask();
    ASSERT_TRUE(message_shown());
    auto popup = message_popup();
    rt::stage& stage = phone_.app().stage();
    // Measured while the popup is at rest, so the grid below stays the same whatever the popup
    // does after the second ask.
    const rt::rect panel = popup->group()->bounds_in(&stage);
    const rt::display_object& ok = *popup->button_of(common_popup::BTN_OK);

    ask();
    // The first pass runs before any frame, right after the ask, and the other three each one
    // frame later. Each pass tries 21 by 21 points, both edges included: for a panel 400 wide at x
    // 100, column 5 lies at 200.
    for (int frame = 0; frame < 4; ++frame) {
        for (int row = 0; row <= 20; ++row) {
            for (int column = 0; column <= 20; ++column) {
                const rt::point at{panel.x + panel.width * column / 20, panel.y + panel.height * row / 20};
                if (takes_touch_at(ok, stage, at)) {
                    EXPECT_TRUE(drawn_at(ok, stage, at)) << frame << " frames after, at " << at.x << "," << at.y;
                }
            }
        }
        frames(1);
    }

    // The tap the player makes at once: where the button lies, drawn or not.
    ASSERT_TRUE(message_shown());
    ask();
    // Taken after the ask, so it is where the button lies at this moment, not where it rested
    // before.
    const rt::rect lies = ok.bounds_in(&stage);
    const rt::point tapped{lies.x + lies.width / 2, lies.y + lies.height / 2};
    // Read before the tap, since the tap may close the popup and change the answer. Either outcome
    // is allowed, as long as the tap counts exactly when the button was drawn.
    const bool drawn = drawn_at(ok, stage, tapped);
    phone_.app().tap_px(tapped.x, tapped.y);
    EXPECT_EQ(drawn ? 1 : 0, exits);

    // Once it has popped in, OK answers where it is drawn.
    frames_until([&] { return !message_popup() || popups().is_show(popup_enums::POPUP_COMMON); });
    // If the tap was answered the popup has closed and the question is asked afresh; if not, it is
    // still up and is used as it is.
    if (!message_popup()) ask();
    ASSERT_TRUE(message_shown());
    // The early tap may have counted one, so the count starts again.
    exits = 0;
    tap_on(*message_popup()->button_of(common_popup::BTN_OK));
    EXPECT_EQ(1, exits);
}

// A message without buttons has nothing to choose, yet the tap outside still closes it and raises
// the hide event, though no show event came before.
TEST_F(common_popup_test, without_buttons_it_shows_the_text_sends_no_show_event_and_closes_on_a_tap_outside) {
    popups().show_common_popup("just so you know");
    ASSERT_TRUE(message_shown());
    EXPECT_EQ("just so you know", message_popup()->message()->text());
    EXPECT_EQ(0, shows_);
    tap_outside();
    EXPECT_EQ(1, hides_);
    EXPECT_TRUE(frames_until([&] { return !message_popup(); }));
}

TEST_F(common_popup_test, an_argument_of_another_kind_is_refused_and_the_message_stays) {
    popups().show_common_popup("kept", {btn(common_popup::BTN_OK)});
    ASSERT_TRUE(message_shown());
    auto popup = message_popup();
    // Calls the popup directly with a string literal instead of message data. The refusal must
    // come before anything is changed, so the old text and button are still there.
    EXPECT_FALSE(popup->show("not a message"));
    EXPECT_EQ("kept", popup->message()->text());
    EXPECT_TRUE(popup->button_of(common_popup::BTN_OK)->visible());
    // Closed, so the next test in the same process starts without it.
    tap_on(*popup->button_of(common_popup::BTN_OK));
    EXPECT_TRUE(frames_until([&] { return !message_popup(); }));
}

TEST_F(common_popup_test, requests_before_the_build_show_only_the_last_message) {
    popups().show_common_popup("one", {btn(common_popup::BTN_OK)});
    popups().show_common_popup("two", {btn(common_popup::BTN_CANCEL), btn(common_popup::BTN_OK)});
    // The popup is already on its layer but not yet visible, which is what makes the second
    // request arrive before the build.
    EXPECT_FALSE(message_popup()->visible());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ("two", message_popup()->message()->text());
    EXPECT_TRUE(message_popup()->button_of(common_popup::BTN_CANCEL)->visible());
    // Two requests, but a single show event, for the message that really appeared.
    EXPECT_EQ(1, shows_);
}

TEST_F(common_popup_test, once_closed_the_next_queued_popup_shows_in_a_new_popup) {
    logic::game::popup_queue::getInstance().push(logic::game::popup_queue::TYPE_COMMON_POPUP, "queued");
    popups().show_common_popup("now", {btn(common_popup::BTN_OK)});
    ASSERT_TRUE(message_shown());
    // Held weakly, so the test does not keep the first popup alive: expiry then proves it was
    // destroyed and that the next message comes from another object.
    std::weak_ptr<common_popup> first = message_popup();
    tap_on(*message_popup()->button_of(common_popup::BTN_OK));
    ASSERT_TRUE(frames_until([&] { return first.expired(); }));
    ASSERT_TRUE(message_shown());
    EXPECT_EQ("queued", message_popup()->message()->text());
    // The queue was given only a text, and the message comes up with the Confirm button.
    EXPECT_TRUE(message_popup()->button_of(common_popup::BTN_CONFIRM)->visible());
}

TEST_F(common_popup_test, nothing_runs_once_the_popup_is_removed) {
    int calls = 0;
    popups().show_common_popup("going", {btn(common_popup::BTN_OK, [&] { ++calls; })});
    ASSERT_TRUE(message_shown());
    // The place is noted while the button still exists; after the removal there is nothing left to
    // measure, and the tap must go where it was.
    const rt::rect where = message_popup()->button_of(common_popup::BTN_OK)->bounds_in(&phone_.app().stage());
    std::weak_ptr<common_popup> gone = message_popup();
    ASSERT_TRUE(popups().remove_item(popup_enums::POPUP_COMMON));
    phone_.app().tap_px(where.x + where.width / 2, where.y + where.height / 2);
    tap_outside();
    frames(60);
    EXPECT_EQ(0, calls);
    EXPECT_TRUE(gone.expired());

    // Removed while its atlas is still on the way: the late atlas builds nothing.
    popups().show_common_popup("never", {btn(common_popup::BTN_OK, [&] { ++calls; })});
    // The popup is found on its layer before it is built. The weak pointer shows later that the
    // pending load did not keep it alive.
    std::weak_ptr<common_popup> building = message_popup();
    ASSERT_TRUE(popups().remove_item(popup_enums::POPUP_COMMON));
    frames(60);
    EXPECT_TRUE(building.expired());
    EXPECT_FALSE(message_popup());
    EXPECT_FALSE(circle_up());
    EXPECT_EQ(0, calls);
}

}  // namespace
}  // namespace ui::popups::common
