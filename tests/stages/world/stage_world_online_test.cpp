// The world screen logged in against the stand-in game server: it stays
// behind its loading cover while the sync batch and then the basic-info
// batch are out, and shows only once both have answered, in that order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conf.h"
#include "loading/loading_circle.h"
#include "loading/loading_manager.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "main.h"
#include "stages/world/world_fixture.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/http_test_server.h"
#include "ui/popup/gpu/popup_enums.h"

namespace world_test {
namespace {

using kolu_test::game_server_answer;
using logic::game::game_connect_manager;

struct stage_world_online_test : world_fixture {
    void SetUp() override {
        world_fixture::SetUp();
        // The server is made for the desktop build's domain and keys.
        server_settings_ = std::make_unique<kolu_test::game_settings>(R"({"build_mode":"local"})");
        server_ = std::make_unique<kolu_test::game_server>(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV());
        server_->set_default_answer(game_server_answer::enciphered("0|ok"));
        // A settings object going away reads the repository's file again: the
        // old one goes first.
        server_settings_.reset();
        server_settings_ = std::make_unique<kolu_test::game_settings>(
            R"({"build_mode":"local","game_server":")" + server_->address() + R"(","game_server2":")" +
            server_->address() + R"("})");
        // Reading the settings again resets the resource root.
        conf::set_cdnurl(dirs_.cache().string() + "/");
        logic::user::save_data::getInstance().load();
        // The program's batch senders, so the batches send what they send in the game.
        main::install_features();
        sync_sub_ = batches().listen(game_connect_manager::EVENT_RECEIVED_SYNC_ANS_PACKET,
                                     [this](const rt::payload&) { order_.push_back(shown() ? "sync late" : "sync"); });
        basic_sub_ = batches().listen(game_connect_manager::EVENT_RECEIVED_BASIC_INFO_PACKET, [this](const rt::payload&) {
            order_.push_back(shown() ? "basic late" : "basic");
        });
    }
    void TearDown() override {
        world_fixture::TearDown();
        sync_sub_.reset();
        basic_sub_.reset();
        logic::Session::getInstance().reset();
        server_.reset();
        server_settings_.reset();
    }

    static game_connect_manager& batches() { return game_connect_manager::getInstance(); }
    static bool pump(const std::function<bool()>& in_done) {
        return kolu_test::pump_until(rt::loop::current(), in_done, kolu_test::SOCKET_WAIT);
    }
    // Turns of the loop and frames until in_done, bounded in wall time.
    bool frames_pumped_until(const std::function<bool()>& in_done) {
        return pump([&] {
            phone_.frame();
            return in_done();
        });
    }
    bool received(const std::string& in_packet) const { return !server_->received(in_packet).empty(); }

    void log_in() {
        server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|"));
        logic::user::user_data::getInstance().set_uid("u1");
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }

    static bool circle_up() {
        const auto& circle = loading::loading_manager::getInstance().circle();
        return circle && circle->visible();
    }

    std::unique_ptr<kolu_test::game_settings> server_settings_;
    std::unique_ptr<kolu_test::game_server> server_;
    std::vector<std::string> order_;
    rt::subscription sync_sub_;
    rt::subscription basic_sub_;
};

TEST_F(stage_world_online_test, logged_in_the_screen_waits_for_the_sync_then_the_basic_info_and_then_shows) {
    ASSERT_TRUE(load_tables());
    log_in();
    // The prologue leaves its curtain down over the switch.
    loading::loading_manager::getInstance().show_curtain(false, {}, 0, {});
    // The server is ahead of the device: the sync ends with the count's answer.
    logic::user::user_data::getInstance().set_login_count(1);
    server_->queue_answer("login_count_get_req", game_server_answer::held("0|5"));
    server_->set_answer("purchase_did_before_req", game_server_answer::held("0"));

    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
    ASSERT_TRUE(frames_pumped_until([this] { return received("login_count_get_req") && map(); }));
    frames(30);
    EXPECT_FALSE(shown()) << "the sync is still out";
    EXPECT_TRUE(circle_up());
    EXPECT_FALSE(received("purchase_did_before_req")) << "the basic info waits for the sync";

    server_->release_held();
    ASSERT_TRUE(frames_pumped_until([this] { return received("purchase_did_before_req"); }));
    EXPECT_TRUE(batches().is_received_sync_ans_packet());
    frames(30);
    EXPECT_FALSE(shown()) << "the basic info is still out";
    EXPECT_TRUE(circle_up());
    EXPECT_EQ(order_, std::vector<std::string>{"sync"});

    server_->release_held();
    ASSERT_TRUE(frames_pumped_until(shown));
    EXPECT_EQ(order_, (std::vector<std::string>{"sync", "basic"}));
    const auto& curtain = loading::loading_manager::getInstance().curtain();
    EXPECT_TRUE(frames_until([&] { return !curtain->visible(); }, 300)) << "the curtain fades out";
    EXPECT_FALSE(circle_up());
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->map_vec().size(), 8u);
    EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_STAT));
}

}  // namespace
}  // namespace world_test
