/*
 * Prepares what a random-box test runs against and lets it replay a start of the game in the
 * middle. SetUp chooses the build, loads the table and registers the player, then ends in restart,
 * which drops the account's objects, reads the user and box stores back and has watch subscribe to
 * the box's events anew. What was recorded from events therefore begins again with each restart,
 * while the server's record in players_ lives on, so a test can compare both sides across a start.
 */
#pragma once
// The game's own random-box table (plain, in a desktop build), the box's
// store in the session's fresh directory, its events counted, and the
// stand-in server's player "u1" with 2000 gold.
#include <cstdint>
#include <string>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/random_box/connect_manager.h"
#include "logic/random_box/local_data.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/random_box/save_data.h"
#include "logic/session_fixture.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "support/game_server/player_answers.h"
#include "support/resource_dirs.h"

namespace kolu_test {

class random_box_fixture : public session_fixture {
protected:
    using random_box_manager = logic::random_box::random_box_manager;
    using connect_manager = logic::random_box::connect_manager;

    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        load_table(resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/randombox.json"));
        players_.install(*server_);
        player_answers::player runner;
        runner.uid = "u1";
        runner.nickname = "runner";
        runner.progress.gold = "2000";
        players_.add_player(runner);
        restart();
    }

    // Takes the table as text, so a test can call it again with rows of its own in place of the
    // game's. The reset goes before the new text is processed.
    static void load_table(const std::string& in_text) {
        auto& table = logic::random_box::local_data::getInstance();
        table.reset_load();
        table.process_after_load(in_text, false);
    }
    // An achievement table whose achievement 5 counts box picks up to 50,
    // and the picks it has counted.
    static void count_picks_for_achievements() {
        logic::achievement::local_data::getInstance().process_after_load(
            R"([{"i": 5, "n": "boxes", "c1": 10, "c1v": 50, "c1r1i": 0, "c1r1v": 500}])", false);
    }
    // The 5 must match the "i" of the row loaded by count_picks_for_achievements.
    static double picks_counted() { return logic::achievement::achievement_info_manager::getInstance().get_current_value(5); }
    // What the next start finds: the player's objects gone, the stores read again.
    void restart() {
        // A write still under way could otherwise be missed by the loads below, which would then
        // read an older state.
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        logic::user::save_data::getInstance().load();
        logic::random_box::save_data::getInstance().load();
        // Comes last because the subscriptions must be made on the box manager as it is after the
        // account ended.
        watch();
    }
    void watch() {
        random_box_manager& events = box();
        // The old subscriptions go first, or a second call would record an event twice.
        subs_.clear();
        picks_.clear();
        free_picks_.clear();
        subs_.push_back(events.on<random_box_manager::pick_received_event>([this](const auto& in_event) { picks_.push_back(in_event); }));
        // Both kinds of free pick, the first and the repeated one, land in the same list in order
        // of arrival and only by index, so a test cannot tell them apart there.
        subs_.push_back(events.on<random_box_manager::free_pick_received_event>(
            [this](const auto& in_event) { free_picks_.push_back(in_event.index); }));
        subs_.push_back(events.on<random_box_manager::free_pick_again_received_event>(
            [this](const auto& in_event) { free_picks_.push_back(in_event.index); }));
        subs_.push_back(events.on<random_box_manager::refresh_event>([this](const auto&) { ++refreshed_; }));
        subs_.push_back(events.on<random_box_manager::get_free_count_received_event>([this](const auto&) { ++counts_known_; }));
        refreshed_ = 0;
        counts_known_ = 0;
    }

    static random_box_manager& box() { return random_box_manager::getInstance(); }
    static connect_manager& link() { return connect_manager::getInstance(); }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    std::string server_gold() const { return players_.find("u1")->progress.gold; }

    player_answers players_{"1.0.0"};
    std::vector<rt::subscription> subs_;
    std::vector<random_box_manager::pick_received_event> picks_;
    std::vector<std::int32_t> free_picks_;
    int refreshed_ = 0;
    int counts_known_ = 0;
};

}  // namespace kolu_test
