// The survival start information on the real display tree: its box slot
// (closed, the pick's buff, a tap to the box popup), the caption naming the
// level, START offline and online (one heart, the survival start 9999, the
// box put in use, "event_start" 800 ms after the flight), without a heart,
// a season not yet known or over, and the way back to the lobby.
#include "ui/popups/survival_start_info/survival_start_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/enums.h"
#include "logic/game/game_connect_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/message_manager.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/survival/survival_manager.h"
#include "support/readable_text.h"
#include "survival_start_info_fixture.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace ui::popups::survival_start_info {
namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;

// Opens the popup through the game manager, presses its controls and steps frames past the two
// delays that order a start: the heart's flight, then the 800 ms counted from the popup's hide.
// The checks read shared singletons (hearts, random box, survival level), the counters of starts
// and strip calls, the log of the test popups and the requests the test server received. Offline
// cases set the mode before opening. Online cases log in first and queue any box answer before
// opening, because opening already asks for the pick.
class survival_start_info_test : public ui_test::survival_start_info_fixture {
public:
    static std::string caption(std::uint32_t in_level) {
        return logic::lang::lang_format::fill(text_of(lang_enum::TXT_START_SURVIVAL), {std::to_string(in_level)});
    }
};

TEST_F(survival_start_info_test, the_box_slot_shows_a_closed_box_until_a_pick_with_a_row_then_its_buff) {
    auto shown = open_survival();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->box_slot()->is_open());
    EXPECT_EQ("???????", shown->box_slot()->text());
    EXPECT_EQ(1, strip_shows_) << "the level strip stands below";

    // A pick arriving while it is open refreshes the slot.
    box().on_server_pick(DASH_BOX);
    EXPECT_TRUE(shown->box_slot()->is_open());
    // DASH_BOX is index 1, and the fixture's row for it has type 1 and value 50, the two numbers
    // passed here.
    EXPECT_EQ(logic::random_box::random_box_enum::get_type_str(1, 50), shown->box_slot()->text());
    save_screenshot("survival_start_info.png");
    kolu_test::expect_readable_texts(phone_.app().stage(), *shown, [this] { return phone_.app().screenshot(); },
                                     "survival start information");
    // The fixture's table has rows 0 and 1 only, so 7 finds none and the slot falls back to the
    // closed look.
    box().on_server_pick(7);
    EXPECT_FALSE(shown->box_slot()->is_open()) << "a pick without a row";
    EXPECT_EQ("???????", shown->box_slot()->text());

    tap_on(*shown->box_slot()->button());
    EXPECT_TRUE(frames_until([this] { return logged("65 show -"); })) << "the box popup opens";
    EXPECT_TRUE(is_open());
}

TEST_F(survival_start_info_test, the_start_names_the_current_level_and_follows_its_changes) {
    auto& survival = logic::survival::survival_manager::getInstance();
    survival.load_level_info(2, 3);
    auto shown = open_survival();
    EXPECT_EQ(caption(2), shown->start_button()->text());
    // The popup is not reopened in between: the change has to reach the button that is already
    // showing.
    survival.set_current_level(3);
    EXPECT_EQ(caption(3), shown->start_button()->text());
}

TEST_F(survival_start_info_test, offline_a_start_spends_one_heart_puts_the_box_in_use_and_starts_once_without_requests) {
    play_offline();
    box().set_pick_index(FEVER_BOX);
    auto shown = open_survival();
    EXPECT_TRUE(shown->box_slot()->is_open()) << "offline the stored pick shows";
    press_survival_start();
    // The heart is spent at the press, 5 to 4, not when the flight lands or the game starts.
    EXPECT_EQ(4u, hearts().heart());
    EXPECT_TRUE(shown->is_start());
    EXPECT_TRUE(shown->heart()->visible()) << "the heart flies first";
    // Presses during the flight do nothing.
    press_survival_start();
    tap_on(*shown->close_button());
    frames(30);
    press_survival_start();
    // The 0.8 s flight, then the half-second hide; the start comes 800 ms
    // after the hide began.
    frames(55);
    // 30 + 55 = 85 frames after the first press, the flight and the hide are over but the 800 ms
    // are not, so the popup is gone while the start is still pending.
    EXPECT_FALSE(is_open());
    EXPECT_EQ(0, starts_);
    EXPECT_EQ(FEVER_BOX, box().pick_index()) << "the box goes into use with the start";
    fly_and_wait();
    EXPECT_EQ(1, starts_);
    // Still 4 after three presses: the later ones neither spent a heart nor queued another start.
    EXPECT_EQ(4u, hearts().heart());
    EXPECT_EQ(FEVER_BOX, box().use_index());
    // The start moves the box from picked to in use, so the pick is empty afterwards and the same
    // box cannot serve a second start.
    EXPECT_EQ(logic::random_box::random_box_enum::NO_BOX, box().pick_index());
    EXPECT_EQ(1, logic::survival::survival_manager::getInstance().current_session_play_count());
    EXPECT_FALSE(logged("29 show -"));
    EXPECT_EQ(0u, server_->received_count()) << "offline nothing is sent";
}

TEST_F(survival_start_info_test, without_a_heart_the_heart_shop_opens_and_the_start_can_be_pressed_again) {
    std::vector<std::int64_t> shop_tabs;
    // The hook catches only the shop and records the tab it was asked for; other kinds go on to
    // the real popup manager, so the survival popup itself still opens.
    logic::game::game_manager::getInstance().set_popup_show([&shop_tabs](unsigned in_kind, rt::payload in_arg) {
        if (popup_enums::POPUP_SHOP != in_kind) return ui::popup::gpu::popup_manager::getInstance().show(in_kind, in_arg);
        shop_tabs.push_back(in_arg.as_int(-1));
        return true;
    });
    hearts().set_info(0, 5, 0, 0);
    auto shown = open_survival();
    press_survival_start();
    frames(2);
    EXPECT_EQ(std::vector<std::int64_t>{0}, shop_tabs) << "the heart tab";
    // The refused press must not leave the popup marked as started, or the second press below
    // would be ignored like one made during a flight.
    EXPECT_FALSE(shown->is_start());
    EXPECT_FALSE(shown->heart()->visible());
    EXPECT_TRUE(is_open());
    // A heart arrives while the same popup stays open; the next press spends it, 1 - 1 = 0, and
    // starts normally.
    hearts().set_info(1, 5, 0, 0);
    press_survival_start();
    fly_and_wait();
    EXPECT_EQ(1, starts_);
    EXPECT_EQ(0u, hearts().heart());
}

// Before any login-time message list the count of heart messages asks first.
TEST_F(survival_start_info_test, without_a_heart_hearts_waiting_since_login_are_offered_first) {
    use_kind(popup_enums::POPUP_MESSAGE);
    logic::message::message_manager::getInstance().set_heart_count_when_login(3);
    hearts().set_info(0, 5, 0, 0);
    open_survival();
    press_survival_start();
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text_of(lang_enum::TXT_USE_MSG_HEART_CONFIRM), message_popup()->message()->text());
    EXPECT_EQ(0, starts_);
}

TEST_F(survival_start_info_test, online_the_start_waits_for_the_season_then_sends_9999_and_the_box_in_use) {
    server_->keep_hearts(kolu_test::game_server_hearts{5, 5, 0, 0});
    // A failed ASSERT inside log_in() only returns from that helper; the wrapper ends the case
    // too, so it does not run on without a login.
    ASSERT_NO_FATAL_FAILURE(log_in());
    // The second field is the box index: 1 is DASH_BOX, while the case without a box answers -1.
    // Both answers are queued before the popup opens and sends its first request.
    server_->queue_answer("random_box_get_req", kolu_test::game_server_answer::enciphered("0|1"));
    server_->queue_answer("random_box_use_req", kolu_test::game_server_answer::enciphered("0|1"));
    auto shown = open_survival();
    ASSERT_TRUE(pump([&] { return shown->box_slot()->is_open(); })) << "the server's pick";
    EXPECT_EQ(1u, sent("random_box_get_req"));
    EXPECT_FALSE(shown->start_button()->enabled()) << "the season's end time is not known yet";
    season_ends_in(120);
    EXPECT_TRUE(shown->start_button()->enabled());

    press_survival_start();
    ASSERT_TRUE(pump([&] { return 1u == sent("game_start_req"); }));
    const auto start = server_->received("game_start_req").front();
    // The request carries the survival number 9999 as text, not the stage index the popup was
    // opened with. A missing field becomes an empty string and fails the comparison.
    EXPECT_EQ(std::to_string(logic::game::game_connect_manager::STAGE_SURVIVAL_LV), start.field("stage_lv").value_or(""));
    fly_and_wait();
    EXPECT_EQ(1, starts_);
    ASSERT_TRUE(pump([&] { return 1u == sent("random_box_use_req"); }));
    ASSERT_TRUE(pump([] { return 4u == hearts().heart(); })) << "the server spent one heart";
    EXPECT_EQ(DASH_BOX, box().use_index());
}

TEST_F(survival_start_info_test, online_with_no_box_picked_no_use_request_goes) {
    server_->keep_hearts(kolu_test::game_server_hearts{5, 5, 0, 0});
    ASSERT_NO_FATAL_FAILURE(log_in());
    server_->queue_answer("random_box_get_req", kolu_test::game_server_answer::enciphered("0|-1"));
    season_ends_in(120);
    open_survival();
    ASSERT_TRUE(pump([&] { return 1u == sent("random_box_get_req"); }));
    press_survival_start();
    fly_and_wait();
    EXPECT_EQ(1, starts_);
    ASSERT_TRUE(pump([&] { return 1u == sent("game_start_req"); }));
    // A count of zero proves little while requests may still be on their way, so it is read only
    // after the start's own request has arrived.
    EXPECT_EQ(0u, sent("random_box_use_req"));
}

TEST_F(survival_start_info_test, online_a_season_over_shows_the_resetting_notice_and_spends_nothing) {
    server_->keep_hearts(kolu_test::game_server_hearts{5, 5, 0, 0});
    ASSERT_NO_FATAL_FAILURE(log_in());
    // Zero minutes means a known season that is over. Unlike an unknown end time, which disables
    // the button, it lets the press through to be answered with the notice.
    season_ends_in(0);
    open_survival();
    press_survival_start();
    EXPECT_TRUE(frames_until([this] { return logged("55 show -"); }));
    // Waits as long as a real start would take, so that one wrongly set going would show up in the
    // checks below.
    fly_and_wait();
    EXPECT_EQ(0, starts_);
    EXPECT_EQ(0u, sent("game_start_req"));
    EXPECT_EQ(5u, hearts().heart());
}

TEST_F(survival_start_info_test, close_and_a_tap_outside_bring_the_lobby_back_and_the_strips_band_keeps_it_open) {
    auto shown = open_survival();
    // The level strip's band at the bottom of the screen.
    phone_.app().tap(384, logic::enums::HEIGHT - 100);
    frames(60);
    EXPECT_TRUE(is_open());
    tap_on(*shown->close_button());
    frames(30);
    EXPECT_FALSE(is_open());
    EXPECT_EQ(1, strip_hides_) << "the strip goes with it";
    EXPECT_FALSE(logged("29 show -")) << "800 ms after the close";
    frames(40);
    EXPECT_TRUE(logged("29 show -"));
    EXPECT_EQ(0, starts_);
    EXPECT_EQ(5u, hearts().heart());

    popups().hide(popup_enums::POPUP_SURVIVAL_READY);
    frames(40);
    // The first round already logged "29 show -"; without clearing, the last check would pass even
    // if the tap outside brought nothing back.
    log_.events.clear();
    open_survival();
    tap_outside();
    frames(80);
    EXPECT_FALSE(is_open());
    EXPECT_TRUE(logged("29 show -"));
}

// The pause's exit hides the popup while its start waits out the 800 ms
// after its own hide, and the game screen is left: nothing of the start
// follows, and the lobby is not brought back either.
TEST_F(survival_start_info_test, a_hide_from_outside_calls_off_the_start_and_the_lobby_that_wait_after_its_own_hide) {
    play_offline();
    box().set_pick_index(FEVER_BOX);
    open_survival();
    press_survival_start();
    frames(85);  // the flight and the popup's own hide, its 800 ms running
    // Both conditions must hold for the case to mean anything: the popup's own hide is done, and
    // the start it scheduled has not yet run.
    ASSERT_FALSE(is_open());
    ASSERT_EQ(0, starts_);
    // The popup is already hidden here, yet this second hide must still cancel what is waiting.
    popups().hide(popup_enums::POPUP_SURVIVAL_START_INFO);
    fly_and_wait();
    EXPECT_EQ(0, starts_);
    // The pick and the play count change only when the start runs, so both standing untouched
    // shows it was dropped rather than delayed.
    EXPECT_EQ(FEVER_BOX, box().pick_index()) << "the box is not used up";
    EXPECT_EQ(0, logic::survival::survival_manager::getInstance().current_session_play_count());

    open_survival();
    tap_on(*survival_popup()->close_button());
    // The same window after a close: 30 frames finish the hide but not the 800 ms, and the 60 that
    // follow would be enough for the lobby to appear.
    frames(30);
    popups().hide(popup_enums::POPUP_SURVIVAL_START_INFO);
    frames(60);
    EXPECT_FALSE(logged("29 show -"));
}

}  // namespace
}  // namespace ui::popups::survival_start_info
