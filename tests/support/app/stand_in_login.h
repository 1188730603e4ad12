#pragma once
// Players on a fresh stand-in game server that a test's game logs in as
// without the login screen: the server (every unscripted packet answered
// "0|ok"), settings that name it, its record of players (each of the uids
// given, nicknamed "nick_<uid>") and a login that stops before start-up.
// Make it after the test's file roots and loop. Header-only: the tests that
// use it link the game.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "conf.h"
#include "logic/Session.h"
#include "logic/user/user_data.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/loop.h"
#include "support/game_server/game_server.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/http_test_server.h"

namespace kolu_test {

class stand_in_login {
public:
    explicit stand_in_login(std::initializer_list<const char*> in_uids) {
        const std::string key = conf::CRYPTO_KEY();
        const std::string iv = conf::CRYPTO_IV();
        server_ = std::make_unique<game_server>(conf::domain_name(), key, iv);
        server_->set_default_answer(game_server_answer::enciphered("0|ok"));
        rt::json_value json = rt::json_value::object();
        json["build_mode"] = "local";
        json["crypto_key"] = key;
        json["crypto_iv"] = iv;
        json["game_server"] = server_->address();
        json["game_server2"] = server_->address();
        settings_ = std::make_unique<game_settings>(json.dump());
        players_.install(*server_);
        for (const char* uid : in_uids) {
            player_answers::player who;
            who.uid = uid;
            who.nickname = std::string("nick_") + uid;
            players_.add_player(who);
        }
    }
    ~stand_in_login() {
        settings_.reset();
        server_.reset();
    }
    stand_in_login(const stand_in_login&) = delete;
    stand_in_login& operator=(const stand_in_login&) = delete;

    // Logs in as a known player; the nickname-less answer stops the login
    // before start-up. False when the session did not log in.
    bool log_in(const std::string& in_uid) {
        server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|"));
        logic::user::user_data::getInstance().set_uid(in_uid);
        logic::Session::getInstance().initialize();
        return pump([] { return logic::Session::getInstance().did_login(); });
    }
    static bool pump(const std::function<bool()>& in_done) { return pump_until(rt::loop::current(), in_done); }

    game_server& server() { return *server_; }
    player_answers& players() { return players_; }

private:
    std::unique_ptr<game_server> server_;
    std::unique_ptr<game_settings> settings_;
    player_answers players_{"1.0.0"};
};

}  // namespace kolu_test
