// The login with an existing account, opened from the network-mode choice
// the way a player reaches it, against the stand-in game server.
#include "ui/popups/login_exist/login_exist.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../account_info/account_fixture.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "stages/login/stage_login.h"
#include "ui/popups/option/option_popups.h"
#include "ui/popups/select_network_mode/select_network_mode.h"

namespace ui::popups::login_exist {
namespace {

using kolu_test::game_server_answer;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Drives the login popup with taps and typed text, then judges it by its own state, by the
// requests the server received and by the user data. SetUp names a known guest, so a test can tell
// a replaced player from a kept one, and starts counting network status results. Tests get the
// popup from open_from_choice(), or from filled() when both fields should already hold acceptable
// text. Where a server answer matters it is queued before the tap that asks for it, and pump()
// then waits for its effect.
class login_exist_test : public ui_test::account_fixture {
public:
    void SetUp() override {
        account_fixture::SetUp();
        option::option_popups::install();
        auto& user = logic::user::user_data::getInstance();
        user.set_uid("guest-7");
        user.set_name("kolu");
        // Results are counted whoever asked for them, so network_results_ holds the total since
        // SetUp, not since a tap.
        results_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_NETWORK_STATUS_RESULT, [this](rt::event&) { ++network_results_; });
    }
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_SELECT_NETWORK_MODE);
        account_fixture::TearDown();
    }

    // Through the network-mode choice's login button, as a player gets there.
    std::shared_ptr<login_exist> open_from_choice() {
        auto choice = open<select_network_mode::select_network_mode>(popup_enums::POPUP_SELECT_NETWORK_MODE);
        // EXPECT and a null return instead of ASSERT: a googletest ASSERT returns without a value,
        // which a function returning a pointer cannot do. Callers therefore check the pointer
        // before using it.
        EXPECT_TRUE(choice);
        if (!choice) return nullptr;
        tap_on(*choice->login_button());
        return shown<login_exist>(popup_enums::POPUP_LOGIN_EXIST);
    }

    // The default texts are eight characters each, within the accepted length, so the action
    // button can be tapped at once.
    std::shared_ptr<login_exist> filled(const std::string& in_id = "olduser1", const std::string& in_pw = "pass1234") {
        auto popup = open_from_choice();
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        type_into(popup->id(), in_id);
        type_into(popup->password(), in_pw);
        return popup;
    }

    bool closed() { return !popups().is_show(popup_enums::POPUP_LOGIN_EXIST); }

    // Declared before results_: members are destroyed in reverse order, so the subscription goes
    // before the counter its callback writes to.
    int network_results_ = 0;
    rt::subscription results_;
};

TEST_F(login_exist_test, the_id_and_the_password_dots_show_as_they_are_typed) {
    auto popup = open_from_choice();
    ASSERT_TRUE(popup);
    kolu_test::expect_typing_shows(phone_.app(), *popup->id()->text_write(), "olduser1", "the id");
    kolu_test::expect_typing_shows(phone_.app(), *popup->password()->text_write(), "pass1234", "the password");
    save_screenshot("login_exist_typed.png");
}

TEST_F(login_exist_test, opens_from_the_choice_with_empty_fields_and_enables_only_for_valid_id_and_password) {
    auto popup = open_from_choice();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->title()->text(), text(lang_enum::TXT_LOGIN2));
    EXPECT_TRUE(popup->id()->text_write()->shown()) << "the entries appear once popped in";
    EXPECT_TRUE(popup->password()->text_write()->password());
    EXPECT_FALSE(popup->action_button()->enabled());

    struct row {
        std::string id;
        std::string pw;
        bool enabled;
    };
    // A refused row has one bad field beside a good one, which shows which field disabled the
    // button. "pässword" has eight characters, so its letter and not its length is what refuses
    // it. The accepted rows stand on the two ends of the length range.
    const row rows[] = {
        {"abc", "pass1234", false},           // three characters
        {"olduser1", "비밀번호1", false},     // Hangul in the password
        {"olduser1", "pässword", false},      // an accented letter
        {"abcd", "1234", true},               // four
        {"abcdefghijkl", "123456789012", true},  // twelve
    };
    for (const row& r : rows) {
        // Both fields are emptied first, so that a row's text does not run on from the row before:
        // "abcd" and then "abcdefghijkl" would make sixteen characters.
        erase_all(popup->id());
        erase_all(popup->password());
        type_into(popup->id(), r.id);
        type_into(popup->password(), r.pw);
        EXPECT_EQ(popup->action_button()->enabled(), r.enabled) << r.id << " / " << r.pw;
        EXPECT_EQ(popup->action_button()->text_field()->color(),
                  r.enabled ? register_::account_popup::CAPTION_ENABLED : register_::account_popup::CAPTION_DISABLED);
    }
    // The last row left valid text in both fields, so the button is enabled here and emptying the
    // password alone has to turn it off.
    erase_all(popup->password());
    EXPECT_FALSE(popup->action_button()->enabled()) << "emptying a field disables at once";
}

TEST_F(login_exist_test, an_ok_answer_takes_the_typed_id_and_starts_again_from_the_login_screen) {
    server_->queue_answer("account_login_req", game_server_answer::enciphered("0|ok"));
    auto popup = filled();
    ASSERT_TRUE(popup);
    save_screenshot("login_exist_82.png");
    tap_on(*popup->action_button());
    ASSERT_TRUE(pump([&] { return logic::user::user_data::getInstance().uid() == "olduser1"; }));
    // The uid changes before all the effects are checked; these frames give the closing and the
    // stage change time to finish.
    frames(40);

    const auto requests = server_->received("account_login_req");
    // Fatal, because requests[0] is read next; the exact count also rules out a second request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].field("uid"), "olduser1");
    EXPECT_EQ(requests[0].field("pw"), "pass1234");
    EXPECT_TRUE(closed());
    EXPECT_EQ(common_lib::stage::stage_manager::getInstance()->current_stage_id(),
              common_lib::stage::stage_enum::ID_LOGIN);
    EXPECT_EQ(logic::user::user_data::getInstance().name(), "") << "the previous player's data is gone";
    const std::string stored = stored_user_record();
    // Finding the id first gives the password check its weight: a password missing from an empty
    // record would prove nothing.
    EXPECT_NE(stored.find("olduser1"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("pass1234"), std::string::npos) << "the password never rests on the device";
}

TEST_F(login_exist_test, over_the_login_screen_an_ok_answer_shows_that_screen_afresh_with_its_start_button) {
    auto& screens = *common_lib::stage::stage_manager::getInstance();
    ASSERT_TRUE(screens.change_stage(common_lib::stage::stage_enum::ID_LOGIN));
    auto login = std::dynamic_pointer_cast<stages::login::stage_login>(screens.current_stage());
    ASSERT_TRUE(login);
    // The start button may not exist yet, so the wait tests the pointer before its visibility.
    ASSERT_TRUE(pump([&] { return login->start_button() && login->start_button()->visible(); }));

    server_->queue_answer("account_login_req", game_server_answer::enciphered("0|ok"));
    auto popup = filled();
    ASSERT_TRUE(popup);
    tap_on(*popup->action_button());
    ASSERT_TRUE(pump([&] { return logic::user::user_data::getInstance().uid() == "olduser1"; }));
    EXPECT_EQ(screens.current_stage_id(), common_lib::stage::stage_enum::ID_LOGIN);
    // ID_IDLE as the stage before shows that the login stage was not entered straight from itself.
    EXPECT_EQ(screens.prev_stage_id(), common_lib::stage::stage_enum::ID_IDLE);
    // login is still the pointer taken before the tap, so the test expects that same stage object
    // to be shown again.
    ASSERT_TRUE(pump([&] { return login->start_button() && login->start_button()->visible(); }));
    // A long run of frames, to catch a loading that would start late by itself.
    frames(200);
    EXPECT_TRUE(login->visible());
    EXPECT_FALSE(login->did_start_loading());
}

TEST_F(login_exist_test, a_refused_or_empty_answer_closes_the_popup_and_tells_the_player) {
    // The second answer has no field after the "0", and it has to end like a plain refusal.
    for (const std::string answer : {"0|fail", "0"}) {
        server_->queue_answer("account_login_req", game_server_answer::enciphered(answer));
        auto popup = filled();
        ASSERT_TRUE(popup);
        tap_on(*popup->action_button());
        ASSERT_TRUE(pump([&] { return message_shown(); })) << answer;
        EXPECT_EQ(message_text(), text(lang_enum::TXT_ERROR)) << answer;
        EXPECT_TRUE(closed()) << answer;
        EXPECT_EQ(logic::user::user_data::getInstance().uid(), "guest-7") << answer;
        // Without this the message would still be up in the next pass, and its wait would succeed
        // before the new answer came.
        confirm_message();
    }
}

TEST_F(login_exist_test, without_a_network_the_error_shows_over_hidden_entries_and_server_use_stays_off) {
    // Switched off before the popup opens, so the tap already meets a game without its server; no
    // answer is queued, as no request may go out.
    conf::set_use_server(false);
    auto popup = filled();
    ASSERT_TRUE(popup);
    tap_on(*popup->action_button());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(message_text(), text(lang_enum::TXT_ERROR));
    EXPECT_FALSE(conf::use_server());
    EXPECT_FALSE(popup->id()->text_write()->shown()) << "the entries would lie over the message";
    confirm_message();
    EXPECT_TRUE(popup->id()->text_write()->shown());
    EXPECT_EQ(popup->id()->text(), "olduser1") << "the fields are kept for another try";
    EXPECT_FALSE(closed());
    EXPECT_TRUE(server_->received("account_login_req").empty());
}

TEST_F(login_exist_test, another_listeners_network_answer_is_not_taken_as_its_own) {
    auto popup = filled();
    ASSERT_TRUE(popup);
    conf::set_use_server(false);
    // The popup is open and filled but its button was not tapped, so it has asked for no check. A
    // result arriving now must neither switch server use on here nor, below, switch it off, show
    // an error or send the login.
    foreign_network_result(2);
    EXPECT_FALSE(conf::use_server());
    conf::set_use_server(true);
    foreign_network_result(0);
    frames(40);
    EXPECT_TRUE(conf::use_server());
    // No message popup at all passes as well as a hidden one.
    EXPECT_FALSE(message_popup() && message_popup()->visible());
    EXPECT_TRUE(server_->received("account_login_req").empty());
}

TEST_F(login_exist_test, repeated_taps_send_one_check_and_one_request) {
    // The held answer keeps the login pending, which gives the extra taps and the close button a
    // time in which they must have no effect.
    server_->queue_answer("account_login_req", game_server_answer::held("0|fail"));
    auto popup = filled();
    ASSERT_TRUE(popup);
    for (int i = 0; i < 3; ++i) tap_on(*popup->action_button());
    tap_on(*popup->close_button());
    ASSERT_TRUE(pump([&] { return !server_->received("account_login_req").empty(); }));
    EXPECT_EQ(network_results_, 1);
    EXPECT_FALSE(closed()) << "the close waits for the answer";
    server_->release_held();
    // The released "0|fail" closes the popup; the count after it shows that the extra taps were
    // dropped, not put off until the answer.
    ASSERT_TRUE(pump([&] { return closed(); }));
    EXPECT_EQ(server_->received("account_login_req").size(), 1u);
}

}  // namespace
}  // namespace ui::popups::login_exist
