// The registration form: its enabling rule and its network check.
#include "ui/popups/register/register_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "../account_info/account_fixture.h"

namespace ui::popups::register_ {
namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Rows are filled through simulated typing, so the tests judge the form by how its button and
// popups react to input.
class register_popup_test : public ui_test::account_fixture {
public:
    std::shared_ptr<register_popup> open_form() { return open<register_popup>(popup_enums::POPUP_REGISTER); }

    void fill(const std::shared_ptr<register_popup>& in_popup, const std::string& in_id, const std::string& in_pw,
              const std::string& in_confirm, const std::string& in_nickname) {
        // Tests call this several times on one popup, so every row is emptied first and no text is
        // left from the call before.
        for (const auto& form : in_popup->forms()) erase_all(form);
        type_into(in_popup->id(), in_id);
        type_into(in_popup->password(), in_pw);
        type_into(in_popup->password_confirm(), in_confirm);
        type_into(in_popup->nickname(), in_nickname);
    }
};

TEST_F(register_popup_test, what_is_typed_into_each_row_shows_in_it) {
    auto popup = open_form();
    ASSERT_TRUE(popup);
    const char* const typed[] = {"kolu1", "pass1234", "pass1234", "콜루"};
    // Texts and rows are paired by index, so the counts have to match before the loop reads
    // forms()[i]; a mismatch ends the test here.
    ASSERT_EQ(popup->forms().size(), std::size(typed));
    for (std::size_t i = 0; i < std::size(typed); ++i)
        kolu_test::expect_typing_shows(phone_.app(), *popup->forms()[i]->text_write(), typed[i],
                                       "row " + std::to_string(i));
    save_screenshot("register_typed.png");
}

TEST_F(register_popup_test, enables_only_when_every_field_is_valid) {
    auto popup = open_form();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->title()->text(), text(lang_enum::TXT_ACCOUNT_REGISTER));
    EXPECT_EQ(popup->forms().size(), 4u);
    EXPECT_FALSE(popup->action_button()->enabled());
    struct row {
        std::string id, pw, confirm, nickname;
        bool enabled;
    };
    // The first row is valid and each later one breaks a single field of it, so a failing case
    // points at one rule.
    const row rows[] = {
        {"kolu1", "pass1234", "pass1234", "콜", true},
        {"kolu1", "pass1234", "Pass1234", "콜", false},   // confirmation differs in case
        {"kol", "pass1234", "pass1234", "콜", false},     // id too short
        {"kolu1", "pass1234", "pass1234", "", false},      // no nickname
        {"코루코루", "pass1234", "pass1234", "콜", false},  // id in another script
    };
    for (const row& r : rows) {
        // The popup is reused, so the button must also go back: the first row enables it and the
        // second, with "Pass1234" as confirmation, has to disable it again.
        fill(popup, r.id, r.pw, r.confirm, r.nickname);
        EXPECT_EQ(popup->action_button()->enabled(), r.enabled) << r.id << " " << r.confirm << " " << r.nickname;
    }
}

// The hint under a row names the lengths that row takes: a name of the
// hint's least length is taken, one unit shorter is not, and the entry stops
// at the hint's greatest length.
TEST_F(register_popup_test, each_rows_hint_names_the_lengths_the_row_takes) {
    auto popup = open_form();
    ASSERT_TRUE(popup);
    struct row {
        const char* name;
        std::shared_ptr<input_form> form;
        std::string unit;  // one unit of a text the row takes
    };
    // The nickname's unit is one character but several bytes in UTF-8. Lengths are built from
    // whole units, so the hint's numbers are checked as characters, not bytes.
    const row rows[] = {{"id", popup->id(), "k"}, {"nickname", popup->nickname(), "콜"}};
    for (const row& r : rows) {
        std::smatch range;
        // The hint is kept in a named string because the match results point into it and are read
        // after the search. A hint holding "4~12" would give least 4 and greatest 12.
        const std::string hint = r.form->help_line()->text();
        ASSERT_TRUE(std::regex_search(hint, range, std::regex("([0-9]+)~([0-9]+)"))) << r.name << ": " << hint;
        const std::size_t least = std::stoul(range[1]), greatest = std::stoul(range[2]);
        EXPECT_EQ(greatest, input_form::MAX_CHARS) << r.name;
        auto text_of_length = [&](std::size_t in_units) {
            std::string text;
            for (std::size_t i = 0; i < in_units; ++i) text += r.unit;
            return text;
        };
        const bool is_id = r.form == popup->id();
        // Only the row under test varies; the other three hold values that the test above shows to
        // be accepted, so the button's state speaks for this row alone.
        auto fill_row = [&](std::size_t in_units) {
            fill(popup, is_id ? text_of_length(in_units) : "kolu1", "pass1234", "pass1234",
                 is_id ? "콜" : text_of_length(in_units));
            return popup->action_button()->enabled();
        };
        EXPECT_TRUE(fill_row(least)) << r.name << " of " << least;
        // This needs a hint whose least length is 1 or more, since the length is unsigned and 0
        // would wrap round. With a least of 1 the shorter text is the empty string.
        EXPECT_FALSE(fill_row(least - 1)) << r.name << " of " << least - 1;
    }
}

TEST_F(register_popup_test, the_check_reports_no_network_and_with_a_network_sends_nothing) {
    auto popup = open_form();
    ASSERT_TRUE(popup);
    fill(popup, "kolu1", "pass1234", "pass1234", "콜");
    conf::set_use_server(false);
    tap_on(*popup->action_button());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(message_text(), text(lang_enum::TXT_ERROR));
    EXPECT_FALSE(conf::use_server());
    // The message has to go before the second half, which taps the form's button again and expects
    // no visible message.
    confirm_message();

    // With a network there is nothing to send, and the button works again.
    int checks = 0;
    // Listening starts only after the offline tap, so the count holds the two taps below and
    // nothing earlier.
    auto counting = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_NETWORK_STATUS_RESULT, [&](rt::event&) { ++checks; });
    conf::set_use_server(true);
    tap_on(*popup->action_button());
    tap_on(*popup->action_button());
    frames(40);
    // No frames run between the two taps, yet both must produce a result: the first check does not
    // lock the button.
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(conf::use_server());
    // message_popup() can be null, so it is tested before its visibility is asked.
    EXPECT_FALSE(message_popup() && message_popup()->visible());
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_REGISTER));
    EXPECT_EQ(server_->received_count(), 0u);
}

}  // namespace
}  // namespace ui::popups::register_
