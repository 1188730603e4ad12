/*
 * Checks that the login answer decides on the prologue: it is enabled before a login and after a
 * new account's first one, but not after a login to an existing account.
 */
#include <gtest/gtest.h>

#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "logic/session_fixture.h"

namespace {

using game_manager_login_test = kolu_test::session_fixture;

TEST_F(game_manager_login_test, a_login_to_an_existing_account_skips_the_prologue_and_a_new_accounts_first_login_shows_it) {
    logic::game::game_manager& manager = logic::game::game_manager::getInstance();
    EXPECT_TRUE(manager.is_enable_prologue()) << "offline play in a phone build";

    log_in("u1");
    EXPECT_FALSE(manager.is_enable_prologue());

    logic::Session::getInstance().reset();
    // Queued before initialize() so that the login request finds it; told that the account does
    // not exist, the session reports a first login.
    server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|fail|notexist"));
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().is_login_first_time(); }));
    EXPECT_TRUE(manager.is_enable_prologue());
}

}  // namespace
