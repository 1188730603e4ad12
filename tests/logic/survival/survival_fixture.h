/*
 * Brings the survival singletons to a known state before each test and records what they do.
 * Popups arrive through two hooks on the game manager and land in lists, while connect manager
 * events arrive through subscriptions and raise counters. The tests then compare those lists and
 * counters, the managers' own values and the file on disk. Since the managers outlive a single
 * test, the set-up overwrites their records and the tear-down takes the hooks out again. A restart
 * replaces the account's objects, so the event subscriptions have to be made anew after it.
 */
#pragma once
// The game's own survival level table (plain, in a desktop build), the
// survival store in the session's fresh directory, stage records numbered
// 1 to 200 (none cleared), the popups the survival logic asks for noted as
// they come, the survival events counted, and the stand-in server's player
// "u1" with 500 rubies and a survival record.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/game/game_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/save_data.h"
#include "logic/survival/survival_entries.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "support/game_server/player_answers.h"
#include "support/resource_dirs.h"

namespace kolu_test {

class survival_fixture : public session_fixture {
protected:
    using survival_manager = logic::survival::survival_manager;
    using connect_manager = logic::survival::connect_manager;
    using survival_my_info = logic::survival::survival_my_info;
    using ranking_manager = logic::survival::survival_ranking_manager;

    // The base set-up comes first because the server that the player answers are installed on
    // belongs to the session. The player is added last, and the subscriptions follow once
    // everything they count is in place.
    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        logic::user::save_data::getInstance().load();
        logic::survival::survival_entries::install();
        auto& table = logic::survival::local_data::getInstance();
        // A table that is already loaded is kept, so the asset file is read again only when the
        // table has been emptied.
        if (!table.is_loaded())
            table.process_after_load(resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/survival.json"),
                                     false);
        auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        // Writing every record with 0 stars also wipes what an earlier test cleared, as the
        // records live in a singleton.
        for (std::uint32_t level = 1; level <= 200; ++level) stages.get_data(level)->set_level_info(level, 0);
        // The hook captures this fixture, so it must be taken out before the fixture is destroyed.
        // Each popup is kept with its kind and argument in the order of arrival.
        logic::game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            shown_.emplace_back(in_kind, std::move(in_argument));
            return true;
        });
        logic::game::game_manager::getInstance().set_popup_hide([this](unsigned in_kind) {
            hidden_.push_back(in_kind);
            return true;
        });
        logic::game::popup_queue::getInstance().reset();
        players_.install(*server_);
        player_answers::player runner;
        runner.uid = "u1";
        runner.nickname = "runner";
        runner.progress.ruby = "500";
        players_.add_player(runner);
        watch();
    }
    void TearDown() override {
        // Empty hooks replace the ones that point at this fixture, before the session itself is
        // taken down.
        logic::game::game_manager::getInstance().set_popup_show({});
        logic::game::game_manager::getInstance().set_popup_hide({});
        logic::game::popup_queue::getInstance().reset();
        session_fixture::TearDown();
    }

    // Counts the connect manager's events from now on (again after a restart).
    void watch() {
        connect_manager& link = connect_manager::getInstance();
        // The old subscriptions go first, so that one event is not counted twice. The counters are
        // not set back to zero; they run on across a restart.
        subs_.clear();
        subs_.push_back(link.on<connect_manager::received_get_info_event>([this](const auto&) { ++received_info_; }));
        subs_.push_back(link.on<connect_manager::refresh_event>([this](const auto&) { ++refreshed_; }));
        subs_.push_back(link.on<connect_manager::refresh_world_list_event>([this](const auto&) { ++world_lists_; }));
        subs_.push_back(link.on<connect_manager::refresh_friend_list_event>([this](const auto&) { ++friend_lists_; }));
        subs_.push_back(link.on<connect_manager::fail_buy_level_event>([this](const auto&) { ++failed_buys_; }));
    }

    static survival_manager& manager() { return survival_manager::getInstance(); }
    static connect_manager& link() { return connect_manager::getInstance(); }
    static survival_my_info& my_info() { return survival_my_info::getInstance(); }
    static ranking_manager& rankings() { return ranking_manager::getInstance(); }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

    static void clear_stage(std::uint32_t in_level) {
        // One star is enough for a stage to count as cleared.
        logic::stage_data::info::stage_info_manager::getInstance().get_data(in_level)->set_star(1);
    }
    // What the next start finds: the player's objects gone, the stores read again.
    void restart() {
        // Pending writes must reach the disk before the objects are dropped and the stores read
        // again, or the load could find older values. The last step subscribes to the connect
        // manager that exists after the account has ended.
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        logic::user::save_data::getInstance().load();
        logic::survival::save_data::getInstance().load();
        watch();
    }
    // The survival store as it lies on disk.
    static rt::local_store::value stored(const char* in_key) {
        rt::local_store::wait_for_writes();
        // A store object of its own reads the file, so the value comes from disk and not from what
        // the save data holds in memory.
        rt::local_store store(logic::survival::save_data::DATA_NAME);
        store.load();
        return store.get(in_key);
    }
    int times_shown(unsigned in_kind) const {
        int times = 0;
        for (const auto& shown : shown_) times += in_kind == shown.first ? 1 : 0;
        return times;
    }
    const rt::payload* last_shown(unsigned in_kind) const {
        // Searches from the newest popup back and gives null when none of this kind was shown. The
        // pointer leads into the list, so it may dangle once another popup is added; read it
        // before going on.
        for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
            if (in_kind == it->first) return &it->second;
        return nullptr;
    }
    player_answers players_{"1.0.0"};
    std::vector<std::pair<unsigned, rt::payload>> shown_;
    std::vector<unsigned> hidden_;
    std::vector<rt::subscription> subs_;
    int received_info_ = 0;
    int refreshed_ = 0;
    int world_lists_ = 0;
    int friend_lists_ = 0;
    int failed_buys_ = 0;
};

}  // namespace kolu_test
