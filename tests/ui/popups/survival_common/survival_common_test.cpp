// The survival notice (55) and the survival confirm (66) drawn from the
// atlas the asset build made and opened through the popup manager as their
// openers do: who closes them, when the callback runs, and that each show
// after a close builds them anew.
#include "ui/popups/survival_common/survival_common.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/survival/survival_manager.h"
#include "runtime/display/asset_registry.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/survival_common/survival_common_popups.h"
#include "ui/popups/survival_common_confirm/survival_common_confirm.h"
#include "ui/tween/tween_enum.h"

namespace ui::popups::survival_common {
namespace {

using common_lib::layer::layer_enum;
using ui::popup::gpu::popup_enums;
using ui::tween::tween_enum;

// Opens both kinds through the popup manager with a text and a callback, and follows them on the
// top popup layer. The callback notes the tween state at each run, so states_at_call_ tells both
// how often it ran and whether the hide had begun.
class survival_common_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        survival_common_popups::install();
        // The survival rules open their notices through the game manager.
        ui::popup::gpu::popup_manager::install_hooks();
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/survival_common_popup/survival_common_popup.xml",
                           "images/popups/survival_common_popup/survival_common_popup.png"});
        art.register_atlas("common");
    }
    void TearDown() override {
        // Both kinds are removed before their atlas is, and both before the base class is taken
        // down, so nothing built from the atlas stays registered behind it.
        popups().remove_item(popup_enums::POPUP_SURVIVAL_COMMON);
        popups().remove_item(popup_enums::POPUP_SURVIVAL_COMMON_CONFIRM);
        rt::asset_registry::main().remove_atlas("common");
        common_popup_fixture::TearDown();
    }

    // Shows the kind with its record; the callback counts its runs and
    // notes the popup's tween state at each.
    bool open(unsigned in_kind, const std::string& in_text) {
        // The record holds the two things a popup of this sort reads: its text and what to run on
        // confirming. The callback captures the test object, so the popups must not outlive the
        // test.
        rt::payload record(rt::payload_record{
            {survival_common::KEY_STR, in_text},
            {survival_common::KEY_CALLBACK, rt::payload(rt::payload_callable([this](const rt::payload&) {
                 // With no popup on the layer a 0 is noted in place of a state. A callback that
                 // came after the popup had gone would thus fail the state check and not crash.
                 auto shown = on_top();
                 states_at_call_.push_back(shown ? shown->tween_state() : 0);
                 return rt::payload();
             }))}});
        return popups().show(in_kind, record);
    }
    // Finds the confirm as well as the notice, because the confirm is a kind of survival_common.
    // Tests that care which one it is use a dynamic_cast.
    std::shared_ptr<survival_common> on_top() { return on_layer<survival_common>(layer_enum::LAYER_POPUP_TOP); }
    bool shown() { return until_shown<survival_common>([this] { return on_top(); }); }
    bool gone() { return frames_until([this] { return !on_top(); }); }

    std::vector<unsigned> states_at_call_;
};

TEST_F(survival_common_test, the_notice_closes_by_its_button_or_a_tap_outside_running_the_callback_as_its_hide_starts) {
    for (const bool by_button : {true, false}) {
        SCOPED_TRACE(by_button ? "button" : "outside");
        // The list is shared by both rounds, so it is emptied to count the callbacks of this round
        // alone.
        states_at_call_.clear();
        ASSERT_TRUE(open(popup_enums::POPUP_SURVIVAL_COMMON, text(logic::lang::lang_enum::TXT_SURVIVAL_RESETTING_LEAGUE)));
        ASSERT_TRUE(shown());
        auto notice = on_top();
        EXPECT_EQ(nullptr, dynamic_cast<survival_common_confirm::survival_common_confirm*>(notice.get()));
        EXPECT_EQ(text(logic::lang::lang_enum::TXT_SURVIVAL_RESETTING_LEAGUE), notice->message()->text());
        EXPECT_EQ(nullptr, notice->close_button());
        EXPECT_DOUBLE_EQ(0.5, notice->dark()->alpha());
        if (by_button) {
            tap_on(*notice->confirm_button());
            // The second tap lands while the hide is playing and must not run the callback again.
            tap_on(*notice->confirm_button());
        } else {
            tap_outside();
        }
        ASSERT_EQ(1u, states_at_call_.size()) << "once, even for a second tap";
        EXPECT_EQ(tween_enum::STATE_PLAYING_HIDE, states_at_call_[0]) << "the callback runs while the hide plays";
        ASSERT_TRUE(gone());
        EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SURVIVAL_COMMON));
        // Counted once more after the popup has gone, to catch a callback that the end of the hide
        // would run a second time.
        EXPECT_EQ(1u, states_at_call_.size());
    }
}

// Here the survival rules open the notice themselves and bring their own callback, so this covers
// the way from the game manager's hook to the popup. The state is noted in a local list, as open()
// is not used.
TEST_F(survival_common_test, the_season_reset_notice_of_the_survival_rules_runs_its_leave_as_its_hide_starts) {
    std::vector<unsigned> states;
    ASSERT_TRUE(logic::survival::survival_manager::getInstance().show_reset_league_popup(
        [&] { states.push_back(on_top() ? on_top()->tween_state() : 0); }));
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_SURVIVAL_RESETTING_LEAGUE), on_top()->message()->text());
    tap_outside();
    EXPECT_EQ(std::vector<unsigned>{tween_enum::STATE_PLAYING_HIDE}, states);
    ASSERT_TRUE(gone());
    EXPECT_EQ(1u, states.size());
}

TEST_F(survival_common_test, an_empty_text_closes_either_popup_at_once_without_its_callback) {
    for (const unsigned kind : {popup_enums::POPUP_SURVIVAL_COMMON, popup_enums::POPUP_SURVIVAL_COMMON_CONFIRM}) {
        SCOPED_TRACE(kind);
        // The result is left unchecked, since what counts is the state after some frames: nothing
        // on the layer, the kind no longer shown and no callback run.
        open(kind, "");
        frames(60);
        EXPECT_FALSE(on_top());
        EXPECT_FALSE(popups().is_show(kind));
        EXPECT_TRUE(states_at_call_.empty());
    }
}

// The confirm asks for a decision, so a tap outside does not close it, unlike the notice. Its
// close button leaves without the callback, and its confirm button runs it once.
TEST_F(survival_common_test, the_confirm_stays_on_a_tap_outside_its_close_runs_nothing_and_its_confirm_runs_once) {
    ASSERT_TRUE(open(popup_enums::POPUP_SURVIVAL_COMMON_CONFIRM, "again?"));
    ASSERT_TRUE(shown());
    // Held until the end of the test, so the old popup's memory cannot be reused and the
    // comparison with the second popup is a true test of a new object.
    auto confirm = on_top();
    ASSERT_NE(nullptr, dynamic_cast<survival_common_confirm::survival_common_confirm*>(confirm.get()));
    EXPECT_DOUBLE_EQ(1, confirm->dark()->alpha());
    ASSERT_TRUE(confirm->close_button());
    tap_outside();
    // Time enough for a hide to end, if the tap outside had wrongly started one.
    frames(40);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_SURVIVAL_COMMON_CONFIRM));
    tap_on(*confirm->close_button());
    ASSERT_TRUE(gone());
    EXPECT_TRUE(states_at_call_.empty()) << "the close button leaves without the callback";

    ASSERT_TRUE(open(popup_enums::POPUP_SURVIVAL_COMMON_CONFIRM, "once more?"));
    ASSERT_TRUE(shown());
    auto second = on_top();
    EXPECT_NE(confirm, second) << "built anew";
    EXPECT_EQ("once more?", second->message()->text());
    tap_on(*second->confirm_button());
    tap_on(*second->confirm_button());
    // The list is still empty from the closed first popup, so the one entry comes from the two
    // taps on this one.
    EXPECT_EQ(1u, states_at_call_.size());
    ASSERT_TRUE(gone());
    EXPECT_EQ(1u, states_at_call_.size());
}

}  // namespace
}  // namespace ui::popups::survival_common
