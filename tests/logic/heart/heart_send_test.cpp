// Giving a heart to a friend: the confirm question, the request and what
// each answer code does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/friend/friend_manager.h"
#include "logic/game/game_manager.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_fixture.h"
#include "logic/heart/heart_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace logic::heart {
namespace {

using friend_::friend_data;
using friend_::friend_manager;

class heart_send_test : public kolu_test::heart_fixture {
protected:
    void SetUp() override {
        heart_fixture::SetUp();
        // The tests look for the friend's name inside finished texts. With no language set,
        // heart_manager_test gets bare keys with {0} and {1} still in them, so this has to succeed
        // before any test body runs.
        ASSERT_TRUE(lang::lang_manager::getInstance().set_lang(lang::lang_enum::LANG_CHN));
        // Stands in for the popup display: it notes the kind and the argument, and returns true as
        // if the popup had been shown.
        game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            shown_.emplace_back(in_kind, std::move(in_argument));
            return true;
        });
        friends().push_installed_user_data(friend_data("f", "", "", "Friendly", "", "", "", false, true));
    }
    static friend_manager& friends() { return friend_manager::getInstance(); }
    static heart_connector_manager& requests() { return heart_connector_manager::getInstance(); }

    // Popup kind and argument, in order of showing. The confirm question and the toast after a
    // gift land here; the refusal texts are checked in popups_ instead.
    std::vector<std::pair<unsigned, rt::payload>> shown_;
};

TEST_F(heart_send_test, the_question_names_the_friend_and_its_button_runs_the_callback) {
    // An empty callback is turned down: the call returns false and no popup is shown.
    EXPECT_FALSE(hearts().show_send_heart_to_friend_popup("Friendly", {}));
    EXPECT_TRUE(shown_.empty());
    bool confirmed = false;
    ASSERT_TRUE(hearts().show_send_heart_to_friend_popup("AVeryLongFriendName", [&confirmed] { confirmed = true; }));
    ASSERT_EQ(1u, shown_.size());
    EXPECT_EQ(heart_manager::POPUP_COMMON_CONFIRM, shown_[0].first);
    const rt::payload& argument = shown_[0].second;
    EXPECT_EQ(lang::text_of(lang::lang_enum::TXT_CONFIRM), argument["btn_str"].as_text());
    // A long name is cut to its first ten characters plus two dots.
    EXPECT_NE(std::string::npos, argument["desc"].as_text().find("AVeryLongF.."));
    argument["callback"].call({});
    EXPECT_TRUE(confirmed);
}

// A heart given starts the friend's full wait, counted on the runtime clock
// from the moment of the answer, also when the last heart answer came long
// before.
TEST_F(heart_send_test, a_heart_given_starts_the_full_wait_now) {
    log_in("u1");
    // Marks a heart answer now, an hour before the gift. A wait counted from this mark instead of
    // from the gift's answer would come out at 1380 minutes, not 1440.
    friends().refresh_received_heart_packet_time();
    // Long waits go in turns of a minute: only the clock matters here.
    loop_.step_ms(3'600'000, 60'000);
    server_->queue_answer("heart_send_req", kolu_test::game_server_answer::enciphered("0|2|f"));
    requests().send_heart_req("f");
    // A cooltime of -1 means no wait has been set, so leaving -1 shows that the answer was
    // handled.
    ASSERT_TRUE(pump([] { return -1 != friends().get_friend("f")->heart_cooltime(); }));
    const auto request = server_->received("heart_send_req").front();
    EXPECT_EQ("u1", request.field("uid").value_or(""));
    EXPECT_EQ("f", request.field("receiver").value_or(""));
    auto wait = friends().calc_heart_enable(friends().get_friend("f"));
    ASSERT_TRUE(wait);
    // Adding up days, hours and minutes accepts a full day written either as 1 day or as 24 hours;
    // both give 1440.
    EXPECT_EQ(24 * 60, wait->day() * 24 * 60 + wait->hour() * 60 + wait->min());
    ASSERT_FALSE(shown_.empty());
    EXPECT_NE(std::string::npos, shown_.back().second["msg"].as_text().find("Friendly")) << "the toast";
    loop_.step_ms(86'400'000, 60'000);
    wait = friends().calc_heart_enable(friends().get_friend("f"));
    EXPECT_EQ(0, wait->hour() + wait->min() + wait->sec());
}

TEST_F(heart_send_test, each_refusal_tells_the_player_why) {
    struct row {
        const char* answer;
        std::int32_t text;
    };
    log_in("u1");
    for (const row& each : {row{"0|0|f", lang::lang_enum::TXT_MSG_SEND_ONETIME}, row{"0|1|x", lang::lang_enum::TXT_FRIEND2},
                            row{"0|4|f", lang::lang_enum::TXT_USER_NOT_EXIST},
                            row{"0|5|f", lang::lang_enum::TXT_MSG_NOT_ENABLE}}) {
        // popups_ keeps growing from row to row, so each row waits for a size above its own
        // starting point before it reads the newest entry.
        const std::size_t before = popups_.size();
        server_->queue_answer("heart_send_req", kolu_test::game_server_answer::enciphered(each.answer));
        requests().send_heart_req("f");
        ASSERT_TRUE(pump([&] { return popups_.size() > before; })) << each.answer;
        EXPECT_EQ(lang::text_of(each.text), popups_.back().text) << each.answer;
    }
    EXPECT_TRUE(friends().get_friend("f")->is_msg_blocked());
    // None of the refusals may start the wait; only the gift that went through in the test above
    // does.
    EXPECT_EQ(-1, friends().get_friend("f")->heart_cooltime());
}

}  // namespace
}  // namespace logic::heart
