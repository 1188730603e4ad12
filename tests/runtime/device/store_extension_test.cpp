/*
 * Drives the store from init() and buy() to the "status" events that answer them. Answers arrive
 * in a later loop turn, so a test makes the call, runs a turn and reads what a status_recorder
 * heard. The event's code tells a login answer from a purchase answer, and its level holds the
 * result, with bars between the fields on success. Several purchase tests run a turn right after
 * init() to get the login answer out of the way before they listen.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "device_fixture.h"
#include "runtime/device/store_extension.h"

namespace {

class store_extension_test : public test_device::device_fixture {
protected:
    // The login answer defaults to "ok", so a test that scripts a purchase failure still logs in
    // normally.
    static rt::device_settings scripted(std::string in_purchase, std::string in_login = "ok") {
        rt::device_settings settings;
        settings.store_purchase_answer = std::move(in_purchase);
        settings.store_login_answer = std::move(in_login);
        return settings;
    }

    // The level of the only status the store answered in the next turn.
    std::string next_answer(rt::store_extension& in_store, const std::string& in_code) {
        // Listens for the length of this one turn, so events raised earlier are not counted.
        test_device::status_recorder statuses(in_store);
        loop_.run_turn();
        EXPECT_EQ(1u, statuses.seen().size());
        // The fatal ASSERT macros need a function returning void, so the count is tested again by
        // hand before seen()[0] is read. The empty result then fails the caller's comparison too.
        if (statuses.seen().size() != 1) return {};
        EXPECT_EQ(in_code, statuses.seen()[0].first);
        return statuses.seen()[0].second;
    }
};

TEST_F(store_extension_test, login_answers_a_numeric_user_id_kept_across_starts) {
    std::string first;
    {
        rt::store_extension store({});
        test_device::status_recorder statuses(store);
        store.init("1234567890123456789", "1234567890123", false);
        // init() must not answer from inside the call; the event belongs to the next turn.
        EXPECT_TRUE(statuses.seen().empty());
        first = next_answer(store, "login_ans");
        // After "ok|" come 15 to 19 digits, the first of them not zero.
        EXPECT_TRUE(std::regex_match(first, std::regex("ok\\|[1-9][0-9]{14,18}"))) << first;
    }
    // The first store has been destroyed by now, so the same id cannot come from that object's
    // memory.
    rt::store_extension restarted({});
    restarted.init("1234567890123456789", "1234567890123", false);
    EXPECT_EQ(first, next_answer(restarted, "login_ans"));
}

TEST_F(store_extension_test, a_scripted_login_answer_is_answered_as_it_is) {
    rt::store_extension store(scripted("ok", "fail"));
    store.init("1234567890123456789", "1234567890123", true);
    EXPECT_EQ("fail", next_answer(store, "login_ans"));
}

TEST_F(store_extension_test, the_app_key_is_never_logged) {
    rt::store_extension store({});
    store.init("1234567890123456789", "9876543210987", false);
    // Running the turn brings the lines logged while the login is answered into the check, besides
    // those written by init().
    loop_.run_turn();
    for (const auto& line : log_) EXPECT_EQ(std::string::npos, line.find("9876543210987")) << line;
}

TEST_F(store_extension_test, without_init_a_buy_does_nothing) {
    rt::store_extension store({});
    test_device::status_recorder statuses(store);
    EXPECT_FALSE(store.buy("100000000000000001", "ruby_10", 1));
    loop_.run_turn();
    EXPECT_TRUE(statuses.seen().empty());
    EXPECT_TRUE(log_mentions("before init"));
}

TEST_F(store_extension_test, one_purchase_runs_at_a_time_and_a_second_never_replaces_it) {
    rt::store_extension store({});
    store.init("1234567890123456789", "1234567890123", false);
    loop_.run_turn();

    // Attached after the login turn, so the first event seen is the purchase answer.
    test_device::status_recorder statuses(store);
    EXPECT_TRUE(store.buy("100000000000000001", "ruby_10", 1));
    EXPECT_TRUE(store.purchase_running());
    // Refused at once, but its "busy" answer still waits for the turn and comes after the answer
    // to the running purchase.
    EXPECT_FALSE(store.buy("100000000000000001", "ruby_50", 1));
    EXPECT_TRUE(statuses.seen().empty());

    loop_.run_turn();
    ASSERT_EQ(2u, statuses.seen().size());
    EXPECT_EQ("buy_ans", statuses.seen()[0].first);
    // The fields are the result, an order of 16 hex digits, the product and the quantity. Finding
    // ruby_10 here shows that the refused ruby_50 did not take its place.
    EXPECT_TRUE(std::regex_match(statuses.seen()[0].second, std::regex("ok\\|[0-9a-f]{16}\\|ruby_10\\|1")))
        << statuses.seen()[0].second;
    EXPECT_EQ((std::pair<std::string, std::string>{"buy_ans", "busy"}), statuses.seen()[1]);
    EXPECT_FALSE(store.purchase_running());

    // Once answered, the next purchase goes through, with its own order.
    EXPECT_TRUE(store.buy("100000000000000001", "ruby_50", 1));
    loop_.run_turn();
    ASSERT_EQ(3u, statuses.seen().size());
    // substr(3, 16) skips "ok|" and takes the order digits. Index 2 is the second successful
    // purchase, since index 1 holds the "busy" answer.
    EXPECT_NE(statuses.seen()[0].second.substr(3, 16), statuses.seen()[2].second.substr(3, 16));
}

TEST_F(store_extension_test, a_listener_may_buy_again_from_the_answer) {
    rt::store_extension store({});
    store.init("1234567890123456789", "1234567890123", false);
    loop_.run_turn();
    bool bought_again = false;
    auto again = store.add_listener("status", [&](rt::event&) {
        // buy() can return true here only if the store no longer counts the first purchase as
        // running when it raises the answer. The flag keeps later answers from starting yet
        // another purchase.
        if (!bought_again) bought_again = store.buy("100000000000000001", "ruby_50", 1);
    });
    store.buy("100000000000000001", "ruby_10", 1);
    loop_.run_turn();
    EXPECT_TRUE(bought_again);
}

TEST_F(store_extension_test, scripted_purchase_failures_are_answered_as_they_are) {
    for (const char* answer : {"fail", "cancel", "E42 card declined"}) {
        rt::store_extension store(scripted(answer));
        store.init("1234567890123456789", "1234567890123", false);
        // Without this turn the login answer would fall into the same turn as the purchase answer,
        // and next_answer() would count two events instead of one.
        loop_.run_turn();
        EXPECT_TRUE(store.buy("100000000000000001", "ruby_10", 1));
        EXPECT_EQ(answer, next_answer(store, "buy_ans"));
        EXPECT_FALSE(store.purchase_running());
    }
}

TEST_F(store_extension_test, a_purchase_due_after_the_store_is_gone_is_dropped) {
    {
        rt::store_extension store({});
        store.init("1234567890123456789", "1234567890123", false);
        // No turn has run since init(), so the login answer and the purchase answer are both still
        // due when the block ends.
        store.buy("100000000000000001", "ruby_10", 1);
    }
    loop_.run_turn();  // ASan proves nothing runs into the freed store
}

}  // namespace
