// The customer centre, opened from the option popup's button, sending its
// message to the stand-in game server.
#include "ui/popups/customer_center/customer_center.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../account_info/account_fixture.h"
#include "runtime/text/code_points.h"
#include "ui/popups/customer_center/customer_contacts.h"
#include "ui/popups/option/option.h"

namespace ui::popups::customer_center {
namespace {

using kolu_test::game_server_answer;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

class customer_center_test : public ui_test::account_fixture {
public:
    void SetUp() override {
        account_fixture::SetUp();
        install_options();
        // The id the sent request must carry in its uid field.
        logic::user::user_data::getInstance().set_uid("u-42");
    }
    void TearDown() override {
        // The option popup was opened underneath by these tests, so it is removed here, before the
        // base fixture takes down what it set up.
        popups().remove_item(popup_enums::POPUP_OPTION);
        account_fixture::TearDown();
    }

    // Returns null when the option popup did not open, so that the caller's ASSERT_TRUE ends the
    // test instead of a null being followed. EXPECT is used because gtest's fatal assertions work
    // only in functions returning void.
    std::shared_ptr<customer_center> open_from_option() {
        auto settings = open<option::option>(popup_enums::POPUP_OPTION);
        EXPECT_TRUE(settings);
        if (!settings) return nullptr;
        tap_on(*settings->btm()->customer_center_button());
        return shown<customer_center>(popup_enums::POPUP_CUSTOMER_CENTER);
    }

    bool centre_shown() { return popups().is_show(popup_enums::POPUP_CUSTOMER_CENTER); }
};

TEST_F(customer_center_test, opens_from_the_option_popup_with_the_contacts_and_an_empty_entry) {
    auto popup = open_from_option();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->message()->shown()) << "the entry appears once popped in";
    EXPECT_TRUE(popup->message()->multiline());
    EXPECT_EQ(popup->message()->text(), "");
    EXPECT_EQ(popup->help_lines()[3]->text(), customer_contacts::LINES[3]);
    // The contacts read in Korean: Hangul on each line, no Chinese characters.
    for (const auto& line : popup->help_lines()) {
        // Decoded first, because a Hangul syllable takes three bytes in UTF-8 and the range checks
        // below need whole characters.
        const std::u32string chars = rt::code_points::decode(line->text());
        EXPECT_TRUE(std::any_of(chars.begin(), chars.end(), rt::code_points::is_hangul))
            << line->text();
        EXPECT_TRUE(std::none_of(chars.begin(), chars.end(), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }))
            << line->text();
    }
    // A touch on the panel gives the entry the keyboard.
    tap_on(*popup->top_panel());
    EXPECT_TRUE(popup->message()->focused());
    // Typed text goes to whatever has the focus, so this relies on the tap above having given it
    // to the entry.
    phone_.app().type("게임이 멈춰요");
    save_screenshot("customer_center_84.png");
    tap_outside();
    frames(40);
    EXPECT_TRUE(centre_shown()) << "only its buttons close it";
}

TEST_F(customer_center_test, the_message_typed_shows_in_its_entry) {
    auto popup = open_from_option();
    ASSERT_TRUE(popup);
    kolu_test::expect_typing_shows(phone_.app(), *popup->message(), "게임이 멈춰요", "the message");
}

TEST_F(customer_center_test, an_empty_message_is_refused_over_a_hidden_entry_and_a_long_one_is_sent_whole) {
    auto popup = open_from_option();
    ASSERT_TRUE(popup);
    // Nothing has been typed yet. The refusal must be made on the spot, which the received count
    // of 0 below confirms.
    tap_on(*popup->confirm_button()->btn());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(message_text(), text(lang_enum::TXT_ERROR));
    EXPECT_FALSE(popup->message()->shown()) << "the entry would lie over the message";
    confirm_message();
    EXPECT_TRUE(popup->message()->shown());
    EXPECT_EQ(server_->received_count(), 0u);

    // Line breaks, doubled spaces, a trailing blank line and the signs | & = are all things that
    // trimming or careless field encoding would lose or split on. The field the server reads back
    // must equal this string exactly.
    const std::string message = "첫 줄\n  둘째 줄 | 세 번째 & 넷째=다섯째\n   ";
    popup->message()->focus();
    phone_.app().type(message);
    tap_on(*popup->confirm_button()->btn());
    // The thanks come only after the server's answer, so the test pumps until the message is up
    // rather than counting frames.
    ASSERT_TRUE(pump([&] { return message_shown(); }));
    EXPECT_EQ(message_text(), customer_center::THANKS);
    EXPECT_FALSE(centre_shown());
    const auto sent = server_->received("customer_msg_save_req");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].enciphered);
    EXPECT_EQ(sent[0].field("uid"), "u-42");
    EXPECT_EQ(sent[0].field("str"), message);
    confirm_message();

    // Opened directly this time, since only the state of the new entry matters here.
    auto again = open<customer_center>(popup_enums::POPUP_CUSTOMER_CENTER);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->message()->text(), "") << "a new opening starts empty";
}

TEST_F(customer_center_test, while_the_message_is_on_its_way_neither_button_acts) {
    // Queued before the tap, so the answer is held back and the request stays open while the
    // further taps are made.
    server_->queue_answer("customer_msg_save_req", game_server_answer::held("0|1"));
    auto popup = open_from_option();
    ASSERT_TRUE(popup);
    popup->message()->focus();
    phone_.app().type("hello");
    tap_on(*popup->confirm_button()->btn());
    // A second send and then a close, both while the first request is unanswered. Neither may act:
    // the popup stays, and one request in all is counted at the end.
    tap_on(*popup->confirm_button()->btn());
    tap_on(*popup->close_button());
    ASSERT_TRUE(pump([&] { return !server_->received("customer_msg_save_req").empty(); }));
    EXPECT_TRUE(centre_shown());
    // Only now can the answer arrive and the message show. The count is checked after this, so a
    // second request sent late would be seen too.
    server_->release_held();
    ASSERT_TRUE(pump([&] { return message_shown(); }));
    EXPECT_EQ(server_->received("customer_msg_save_req").size(), 1u);
}

TEST_F(customer_center_test, no_network_keeps_the_text_and_both_buttons) {
    // Turned off before the popup opens, so the send fails without a request and the server's
    // count stays 0.
    conf::set_use_server(false);
    auto popup = open_from_option();
    ASSERT_TRUE(popup);
    popup->message()->focus();
    phone_.app().type("hello");
    tap_on(*popup->confirm_button()->btn());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(message_text(), text(lang_enum::TXT_ERROR));
    confirm_message();
    EXPECT_EQ(popup->message()->text(), "hello");
    // The close button has to work again after the failed send, or the player would be stuck in
    // the popup.
    tap_on(*popup->close_button());
    frames(60);
    EXPECT_FALSE(centre_shown());
    EXPECT_EQ(server_->received_count(), 0u);
}

}  // namespace
}  // namespace ui::popups::customer_center
