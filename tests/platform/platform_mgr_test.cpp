/*
 * Checks which platform types the manager agrees to install, what the platform without a social
 * network answers to each operation, and when its get_my_info really sends a login. The tests
 * reach that platform through the one manager of the process, so whatever a test installs is still
 * there for the next one. The last test adds a session and a test server, because only the server
 * can tell whether a request went out.
 */
#include "platform/platform_mgr.h"

#include <gtest/gtest.h>

#include "logic/session_fixture.h"
#include "platform/platform_enum.h"

namespace {

using platform::platform_enum;
using platform::platform_mgr;

TEST(platform_mgr, only_the_platform_without_a_social_network_is_made) {
    platform_mgr& manager = platform_mgr::getInstance();
    // The manager is a singleton, so this needs a process in which no earlier test has left a
    // platform installed.
    EXPECT_EQ(manager.current_platform(), nullptr);
    ASSERT_TRUE(manager.set_platform_using_factory(platform_enum::TYPE_NONE));
    platform::iplatform* none = manager.current_platform();
    ASSERT_NE(none, nullptr);

    // A refused type must leave the installed object itself in place. Comparing the pointer, and
    // not only the type, would catch a failing call that had thrown the platform away and built an
    // equal one.
    for (unsigned other : {platform_enum::TYPE_FACEBOOK, platform_enum::TYPE_FACEBOOK_MOBILE, 7u}) {
        EXPECT_FALSE(manager.set_platform_using_factory(other)) << other;
        EXPECT_EQ(manager.current_platform(), none) << other;
        EXPECT_EQ(manager.current_platform_type(), platform_enum::TYPE_NONE) << other;
    }
    // A known type does not help when the platform handed over is null: the call is refused and
    // the old platform stays.
    EXPECT_FALSE(manager.set_platform(platform_enum::TYPE_FACEBOOK, nullptr));
    EXPECT_EQ(manager.current_platform(), none);
}

TEST(platform_none, the_social_operations_it_lacks_answer_harmlessly) {
    ASSERT_TRUE(platform_mgr::getInstance().set_platform_using_factory(platform_enum::TYPE_NONE));
    platform::iplatform& none = *platform_mgr::getInstance().current_platform();
    struct row {
        const char* operation;
        bool answer;
        bool expected;
    };
    // The operations run here, while the array is being filled, from top to bottom; login is
    // therefore asked before init. The loop below only compares the stored answers and names the
    // operation that differs.
    const row rows[] = {
        {"login", none.login(), false},
        {"init", none.init(), true},
        {"retrieve_info_from_loader_info", none.retrieve_info_from_loader_info({}), true},
        {"invite_friends", none.invite_friends(), true},
        {"invite_friends2", none.invite_friends2({"f1"}), true},
        {"ask_heart", none.ask_heart(), false},
        {"send_heart", none.send_heart("f1"), false},
        {"send_hearts", none.send_hearts({"f1", "f2"}), false},
        {"like", none.like(), false},
        {"buy_item", none.buy_item("item", 3), true},
        {"write_score", none.write_score(0), true},
        {"promotion_check_available", none.promotion_check_available(), false},
        {"init_additional_api", none.init_additional_api("u1", 7), false},
    };
    for (const row& r : rows) EXPECT_EQ(r.answer, r.expected) << r.operation;
}

struct platform_login_test : kolu_test::session_fixture {};

TEST_F(platform_login_test, my_info_sends_the_login_only_when_connected_and_with_a_user_id) {
    ASSERT_TRUE(platform_mgr::getInstance().set_platform_using_factory(platform_enum::TYPE_NONE));
    platform::iplatform& none = *platform_mgr::getInstance().current_platform();
    logic::user::user_data& user = logic::user::user_data::getInstance();

    // The two conditions are withheld one at a time: first a user id without a connection, then a
    // connection without a user id. Both calls still answer true, so the return value says nothing
    // about whether a login was sent.
    user.set_uid("42");
    EXPECT_TRUE(none.get_my_info());  // the session is not connected yet
    user.set_uid("");
    logic::Session::getInstance().connect();
    EXPECT_TRUE(none.get_my_info());  // connected, but no user id
    // Nothing can be awaited when nothing should arrive, so a fixed number of loop turns gives a
    // wrongly sent request the time to show up.
    for (int i = 0; i < 50; ++i) loop_.run_turn();
    EXPECT_EQ(server_->received_count(), 0u);

    user.set_uid("42");
    EXPECT_TRUE(none.get_my_info());
    ASSERT_TRUE(pump([&] { return server_->received_count() == 1; }));
    const auto login = server_->received("login_req");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].field("uid"), "42");
}

}  // namespace
