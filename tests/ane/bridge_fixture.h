#pragma once
// The device bridge against the stand-in game server and the runtime's
// device, store and share stand-ins, with the stores and the cache in fresh
// temporary directories. Pages the bridge opens and the stand-ins' log are
// caught, and the first screen's opening is counted instead of shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ane/ane_handler_android.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/session_fixture.h"
#include "runtime/device/device_log.h"
#include "runtime/io/file_roots.h"

namespace kolu_test {

class bridge_fixture : public session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        cache_ = storage_ / "cache";
        rt::file_roots::current().set_cache_dir(cache_);
        previous_sink_ = rt::device_log::set_sink([this](std::string_view in_line) { log_.emplace_back(in_line); });
    }

    void TearDown() override {
        bridge_.reset();
        rt::device_log::set_sink(std::move(previous_sink_));
        session_fixture::TearDown();
    }

    // The settings of a phone build on the fixture's server, with in_extra's
    // members added (what the stand-ins answer).
    void use_settings(const rt::json_value& in_extra) {
        rt::json_value json = in_extra;
        json["build_mode"] = PHONE_BUILD;
        json["crypto_key"] = key_;
        json["crypto_iv"] = iv_;
        json["game_server"] = server_->address();
        json["game_server2"] = server_->address();
        settings_.reset();
        settings_ = std::make_unique<game_settings>(json.dump());
    }

    void make_bridge() {
        bridge_.reset();
        bridge_ = std::make_unique<ane::ane_handler_android>([this](const std::vector<std::string>& in_argv) {
            opened_.push_back(in_argv);
            return true;
        });
        bridge_->set_open_first_screen([this] { ++first_screens_; });
    }

    // Asks for the store and waits for its login to open the first screen.
    void start_store() {
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_MARKET_SDK_INIT);
        ASSERT_TRUE(pump([&] { return first_screens_ == 1; }));
    }

    bool logged(const std::string& in_part) const {
        return std::any_of(log_.begin(), log_.end(),
                           [&](const std::string& in_line) { return in_line.find(in_part) != std::string::npos; });
    }

    std::filesystem::path cache_;
    std::vector<std::string> log_;
    std::vector<std::vector<std::string>> opened_;
    int first_screens_ = 0;
    std::unique_ptr<ane::ane_handler_android> bridge_;

private:
    rt::device_log::sink_fn previous_sink_;
};

}  // namespace kolu_test
