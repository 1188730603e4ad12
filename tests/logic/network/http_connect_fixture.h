#pragma once
// The request queue against two stand-in game servers (the two hosts it
// alternates between) on a stepped clock. Traces are caught for reading.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conf.h"
#include "logic/network/http_connect.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/loop.h"
#include "runtime/device/device_log.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/http_test_server.h"

namespace kolu_test {

class http_connect_fixture : public ::testing::Test {
protected:
    // "release" is a debug row, "release_mobile_android" the shipped one;
    // both alternate between two hosts under "kolu_and".
    static constexpr const char* DEBUG_BUILD = "release";
    static constexpr const char* SHIPPED_BUILD = "release_mobile_android";

    void SetUp() override {
        {
            game_settings repository;
            key_ = conf::CRYPTO_KEY();
            iv_ = conf::CRYPTO_IV();
        }
        first_ = std::make_unique<game_server>(conf::DOMAIN_NAME_RELEASE_ANDROID, key_, iv_);
        second_ = std::make_unique<game_server>(conf::DOMAIN_NAME_RELEASE_ANDROID, key_, iv_);
        use_build(DEBUG_BUILD);
        previous_sink_ = rt::device_log::set_sink([this](std::string_view in_line) { traces_.emplace_back(in_line); });
    }

    // The queue outlives the test: it must not keep the test's popup.
    void TearDown() override {
        queue().set_network_error_popup({}, {});
        rt::device_log::set_sink(previous_sink_);
    }

    void use_build(const std::string& in_mode, const std::string& in_host = "", const std::string& in_host2 = "") {
        rt::json_value json = rt::json_value::object();
        json["build_mode"] = in_mode;
        json["game_server"] = in_host.empty() ? first_->address() : in_host;
        json["game_server2"] = in_host2.empty() ? second_->address() : in_host2;
        json["crypto_key"] = key_;
        json["crypto_iv"] = iv_;
        settings_.reset();
        settings_ = std::make_unique<game_settings>(json.dump());
    }

    logic::network::http_connect& queue() { return logic::network::http_connect::getInstance(); }

    // A callback that keeps every answer it gets.
    logic::network::answer_callback keep(std::vector<std::vector<std::string>>& out_answers) {
        return [&out_answers](const std::vector<std::string>& in_answer) { out_answers.push_back(in_answer); };
    }

    bool pump(const std::function<bool()>& in_done) { return pump_until(loop_, in_done, kolu_test::SOCKET_WAIT); }

    // Waits until the queue has taken in a failure (its resend is then the
    // next timer), and lets the resend delay pass.
    bool pass_resend_delay() {
        bool pending = pump([this] {
            double due = loop_.next_timer_due_ms();
            return due >= 0 && due <= loop_.time().now_ms() + logic::network::http_connect::RESEND_DELAY_MS;
        });
        step_past(logic::network::http_connect::RESEND_DELAY_MS);
        return pending;
    }

    // Steps the clock just beyond in_ms, so that a timer armed for in_ms
    // from now has fired whatever the rounding of the turns.
    void step_past(double in_ms) { loop_.step_ms(in_ms + 1); }

    bool traced(const std::string& in_part) const {
        for (const auto& line : traces_)
            if (line.find(in_part) != std::string::npos) return true;
        return false;
    }

    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    std::string key_;
    std::string iv_;
    std::unique_ptr<game_server> first_;
    std::unique_ptr<game_server> second_;
    std::unique_ptr<game_settings> settings_;
    std::vector<std::string> traces_;
    rt::device_log::sink_fn previous_sink_;
};

}  // namespace kolu_test
