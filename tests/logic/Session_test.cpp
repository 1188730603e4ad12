/*
 * Runs the session against a test server and checks login, first-time registration, the
 * maintenance window, the version check, nickname changes and the network test. A test queues
 * enciphered answers, listens for events, starts a request and pumps the loop until its result
 * shows. Answers are texts split at "|", and short or unreadable ones are tried along with the
 * good ones. Results are read from the session and user objects, the recorded popups, the events
 * and the requests the server received. Several flows pause at a popup and go on when the test
 * calls its on_confirm.
 */
#include "logic/Session.h"

#include <gtest/gtest.h>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/session_fixture.h"

namespace {

using kolu_test::game_server_answer;
using logic::Session;
using logic::game::game_enum;
using logic::user::user_data;

// Adds to the session fixture short access to the two shared objects and a listener on the
// session, beside the fixture's own for the bus.
class Session_test : public kolu_test::session_fixture {
protected:
    Session& session() { return Session::getInstance(); }
    user_data& user() { return user_data::getInstance(); }

    // Raises seen on the session itself, by name.
    rt::subscription catch_session(const std::string& in_name, std::vector<rt::payload>& out_data) {
        // The lambda keeps a reference to the caller's vector. Tests declare the vector before the
        // subscription, so the subscription is destroyed first and no raise can reach a dead
        // vector.
        return session().add_listener(in_name,
                                      [&out_data](rt::event& in_event) { out_data.push_back(in_event.data["data"]); });
    }
};

TEST_F(Session_test, an_ok_login_keeps_the_index_and_the_name_and_asks_for_a_nickname_when_it_is_empty) {
    std::vector<rt::payload> levels, pauses;
    // Both listeners go in before initialize, so that no early raise is missed.
    auto level_sub = catch_bus(game_enum::EVENT_SET_LOADING_LEVEL, levels);
    auto pause_sub = catch_bus(game_enum::EVENT_LOADING_GAUGE_PAUSE, pauses);
    // The queue trims one trailing "|", so an empty last element ends in two.
    server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7||"));
    user().set_uid("u1");

    session().initialize();
    ASSERT_TRUE(pump([&] { return session().did_login(); }));

    // After the trim "0|ok|7|" splits into "0", "ok", "7" and an empty text: the third is the
    // index, the fourth the name.
    EXPECT_EQ(session().db_idx(), 7);
    EXPECT_EQ(user().name(), "");
    EXPECT_FALSE(session().is_login_first_time());
    // Without a nickname the levels stop at 5 and the gauge is paused once; the next test, with a
    // name, gets a third level, 6.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].as_int(), 4);
    EXPECT_EQ(levels[1].as_int(), 5);
    EXPECT_EQ(pauses.size(), 1u);
    ASSERT_EQ(server_->received("login_req").size(), 1u);
    EXPECT_EQ(server_->received("login_req")[0].field("uid"), "u1");
}

TEST_F(Session_test, a_login_with_a_nickname_goes_on_into_start_up) {
    std::vector<rt::payload> levels;
    auto level_sub = catch_bus(game_enum::EVENT_SET_LOADING_LEVEL, levels);
    log_in("u1", "runner");
    EXPECT_EQ(user().name(), "runner");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2].as_int(), 6);
    EXPECT_NE(logic::game::game_manager::getInstance().state_init_etc(), logic::game::game_manager::STATE_INIT_ETC_NOT);
}

TEST_F(Session_test, an_unknown_player_is_registered_by_a_first_time_login) {
    // The session itself turns "notexist" into the second request, so both answers are queued
    // before the login starts.
    server_->queue_answer("login_req", game_server_answer::enciphered("0|fail|notexist"));
    server_->queue_answer("login_first_time_req", game_server_answer::enciphered("0|ok|12|"));
    user().set_uid("u2");
    user().set_device_uuid("device-9");

    session().initialize();
    ASSERT_TRUE(pump([&] { return session().did_login(); }));

    EXPECT_TRUE(session().is_login_first_time());
    EXPECT_EQ(session().db_idx(), 12);
    const auto first = server_->received("login_first_time_req");
    ASSERT_EQ(first.size(), 1u);
    // Pairs in a vector, so the order of the fields is compared as well, and the empty "pic" has
    // to be sent too.
    const std::vector<std::pair<std::string, std::string>> expected{{"uid", "u2"}, {"pic", ""}, {"deviceid", "device-9"}};
    EXPECT_EQ(first[0].fields, expected);
}

TEST_F(Session_test, a_first_time_login_answered_notexist_again_is_refused_instead_of_sent_for_ever) {
    // Standing answers, unlike queued ones: a session that kept on registering would be refused
    // each time and the count below would grow.
    server_->set_answer("login_req", game_server_answer::enciphered("0|fail|notexist"));
    server_->set_answer("login_first_time_req", game_server_answer::enciphered("0|fail|notexist"));
    std::vector<rt::payload> failed;
    auto sub = catch_session(Session::EVENT_LOGIN_FAILED, failed);
    user().set_uid("u4");

    session().initialize();
    ASSERT_TRUE(pump([&] { return !popups_.empty(); })) << "the first-time login went out "
                                                         << server_->received("login_first_time_req").size() << " times";

    EXPECT_FALSE(session().did_login());
    EXPECT_EQ(server_->received("login_req").size(), 1u);
    EXPECT_EQ(server_->received("login_first_time_req").size(), 1u);
    ASSERT_EQ(popups_.size(), 1u);
    EXPECT_EQ(popups_[0].text, "TXT_ERROR {0} {1}");
    // The failure event is raised by the confirm and carries the server's reason as its text.
    popups_[0].on_confirm();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].as_text(), "notexist");

    // Start again: the next attempt may register the player once more.
    server_->queue_answer("login_first_time_req", game_server_answer::enciphered("0|ok|12|"));
    // login_req still meets its standing "notexist", while the queued answer for the registration
    // comes before the standing refusal. The earlier refusal must not block this new attempt,
    // which makes the total 2.
    session().initialize();
    ASSERT_TRUE(pump([&] { return session().did_login(); }));
    EXPECT_EQ(server_->received("login_first_time_req").size(), 2u);
}

TEST_F(Session_test, any_other_login_answer_fails_with_a_message_whose_button_offers_another_try) {
    // Two refusals other than "notexist", an ok whose index is not a number, and an answer with
    // nothing after its first element.
    for (const char* answer : {"0|fail|closed", "0|fail|banned", "0|ok|not-a-number|kolu", "0"}) {
        SCOPED_TRACE(answer);
        popups_.clear();
        // One session serves all four rounds, so the state of the last failure is cleared first.
        session().reset();
        std::vector<rt::payload> failed;
        auto sub = catch_session(Session::EVENT_LOGIN_FAILED, failed);
        server_->queue_answer("login_req", game_server_answer::enciphered(answer));
        user().set_uid("u3");
        // The server's record grows over the rounds, so the check below is for one request more
        // and not for a fixed number.
        const std::size_t before = server_->received("login_req").size();

        session().initialize();
        ASSERT_TRUE(pump([&] { return !popups_.empty(); }));

        EXPECT_FALSE(session().did_login());
        EXPECT_EQ(server_->received("login_req").size(), before + 1);
        // Registration is for "notexist" alone; a banned or closed answer must not create a
        // player.
        EXPECT_TRUE(server_->received("login_first_time_req").empty());
        EXPECT_EQ(popups_[0].text, "TXT_ERROR {0} {1}");
        EXPECT_TRUE(failed.empty());
        popups_[0].on_confirm();
        EXPECT_EQ(failed.size(), 1u);
    }
}

TEST_F(Session_test, nothing_is_sent_while_server_use_is_off_or_without_a_user_id) {
    conf::set_use_server(false);
    // The refusal is quiet: connect returns false and no popup appears.
    EXPECT_FALSE(session().connect());
    // Server use is back on, so from here the missing user id is the one thing that stops the
    // login.
    conf::set_use_server(true);
    EXPECT_TRUE(popups_.empty());
    std::vector<rt::payload> no_id;
    auto sub = catch_session(Session::EVENT_NO_PLAYER_ID, no_id);
    // Without a player id the login cannot go out: the login screen hears
    // it at once instead of waiting on the gauge.
    session().initialize();
    EXPECT_EQ(no_id.size(), 1u);
    EXPECT_TRUE(popups_.empty());
    EXPECT_FALSE(session().login_req(""));
    // Gives a request sent late the time to reach the server before the count is read.
    loop_.step_ms(100);
    EXPECT_EQ(server_->received_count(), 0u);
}

// The window of the maintenance answer below: today 4:00 to 6:00.
class maintenance_test : public Session_test {
protected:
    // Sets the device's clock, has the server answer with the fixed window and returns once a
    // popup is up. Times are written year-month-day-hour-minute without padding. The method
    // returns void because ASSERT_TRUE leaves it by a plain return.
    void answer_window_at(int in_hour, int in_minute) {
        set_device_time(2026, 11, 3, in_hour, in_minute);
        server_->queue_answer("maintenance_get_req", game_server_answer::enciphered("0|2026-11-3-4-0|2026-11-3-6-0"));
        session().send_maintenance_req();
        ASSERT_TRUE(pump([&] { return !popups_.empty(); }));
    }
};

TEST_F(maintenance_test, a_window_ahead_is_announced_and_its_button_goes_on) {
    use_build(DESKTOP_BUILD);
    std::vector<rt::payload> next;
    auto sub = catch_session(Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK, next);
    answer_window_at(3, 30);
    // The text ending in 1 announces a window ahead, the one ending in 2 a window under way.
    // Minutes are not padded, so 4:00 reads "4:0".
    EXPECT_EQ(popups_[0].text, "TXT_SERVER_MAINTENENCE1 4:0 6:0");
    EXPECT_FALSE(session().is_maintenance_state());
    // The announcement holds the flow until it is confirmed; the next state must not be raised
    // behind the popup.
    EXPECT_TRUE(next.empty());
    popups_[0].on_confirm();
    EXPECT_EQ(next.size(), 1u);
}

TEST_F(maintenance_test, a_window_under_way_shows_the_maintenance_message) {
    answer_window_at(5, 0);
    EXPECT_EQ(popups_[0].text, "TXT_SERVER_MAINTENENCE2 4:0 6:0");
    EXPECT_TRUE(session().is_maintenance_state());
}

TEST_F(maintenance_test, a_player_in_the_game_is_logged_out_when_the_message_is_confirmed) {
    std::vector<unsigned> hidden;
    // Records the kinds the logout hides, in order, in place of really hiding popups.
    logic::game::game_manager::getInstance().set_popup_hide([&](unsigned in_kind) {
        hidden.push_back(in_kind);
        return true;
    });
    logic::user::save_data::getInstance().load();
    log_in();
    user().set_gold(700);
    answer_window_at(5, 0);
    EXPECT_EQ(popups_[0].text, "TXT_SERVER_MAINTENENCE2 4:0 6:0");
    // The logout waits for this confirm; afterwards the index is back at -1, the value without a
    // login.
    popups_[0].on_confirm();
    EXPECT_FALSE(session().did_login());
    EXPECT_EQ(session().db_idx(), -1);
    // The stat bar, the start information and the survival level list go.
    EXPECT_EQ(hidden, (std::vector<unsigned>{11, 3, 27}));
    // The hook refers to the local vector, while the game manager outlives this test, so it has to
    // be taken out before the test ends.
    logic::game::game_manager::getInstance().set_popup_hide(nullptr);
    // The device's stores stay as they were: what is not uploaded yet goes
    // at the next login.
    EXPECT_EQ(0, user().gold()) << "the player's objects are gone";
    // Reads the device's store back into the emptied objects: the gold and the user id from before
    // the logout are still there.
    logic::user::save_data::getInstance().load();
    EXPECT_EQ(700, user().gold());
    EXPECT_EQ("u1", user().uid());
}

TEST_F(maintenance_test, a_window_past_its_end_is_extended_and_retested_until_it_ends) {
    answer_window_at(6, 10);
    // Ten minutes past the end, the end is moved to five minutes from now: 6:10 + 5 is 6:15.
    EXPECT_EQ(popups_[0].text, "TXT_SERVER_MAINTENENCE2 4:0 6:15");

    // The message comes back after each confirm while the window lasts.
    popups_[0].on_confirm();
    // One millisecond past the retest delay, so that its timer has fired.
    loop_.step_ms(Session::MAINTENANCE_RETEST_MS + 1);
    ASSERT_EQ(popups_.size(), 2u);
    // The extended end is kept and not pushed on again by the retest, because 6:15 is not past
    // yet.
    EXPECT_EQ(popups_[1].text, "TXT_SERVER_MAINTENENCE2 4:0 6:15");

    // Past the extended end the window is asked for again.
    set_device_time(2026, 11, 3, 6, 16);
    popups_[1].on_confirm();
    loop_.step_ms(Session::MAINTENANCE_RETEST_MS + 1);
    // Past 6:15 the session does not extend by itself once more but sends a second request, which
    // the server's record shows.
    EXPECT_TRUE(pump([&] { return server_->received("maintenance_get_req").size() == 2; }));
}

// A window that ended over an hour ago (yesterday's, or dates no calendar
// holds) is an old one the server still sends: no maintenance, the player
// goes on. One that ended within the hour is running over.
TEST_F(maintenance_test, a_window_wholly_past_is_no_maintenance) {
    use_build(DESKTOP_BUILD);
    std::vector<rt::payload> next;
    auto sub = catch_session(Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK, next);
    set_device_time(2026, 11, 3, 5, 0);
    // At 5:00 the first window ended the day before and the second 61 minutes ago, just over the
    // hour. The third has the largest 32-bit int in each part, so date arithmetic on it must not
    // overflow into a window that seems current.
    for (const char* past : {"0|2026-11-2-4-0|2026-11-2-6-0", "0|2026-11-3-1-0|2026-11-3-3-59",
                             "0|2147483647-2147483647-2147483647-2147483647-2147483647|"
                             "2147483647-2147483647-2147483647-2147483647-2147483647"}) {
        SCOPED_TRACE(past);
        // The list is shared by the rounds, so each one waits for it to grow and not merely to be
        // filled.
        const std::size_t before = next.size();
        server_->queue_answer("maintenance_get_req", game_server_answer::enciphered(past));
        session().send_maintenance_req();
        ASSERT_TRUE(pump([&] { return next.size() > before; }));
        EXPECT_TRUE(popups_.empty());
        EXPECT_FALSE(session().maintenance_start().has_value());
        EXPECT_FALSE(session().is_maintenance_state());
    }
    // Ended at 4:01, 59 minutes before 5:00, so it still counts as running over: the end becomes
    // 5:00 + 5 minutes, shown as "5:5".
    server_->queue_answer("maintenance_get_req", game_server_answer::enciphered("0|2026-11-3-1-0|2026-11-3-4-1"));
    session().send_maintenance_req();
    ASSERT_TRUE(pump([&] { return !popups_.empty(); }));
    EXPECT_EQ(popups_[0].text, "TXT_SERVER_MAINTENENCE2 1:0 5:5") << "ended 59 minutes ago: extended";
}

TEST_F(maintenance_test, a_start_one_day_ahead_at_an_earlier_minute_is_still_ahead) {
    // 4:00 is earlier in the day than 5:30, so comparing hours and minutes without the date would
    // take this window for one already begun.
    set_device_time(2026, 11, 3, 5, 30);
    server_->queue_answer("maintenance_get_req", game_server_answer::enciphered("0|2026-11-4-4-0|2026-11-4-6-0"));
    session().send_maintenance_req();
    ASSERT_TRUE(pump([&] { return !popups_.empty(); }));
    EXPECT_EQ(popups_[0].text, "TXT_SERVER_MAINTENENCE1 4:0 6:0");
}

TEST_F(maintenance_test, no_window_goes_on_and_a_short_answer_is_asked_again_a_second_later) {
    use_build(DESKTOP_BUILD);
    std::vector<rt::payload> received, next;
    auto received_sub = catch_session(Session::EVENT_RECEIVED_MAINTENANCE_REQ_PACKET, received);
    auto next_sub = catch_session(Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK, next);
    // Served in this order: the first answer has two elements and is too short, the second is
    // complete and its start of -1 means no window.
    server_->queue_answer("maintenance_get_req", game_server_answer::enciphered("0|-1"));
    server_->queue_answer("maintenance_get_req", game_server_answer::enciphered("0|-1|2026-11-3-6-0"));
    session().send_maintenance_req();
    // The retry is the next timer once the short answer is in.
    ASSERT_TRUE(pump([&] {
        // The due time must be there and lie within the retry delay, so that a timer further off
        // is not taken for the retry.
        const double due = loop_.next_timer_due_ms();
        return due >= 0 && due <= loop_.time().now_ms() + Session::MAINTENANCE_RETRY_MS;
    }));
    EXPECT_TRUE(received.empty());
    loop_.step_ms(Session::MAINTENANCE_RETRY_MS + 1);
    ASSERT_TRUE(pump([&] { return !next.empty(); }));
    // Raised for the complete answer alone; the short one left the list empty above.
    EXPECT_EQ(received.size(), 1u);
    EXPECT_FALSE(session().maintenance_start().has_value());
    EXPECT_FALSE(session().is_maintenance_state());
    EXPECT_TRUE(popups_.empty());
}

TEST(maintenance_time, texts_read_as_local_minutes_or_as_none) {
    // The sixth part, 99, is ignored: five parts are enough.
    const auto t = Session::parse_maintenance_time("2026-11-3-2-30-99");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->month, 11);
    EXPECT_EQ(t->day, 3);
    EXPECT_EQ(Session::time_text(*t), "2:30");
    // An empty text, one with four parts, and one whose day is not a number.
    for (const char* bad : {"", "2026-11-3-2", "2026-11-x-2-30"}) EXPECT_FALSE(Session::parse_maintenance_time(bad)) << bad;
    // The same minute is not past; the next one is.
    EXPECT_FALSE(Session::is_past(*t, *t));
    EXPECT_TRUE(Session::is_past({2026, 11, 3, 2, 31}, *t));
    // The first argument is the present moment. Midnight of the next day is past 2:30 of the day
    // before, so the date counts ahead of the hour.
    EXPECT_TRUE(Session::is_past({2026, 11, 4, 0, 0}, *t));
}

// The application is version 1.0.0.
TEST_F(Session_test, the_version_check_stops_only_for_a_newer_first_or_second_part) {
    // The rows below are chosen around this version and would mean something else with another.
    ASSERT_EQ(conf::CURRENT_VERSION, "1.0.0");
    struct row {
        const char* server;
        bool goes_on;
        bool minor_update;
    };
    // A newer third part lets the player go on but marks a minor update; a newer first or second
    // part stops without that mark. 0.9.9 is older although its later parts are larger, since the
    // first part that differs decides. In 1.x.5 the unreadable part does not stop the player, and
    // 5 against 0 still marks the minor update.
    for (const row& r : {row{"1.0.1", true, true}, row{"1.1.0", false, false}, row{"2.0.0", false, false},
                         row{"0.9.9", true, false}, row{"1.0.0", true, false}, row{"1.x.5", true, true}}) {
        SCOPED_TRACE(r.server);
        session().reset();
        std::vector<rt::payload> next, version;
        auto next_sub = catch_session(Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK, next);
        auto version_sub = catch_session(Session::EVENT_RECEIVED_CURRENT_VERSION_REQ_PACKET, version);
        server_->queue_answer("current_version_get_req", game_server_answer::enciphered(std::string("0|") + r.server));
        session().send_current_version_req(true);
        // Waits for the version event, which comes in each row; the next-state event is missing in
        // the rows that stop.
        ASSERT_TRUE(pump([&] { return !version.empty(); }));
        EXPECT_EQ(version[0].as_text(), r.server);
        EXPECT_EQ(!next.empty(), r.goes_on);
        EXPECT_EQ(session().need_minor_update(), r.minor_update);
        EXPECT_TRUE(popups_.empty());
    }
}

TEST_F(Session_test, a_failed_version_answer_shows_the_network_error_and_asks_again_on_confirm) {
    server_->queue_answer("current_version_get_req", game_server_answer::enciphered("0|fail"));
    // The retry gets a version of two parts, which is refused like the failure before it and
    // brings the second popup.
    server_->queue_answer("current_version_get_req", game_server_answer::enciphered("0|1.0"));
    session().send_current_version_req(false);
    ASSERT_TRUE(pump([&] { return popups_.size() == 1; }));
    EXPECT_EQ(popups_[0].text, "TXT_NETWORK_ERROR {0} {1}");
    // The false passed to the request goes out as "0".
    EXPECT_EQ(server_->received("current_version_get_req")[0].field("is_android"), "0");
    popups_[0].on_confirm();
    ASSERT_TRUE(pump([&] { return popups_.size() == 2; }));
    EXPECT_EQ(server_->received("current_version_get_req").size(), 2u);
}

TEST_F(Session_test, the_nickname_answer_stores_the_name_or_shows_why_not) {
    std::vector<rt::payload> complete;
    auto sub = catch_bus(game_enum::EVENT_NICKNAME_CHANGE_COMPLETE, complete);
    // The answers are used up in the order of the four requests: code 1 stores the name, code 2
    // refuses it, and a lone "0" is too short and gives the general error.
    server_->queue_answer("nickname_change_req", game_server_answer::enciphered("0|1|Runner"));
    server_->queue_answer("nickname_change_req", game_server_answer::enciphered("0|2|x"));
    // A refusal may come without a name: "0|2|" splits into two elements.
    server_->queue_answer("nickname_change_req", game_server_answer::enciphered("0|2|"));
    server_->queue_answer("nickname_change_req", game_server_answer::enciphered("0"));
    session().nickname_change_req("u1", "Runner");
    session().nickname_change_req("u1", "Taken");
    session().nickname_change_req("u1", "Taken too");
    session().nickname_change_req("u1", "Other");
    // Three popups for four requests, since the accepted name shows none; their order follows the
    // requests.
    ASSERT_TRUE(pump([&] { return popups_.size() == 3; }));
    EXPECT_EQ(user().name(), "Runner");
    EXPECT_EQ(complete.size(), 1u);
    EXPECT_EQ(popups_[0].text, "TXT_NICKNAME_CHANGE_FAIL {0} {1}");
    EXPECT_EQ(popups_[1].text, "TXT_NICKNAME_CHANGE_FAIL {0} {1}");
    EXPECT_EQ(popups_[2].text, "TXT_ERROR {0} {1}");
    // No login came before, so the index sent is still -1.
    EXPECT_EQ(server_->received("nickname_change_req")[0].field("db_idx"), "-1");
}

TEST_F(Session_test, names_the_server_sends_are_cut_to_twelve_units_before_they_are_stored) {
    // Eleven units, then a character of two units that would pass twelve.
    const std::string eleven = "가나다라마바사아자차카";
    // The eleven letters and the two-unit character would make 13 units, so the cut falls back to
    // 11. The megabyte behind them checks that an overlong name is cut and not stored whole.
    const std::string endless = eleven + "\xF0\x9F\x98\x80" + std::string(1024 * 1024, 'k');
    logic::user::save_data::getInstance().load();
    log_in("u1", endless);
    EXPECT_EQ(user().name(), eleven) << "the cut stops before a pair it would split";

    server_->queue_answer("nickname_change_req", game_server_answer::enciphered("0|1|" + std::string(5000, 'n')));
    session().nickname_change_req("u1", "Runner");
    // size() counts bytes: the eleven letters take 33 in UTF-8 and twelve "n" take 12, so a
    // changed size shows that the new name is in.
    ASSERT_TRUE(pump([&] { return user().name().size() != eleven.size(); }));
    EXPECT_EQ(user().name(), std::string(12, 'n'));
    // The file is checked as well as the object, so that an uncut name is not written to the
    // device either.
    EXPECT_LT(std::filesystem::file_size(storage_ / "user_data.json"), 1024u);
}

TEST_F(Session_test, the_desktop_network_test_answers_at_once) {
    use_build(DESKTOP_BUILD);
    std::vector<rt::payload> result;
    auto sub = catch_bus(game_enum::EVENT_NETWORK_STATUS_RESULT, result);
    // The result is raised within the call, so the test does not pump the loop.
    session().network_status_check();
    conf::set_use_server(false);
    session().network_status_check();
    ASSERT_EQ(result.size(), 2u);
    // 2 is the result with server use on, 0 the one after it was turned off.
    EXPECT_EQ(result[0].as_int(), 2);
    EXPECT_EQ(result[1].as_int(), 0);
}

}  // namespace
