#pragma once
// What the "a paid revival is charged once and granted once" tests of both
// revival offers share: a player on the stand-in game server whose first
// revival is booked but answered late, the resend that follows, and a
// child process killed when the revival is granted whose stores are then
// read back as after a restart.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/save_data.h"
#include "logic/item/save_data.h"
#include "logic/network/http_connect.h"
#include "logic/user/save_data.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "support/child_test.h"
#include "support/game_server/held_packet.h"
#include "support/game_server/player_answers.h"
#include "support/http_test_server.h"

namespace ui_test {

// in_offer: the offer's own fixture (the stage or the survival offer).
template <class in_offer>
class revival_once_fixture : public in_offer {
public:
    // in_child_storage: the variable that hands the kill test's child
    // process the parent's storage folder.
    explicit revival_once_fixture(const char* in_child_storage) : child_storage_(in_child_storage) {}

    void SetUp() override {
        in_offer::SetUp();
        if (const char* dir = std::getenv(child_storage_)) {
            rt::file_roots::current().set_storage_dir(dir);
            reload();
        }
    }
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
    // The stores as the disk holds them, as after a restart.
    static void reload() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        logic::user::save_data::getInstance().load();
        logic::item::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
    }
    // Logged in as "u1" with 50 rubies and the day's free revival used;
    // the server books the first revival but holds its answer.
    void log_in_with_the_first_revival_answer_held() {
        kolu_test::player_answers::player player;
        player.uid = "u1";
        player.progress.ruby = "50";
        players_.add_player(player);
        kolu_test::hold_first_answer_to(*this->server_, players_, "revival2_req");
        this->server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
        this->user().set_uid("u1");
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
        logic::game::save_data::getInstance().set_use_revival_free_today();
        this->user().set_ruby(50);
    }
    // Once the revival went: the answer's wait runs out, the request goes
    // again, and then the held answer arrives.
    void resend_and_release_the_held_revival() {
        ASSERT_TRUE(pump([this] { return !this->server_->received("revival2_req").empty(); }));
        // The loop's own clock: the app's frames would wait for the held answer.
        rt::loop::current().step_ms(logic::network::http_connect::CONNECTION_CHECK_MS + 1);
        rt::loop::current().step_ms(logic::network::http_connect::RESEND_DELAY_MS + 1);
        ASSERT_TRUE(pump([this] { return 2 == this->server_->received("revival2_req").size(); }));
        this->server_->release_held();
    }
    // Kills this process when the revival is granted, after the offer's own
    // listener, with what was handed to the disk so far written.
    [[nodiscard]] static rt::subscription kill_when_granted() {
        return logic::game::game_connect_manager::getInstance().listen(
            logic::game::game_connect_manager::EVENT_REVIVAL, [](const rt::payload&) {
                rt::local_store::wait_for_writes();
                ::kill(::getpid(), SIGKILL);
            });
    }
    // Runs in_child_test over this test's storage, expects it killed, and
    // reads the stores back.
    void run_the_killed_child(const char* in_child_test) {
        const int status = kolu_test::run_child_test(in_child_test, child_storage_,
                                                     rt::file_roots::current().storage_dir().string());
        ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
        reload();
    }

    kolu_test::player_answers players_{"1.0.0"};

private:
    const char* child_storage_;
};

}  // namespace ui_test
