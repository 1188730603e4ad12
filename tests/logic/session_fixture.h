#pragma once
// The session, the user record and the run and batch requests against one
// stand-in game server, on a stepped clock with the stores in a fresh
// temporary directory. Error popups are caught instead of shown, and every
// text id reads as itself followed by its two placeholders.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/text_lookup.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/loop.h"
#include "runtime/core/random.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/http_test_server.h"

namespace kolu_test {

class session_fixture : public ::testing::Test {
protected:
    // A phone build that asks for the version; a desktop build that does not.
    static constexpr const char* PHONE_BUILD = "dev";
    static constexpr const char* DESKTOP_BUILD = "local";

    struct caught_popup {
        std::string text;
        std::function<void()> on_confirm;
    };

    void SetUp() override {
        storage_ = std::filesystem::temp_directory_path() / ("kolu_session_" + std::to_string(rt::random::entropy_u64()));
        std::filesystem::create_directories(storage_);
        rt::file_roots::current().set_storage_dir(storage_);
        {
            game_settings repository;
            key_ = conf::CRYPTO_KEY();
            iv_ = conf::CRYPTO_IV();
        }
        use_build(PHONE_BUILD);
        // The game manager exists from the start, as in the program: its
        // language table must not replace the texts below later.
        logic::game::game_manager::getInstance();
        logic::util::text_lookup::set([](std::string_view in_id) { return std::string(in_id) + " {0} {1}"; });
        logic::Session::getInstance().set_error_popup(
            [this](const std::string& in_text, std::function<void()> in_on_confirm) {
                popups_.push_back({in_text, std::move(in_on_confirm)});
            });
    }

    void TearDown() override {
        server_.reset();
        settings_.reset();
        rt::local_store::wait_for_writes();
        std::filesystem::remove_all(storage_);
    }

    // Points the game at a fresh server under the build's domain; every
    // packet nothing is scripted for answers "ok".
    void use_build(const std::string& in_mode) {
        rt::json_value json = rt::json_value::object();
        json["build_mode"] = in_mode;
        json["crypto_key"] = key_;
        json["crypto_iv"] = iv_;
        if (real_money_sales_) json = rt::json_codec::parse(with_real_money_sales(json.dump())).value;
        settings_.reset();
        settings_ = std::make_unique<game_settings>(json.dump());
        server_ = std::make_unique<game_server>(conf::domain_name(), key_, iv_);
        json["game_server"] = server_->address();
        json["game_server2"] = server_->address();
        settings_.reset();
        settings_ = std::make_unique<game_settings>(json.dump());
        server_->set_default_answer(game_server_answer::enciphered("0|ok"));
    }

    // In a kill test's child process: the parent's storage directory and
    // server, the desktop build, and no account's stores read yet (the
    // caller reads the ones it needs, as a new process finds them).
    void join_parent(const std::string& in_storage, const std::string& in_address) {
        rt::file_roots::current().set_storage_dir(in_storage);
        common_lib::owner::end_account();
        rt::json_value json = rt::json_value::object();
        json["build_mode"] = DESKTOP_BUILD;
        json["crypto_key"] = key_;
        json["crypto_iv"] = iv_;
        json["game_server"] = in_address;
        json["game_server2"] = in_address;
        if (real_money_sales_) json = rt::json_codec::parse(with_real_money_sales(json.dump())).value;
        settings_.reset();
        settings_ = std::make_unique<game_settings>(json.dump());
    }

    bool pump(const std::function<bool()>& in_done) { return pump_until(loop_, in_done, kolu_test::SOCKET_WAIT); }

    // Every packet the server got, in order.
    std::vector<std::string> packets() const {
        std::vector<std::string> names;
        for (const auto& request : server_->received()) names.push_back(request.packet);
        return names;
    }

    // The data of each in_name raised on the bus while the subscription lives.
    rt::subscription catch_bus(const std::string& in_name, std::vector<rt::payload>& out_data) {
        return logic::game::game_bus::getInstance().add_listener(
            in_name, [&out_data](rt::event& in_event) { out_data.push_back(in_event.data["data"]); });
    }

    void set_device_time(int in_year, int in_month, int in_day, int in_hour, int in_minute) {
        loop_.time().set_wall_ms(rt::from_local(in_year, in_month - 1, in_day, in_hour, in_minute));
    }

    // Logs in as in_uid with the server's "ok" answer (database index 7).
    // Without a nickname the login stops before start-up, which would load
    // the tables and screens these tests do not have.
    void log_in(const std::string& in_uid = "u1", const std::string& in_name = "") {
        server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|" + in_name));
        logic::user::user_data::getInstance().set_uid(in_uid);
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }

    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    // Set before SetUp by a fixture whose tests need real-money sales in
    // every build (with_real_money_sales).
    bool real_money_sales_ = false;
    std::filesystem::path storage_;
    std::string key_;
    std::string iv_;
    std::unique_ptr<game_settings> settings_;
    std::unique_ptr<game_server> server_;
    std::vector<caught_popup> popups_;
};

}  // namespace kolu_test
