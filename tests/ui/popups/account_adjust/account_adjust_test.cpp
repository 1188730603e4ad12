// The account details and the account change behind their button, with
// the change's answers from the stand-in game server.
#include "ui/popups/account_adjust/account_adjust.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../account_info/account_fixture.h"
#include "ui/popups/account_info/account_info.h"

namespace ui::popups::account_adjust {
namespace {

using kolu_test::game_server_answer;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

class account_adjust_test : public ui_test::account_fixture {
public:
    void SetUp() override {
        account_fixture::SetUp();
        auto& user = logic::user::user_data::getInstance();
        user.set_uid("u-42");
        user.set_name("kolu");
    }

    // Returns null only after a failure has been recorded, so callers stop with ASSERT_TRUE before
    // using the popup.
    std::shared_ptr<account_adjust> open_from_info() {
        auto info = open<account_info::account_info>(popup_enums::POPUP_ACCOUNT_INFO);
        EXPECT_TRUE(info);
        if (!info) return nullptr;
        tap_on(*info->action_button());
        return shown<account_adjust>(popup_enums::POPUP_ACCOUNT_ADJUST);
    }

    // Both password rows get the same valid text, which together with a non-empty nickname leaves
    // the button enabled and ready to tap.
    std::shared_ptr<account_adjust> filled(const std::string& in_nickname = "NewName") {
        auto popup = open_from_info();
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        type_into(popup->nickname(), in_nickname);
        type_into(popup->password(), "pass1234");
        type_into(popup->password_confirm(), "pass1234");
        return popup;
    }

    bool adjust_shown() { return popups().is_show(popup_enums::POPUP_ACCOUNT_ADJUST); }
};

TEST_F(account_adjust_test, what_is_typed_into_each_row_shows_in_it) {
    auto popup = open_from_info();
    ASSERT_TRUE(popup);
    kolu_test::expect_typing_shows(phone_.app(), *popup->nickname()->text_write(), "새이름", "the nickname");
    kolu_test::expect_typing_shows(phone_.app(), *popup->password()->text_write(), "pass1234", "the password");
    kolu_test::expect_typing_shows(phone_.app(), *popup->password_confirm()->text_write(), "pass1234",
                                   "the password again");
    save_screenshot("account_adjust_typed.png");
}

TEST_F(account_adjust_test, the_details_show_id_and_nickname_and_only_a_mask_for_the_password) {
    logic::user::user_data::getInstance().set_pw("secret-pw");
    auto info = open<account_info::account_info>(popup_enums::POPUP_ACCOUNT_INFO);
    ASSERT_TRUE(info);
    save_screenshot("account_info_90.png");
    // Fatal on purpose: the checks below index rows 0 to 2 and would read past the end of a
    // shorter list.
    ASSERT_EQ(info->rows().size(), 3u);
    EXPECT_EQ(info->rows()[0]->value()->text(), "u-42");
    EXPECT_EQ(info->rows()[1]->value()->text(), account_info::account_info::PASSWORD_MASK);
    EXPECT_EQ(info->rows()[2]->value()->text(), "kolu");
    EXPECT_EQ(info->note()->text(), text(lang_enum::TXT_ACCOUNT_CHANGE_ENABLE_DESC));
    EXPECT_TRUE(info->action_button()->enabled());
    // The record is searched after deciphering, since a password kept in enciphered form would not
    // be found in the raw bytes.
    EXPECT_EQ(stored_user_record().find("secret-pw"), std::string::npos);

    tap_outside();
    frames(40);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_ACCOUNT_INFO)) << "a tap outside does not close it";
    tap_on(*info->action_button());
    // The local shared_ptr keeps the details and their button alive for this second tap, even if
    // the first one has already begun to close them.
    tap_on(*info->action_button());
    EXPECT_TRUE(shown<account_adjust>(popup_enums::POPUP_ACCOUNT_ADJUST));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_ACCOUNT_INFO));
}

TEST_F(account_adjust_test, enables_for_a_valid_password_its_exact_confirmation_and_a_nickname) {
    auto popup = open_from_info();
    ASSERT_TRUE(popup);
    save_screenshot("account_adjust_91.png");
    EXPECT_FALSE(popup->action_button()->enabled());
    struct row {
        std::string nickname, pw, confirm;
        bool enabled;
    };
    const row rows[] = {
        {"가", "pass1234", "pass1234", true},   // one Hangul letter is a nickname
        {"가", "pass1234", "PASS1234", false},  // the confirmation differs in case only
        {"가", "abc", "abc", false},            // three characters
        {"가", "한글비번", "한글비번", false},   // other scripts in the password
        {"", "pass1234", "pass1234", false},
    };
    for (const row& r : rows) {
        // One popup serves all the rows and typing does not clear a field, so without this the
        // second row's nickname would read "가가".
        for (const auto& form : popup->forms()) erase_all(form);
        type_into(popup->nickname(), r.nickname);
        type_into(popup->password(), r.pw);
        type_into(popup->password_confirm(), r.confirm);
        // Each refused row breaks a single rule: "abc" is confirmed exactly and has a nickname, so
        // only its length can disable the button.
        EXPECT_EQ(popup->action_button()->enabled(), r.enabled) << r.nickname << " " << r.pw << " " << r.confirm;
    }
}

TEST_F(account_adjust_test, a_change_answered_one_keeps_the_new_name_closes_and_says_so) {
    // The second field carries the result, here 1; the last two echo the password and the new
    // name.
    server_->queue_answer("account_adjust_req", game_server_answer::enciphered("0|1|x|pass1234|NewName"));
    auto popup = filled();
    ASSERT_TRUE(popup);
    tap_on(*popup->action_button());
    // Only the message is waited for. The checks after it run no further frames, so the popup must
    // be closed and the name stored by the time the message is up.
    ASSERT_TRUE(pump([&] { return message_shown(); }));
    EXPECT_EQ(message_text(), text(lang_enum::TXT_ACCOUNT_ADJUST_OK));
    EXPECT_FALSE(adjust_shown());
    EXPECT_EQ(logic::user::user_data::getInstance().name(), "NewName");
    const auto sent = server_->received("account_adjust_req");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("uid"), "u-42");
    EXPECT_EQ(sent[0].field("pw"), "pass1234");
    EXPECT_EQ(sent[0].field("nickname"), "NewName");
    EXPECT_EQ(stored_user_record().find("pass1234"), std::string::npos) << "the echoed password is not kept";
}

TEST_F(account_adjust_test, a_taken_nickname_or_a_failure_keeps_the_popup_for_another_try) {
    struct row {
        std::string answer;
        std::string message;  // "" for none
    };
    const row rows[] = {
        {"0|0|x|y|z", text(lang_enum::TXT_NICKNAME_EXIST)},
        {"0|7|x|y|z", text(lang_enum::TXT_ERROR)},
        {"0|1", ""},  // too short: dropped without a word
    };
    auto popup = filled("Taken");
    ASSERT_TRUE(popup);
    // The server's log keeps growing across the rows, so the second answer is awaited as a size of
    // 2, not 1.
    std::size_t sent = 0;
    for (const row& r : rows) {
        server_->queue_answer("account_adjust_req", game_server_answer::enciphered(r.answer));
        tap_on(*popup->action_button());
        ++sent;
        // Waits for the request and not for a message, because the too short answer brings none.
        ASSERT_TRUE(pump([&] { return server_->received("account_adjust_req").size() == sent; })) << r.answer;
        if (!r.message.empty()) {
            ASSERT_TRUE(message_shown()) << r.answer;
            EXPECT_EQ(message_text(), r.message);
            // The message has to go before the next round, or it would cover the button and pass
            // for the next answer's message.
            confirm_message();
        }
        EXPECT_TRUE(adjust_shown()) << r.answer;
        EXPECT_EQ(popup->nickname()->text(), "Taken");
        EXPECT_EQ(logic::user::user_data::getInstance().name(), "kolu");
    }
}

TEST_F(account_adjust_test, repeated_taps_send_one_change_and_no_network_sends_none) {
    // Holding the answer keeps the first request open during all three taps; an early answer would
    // make a second request legitimate. Result 0 also leaves the popup open for the second half of
    // the test.
    server_->queue_answer("account_adjust_req", game_server_answer::held("0|0|x|y|z"));
    auto popup = filled();
    ASSERT_TRUE(popup);
    for (int i = 0; i < 3; ++i) tap_on(*popup->action_button());
    ASSERT_TRUE(pump([&] { return !server_->received("account_adjust_req").empty(); }));
    server_->release_held();
    ASSERT_TRUE(pump([&] { return message_shown(); }));
    confirm_message();
    EXPECT_EQ(server_->received("account_adjust_req").size(), 1u);

    // With server use off the network check fails at once, so the error is expected right after
    // the tap, without pump(), and the request count stays at 1.
    conf::set_use_server(false);
    tap_on(*popup->action_button());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(message_text(), text(lang_enum::TXT_ERROR));
    EXPECT_FALSE(conf::use_server()) << "the change leaves server use alone";
    EXPECT_EQ(server_->received("account_adjust_req").size(), 1u);
}

}  // namespace
}  // namespace ui::popups::account_adjust
