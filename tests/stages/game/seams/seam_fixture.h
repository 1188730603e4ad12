#pragma once
// Whole runs on the real game screen, from the opening to the result and
// back to the world map: the end fixture's screen and chapters, with a short
// open road of our own (so that a run reaches its goal in seconds), every
// play and end state named, the states sampled after every frame as an
// ordered list, the bus events a run raises recorded by a real listener,
// and the game's requests sent to a local test server. The player is not
// logged in, so everything a run books is booked on the device, and the
// server only counts the uploads ("game_end_req").
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conf.h"
#include "logic/EventIDManager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/codec/json_codec.h"
#include "runtime/display/asset_registry.h"
#include "stages/game/chapter/local_data.h"
#include "stages/game/state/game_end/end_fixture.h"
#include "stages/game/state/game_end/reward/state_go_to_reward.h"
#include "stages/game/state/game_end/reward/state_meet_gift_box.h"
#include "stages/game/state/game_end/reward/state_show_reward.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "stages/game/state/game_end/reward_mint/state_fall_gift_box.h"
#include "stages/game/state/game_end/reward_mint/state_go_to_gift_box.h"
#include "stages/game/state/game_end/state_move_fail_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero_with_reward.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/http_test_server.h"

namespace seam_test {

namespace end_state = stages::game::state::game_end;
using play_state = play_test::play_state;
using strings = std::vector<std::string>;

inline std::string name_of(const play_state* in_state) {
    const std::pair<const play_state*, const char*> names[] = {
        {&end_state::state_move_succ_hero::getInstance(), "succ walk"},
        {&end_state::state_move_succ_hero_with_reward::getInstance(), "succ walk with reward"},
        {&end_state::state_move_fail_hero::getInstance(), "fail walk"},
        {&end_state::reward::state_meet_gift_box::getInstance(), "meet gift box"},
        {&end_state::reward::state_show_reward::getInstance(), "show reward"},
        {&end_state::reward::state_go_to_reward::getInstance(), "go to reward"},
        {&end_state::reward::state_show_reward_popup::getInstance(), "reward popup"},
        {&end_state::reward_mint::state_fall_gift_box::getInstance(), "fall gift box"},
        {&end_state::reward_mint::state_go_to_gift_box::getInstance(), "go to gift box"},
    };
    for (const auto& [state, name] : names)
        if (state == in_state) return name;
    return end_test::name_of(in_state);
}

// Points the game's requests at a fresh stand-in server before the screen's
// stand is set up, and lets them go with it.
struct local_server {
    local_server()
        : server(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV()),
          settings(R"({"game_server": ")" + server.address() + R"(", "game_server2": ")" + server.address() + R"("})") {
        server.set_default_answer(kolu_test::game_server_answer::enciphered("0|ok"));
    }
    kolu_test::game_server server;
    kolu_test::game_settings settings;
};

class seam_fixture : public end_test::end_fixture {
public:
    using end_fixture::end_fixture;

    // A road of empty cells twelve rows long: a run reaches its goal in seconds.
    static constexpr std::uint32_t SHORT_ROAD = 911;
    static constexpr std::uint32_t SHORT_ROAD_ROWS = 12;

    void SetUp() override {
        end_fixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(load_own_chapters({chapter(SHORT_ROAD, "0,0,0,0,0,0,0", SHORT_ROAD_ROWS, 240)}));
        auto& bus = logic::game::game_bus::getInstance();
        for (const char* name : {logic::EventIDManager::BACK, logic::EventIDManager::SHOW_FAIL_POPUP, "revival",
                                 "event_clear_chance_popup", "event_stage_buy", "event_start"})
            subs_.push_back(bus.add_listener(name, [this, name](rt::event&) { events_.push_back({name, now()}); }));
        // Every upload writes its result record first, at once.
        subs_.push_back(bus.add_listener(logic::game::game_enum::EVENT_TRACKER_CUSTOM_EVENT, [this](rt::event& in_event) {
            const rt::payload& record = in_event.data["data"];
            if ("stage" == record["type"].as_text() && "result" == record["code"].as_text()) uploads_.push_back(now());
        }));
    }
    void TearDown() override {
        subs_.clear();
        end_fixture::TearDown();
    }

    // A distance stage of the test's own (clear type 0) over that chapter.
    static std::string road_row(std::uint32_t in_chapter, std::uint32_t in_index = 9001) {
        return R"({"i": )" + std::to_string(in_index) + R"(, "n": "test", "b": 0, "t": 0, "s1": 600, "s2": 1000,
                   "s3": 1500, "c": ")" + std::to_string(in_chapter) + R"("})";
    }

    static std::string now() { return seam_test::name_of(current()); }

    // The states passed through, one entry per change, sampled after every
    // frame until in_done holds (or the frames run out).
    strings road_until(const std::function<bool()>& in_done, int in_frames = 3600) {
        strings seen;
        const auto note = [&] {
            const std::string state = now();
            if (seen.empty() || seen.back() != state) seen.push_back(state);
        };
        note();
        for (int i = 0; i < in_frames && !in_done(); ++i) {
            phone_.frame();
            note();
        }
        return seen;
    }
    strings road_to(const play_state& in_last, int in_frames = 3600) {
        return road_until([&] { return current() == &in_last; }, in_frames);
    }

    // The events raised so far with that name, each with the state it came in.
    strings states_at(const std::string& in_event) const {
        strings found;
        for (const auto& [name, state] : events_)
            if (name == in_event) found.push_back(state);
        return found;
    }

    // The game-end requests the server got, once at least in_count came in
    // (the uploads travel over a real socket).
    std::vector<kolu_test::game_server_request> ends_received(std::size_t in_count) {
        kolu_test::pump_until(rt::loop::current(), [&] { return server_.server.received("game_end_req").size() >= in_count; });
        frames(5);
        return server_.server.received("game_end_req");
    }

    std::vector<kolu_test::game_server_request> server_received(const std::string& in_packet) const {
        return server_.server.received(in_packet);
    }

    // A screen's art (its folder below images/) taken out of the cache, as a
    // broken install would have it.
    void remove_art(const char* in_folder) {
        ASSERT_LT(0u, std::filesystem::remove_all(dirs_.cache() / "images" / in_folder)) << in_folder;
    }

    static bool has_atlas(const char* in_name) { return nullptr != rt::asset_registry::main().get_atlas(in_name); }
    void tap_on(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
    }

    // In state order, the state current when each upload was made.
    strings uploads_;

private:
    local_server server_;
    std::vector<std::pair<std::string, std::string>> events_;
    std::vector<rt::subscription> subs_;
};

}  // namespace seam_test
