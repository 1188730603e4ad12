#pragma once
// The game's own full-set table (plain, in a desktop build), the dress
// store in the session's fresh directory, the popups the dress logic asks
// for and the level-ups it reports noted as they come, and the stand-in
// server's player "u1" with gold and rubies.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/dress_room/dress_room_entries.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/dress_room/save_data.h"
#include "logic/game/game_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/session_fixture.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "support/game_server/player_answers.h"
#include "support/resource_dirs.h"
#include "ui/popup/popup_queue_drain.h"

namespace kolu_test {

class dress_fixture : public session_fixture {
protected:
    using full_set_manager = logic::dress_room::full_set::full_set_manager;
    using full_set_info_manager = logic::dress_room::full_set::info::full_set_info_manager;

    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        // As start-up reads it, so that it is written from now on.
        logic::user::save_data::getInstance().load();
        logic::dress_room::dress_room_entries::install();
        auto& table = logic::dress_room::full_set::data::local_data::getInstance();
        if (!table.is_loaded())
            table.process_after_load(resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/fullset.json"), false);
        logic::game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            shown_.emplace_back(in_kind, std::move(in_argument));
            return true;
        });
        full_set_info_manager::set_level_up_listener([this](std::uint32_t in_set) { level_ups_.push_back(in_set); });
        logic::game::popup_queue::getInstance().reset();
        players_.install(*server_);
        player_answers::player buyer;
        buyer.uid = "u1";
        buyer.nickname = "buyer";
        buyer.progress.gold = "50000";
        buyer.progress.ruby = "500";
        players_.add_player(buyer);
    }
    void TearDown() override {
        logic::game::game_manager::getInstance().set_popup_show({});
        logic::game::popup_queue::getInstance().reset();
        session_fixture::TearDown();
    }

    static full_set_manager& sets() { return full_set_manager::getInstance(); }
    static full_set_info_manager& progress() { return full_set_info_manager::getInstance(); }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

    // What the next start finds: the player's objects gone, the stores read again.
    static void restart() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        logic::user::save_data::getInstance().load();
        logic::dress_room::save_data::getInstance().load();
    }
    // The dress store as it lies on disk.
    static rt::local_store::value stored(const char* in_key) {
        rt::local_store::wait_for_writes();
        rt::local_store store(logic::dress_room::save_data::DATA_NAME);
        store.load();
        return store.get(in_key);
    }
    // The entries waiting in the popup queue, counted by taking them.
    static int queued() {
        int count = 0;
        while (ui::popup::popup_queue_drain::pop()) ++count;
        return count;
    }
    int times_shown(unsigned in_kind) const {
        int times = 0;
        for (const auto& shown : shown_) times += in_kind == shown.first ? 1 : 0;
        return times;
    }
    std::vector<unsigned> kinds_shown() const {
        std::vector<unsigned> kinds;
        for (const auto& [kind, argument] : shown_) kinds.push_back(kind);
        return kinds;
    }

    player_answers players_{"1.0.0"};
    std::vector<std::pair<unsigned, rt::payload>> shown_;
    std::vector<std::uint32_t> level_ups_;
};

}  // namespace kolu_test
