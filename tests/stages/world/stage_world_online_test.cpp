// The world screen logged in against the stand-in game server: it stays
// behind its loading cover while the sync batch and then the basic-info
// batch are out, and shows only once both have answered, in that order.
// With nothing scripted, the server's own player record answers both
// batches: a returning player's offline progress goes up and comes back,
// and the map shows with no error popup.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "conf.h"
#include "loading/loading_circle.h"
#include "loading/loading_manager.h"
#include "logic/Session.h"
#include "logic/friend/friend_connect_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "main.h"
#include "platform/platform_enum.h"
#include "platform/platform_mgr.h"
#include "platform/session_link.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/stage_btn/friend_info/friend_info.h"
#include "stages/world/worldmap/stage_btn/friend_info/friend_info_list.h"
#include "support/game_server/game_server.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/http_test_server.h"
#include "support/tutorial_art.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/network_error/network_error.h"
#include "ui/popups/network_error/start_up_popups.h"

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
        // A new player's first map visit tells the intro, whose overlay the
        // map waits for before it shows.
        ASSERT_EQ("", kolu_test::unpack_tutorial_art(dirs_.cache()));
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
    // Declared before the server so that they outlive its thread.
    std::mutex answered_mutex_;
    std::map<std::string, int> answered_;
    std::unique_ptr<kolu_test::game_server> server_;
    std::vector<std::string> order_;
    rt::subscription sync_sub_;
    rt::subscription basic_sub_;
    // Outlives the server, which calls it until it stops.
    kolu_test::player_answers players_{conf::CURRENT_VERSION};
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

// A request as the game would send it, put to the record directly.
std::string ask(kolu_test::player_answers& io_players, const std::string& in_packet,
                std::vector<std::pair<std::string, std::string>> in_fields) {
    kolu_test::game_server_request request;
    request.packet = in_packet;
    request.fields = std::move(in_fields);
    return io_players.answer(request).value_or("");
}

TEST_F(stage_world_online_test, a_returning_players_offline_progress_goes_up_comes_back_and_the_map_shows) {
    ASSERT_TRUE(load_tables());
    ui::popups::network_error::start_up_popups::install();
    // Nothing scripted: what the record does not answer is a 404.
    server_->set_default_answer(game_server_answer::error(404));
    server_->keep_hearts();
    server_->keep_items();
    // Counted in the fixture: the server's thread may still answer a late
    // request after the case's own body has returned.
    std::mutex& answered_mutex = answered_mutex_;
    std::map<std::string, int>& answered = answered_;
    players_.install(*server_, [this](const kolu_test::game_server_request& in_request, const std::string&) {
        std::lock_guard lock(answered_mutex_);
        ++answered_[in_request.packet];
    });
    // Registered and named on an earlier start (the server's first login).
    ASSERT_EQ("0|ok|1|undefined", ask(players_, "login_first_time_req", {{"uid", "u1"}}));
    ASSERT_EQ("0|1|별토끼", ask(players_, "nickname_change_req", {{"uid", "u1"}, {"nickname", "별토끼"}}));

    // Since then she played offline: three starts on this device, two
    // stages cleared, the first world's stars, two helps seen and gold won.
    logic::game::offline_changes::start_offline();
    auto& user = logic::user::user_data::getInstance();
    user.set_login_count(3);
    user.set_gold(250);
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    ASSERT_NE(nullptr, stages.get_data_using_level(1, 0));
    stages.get_data_using_level(1, 0)->set_info(1200, 3);
    stages.get_data_using_level(2, 0)->set_info(300, 1);
    auto* world = logic::world::info::world_info_manager::getInstance().get_data_using_level(1);
    ASSERT_NE(nullptr, world);
    world->set_star(4);
    world->set_did_unlock(true);
    auto& helps = logic::help::help_manager::getInstance();
    helps.push_data(logic::help::help_enum::TYPE_CANDY, false, false);
    helps.push_data(logic::help::help_enum::TYPE_TILE_BOX, false, false);

    user.set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    EXPECT_FALSE(logic::Session::getInstance().is_login_first_time());
    logic::game::offline_changes::take_change("u1");
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
    ASSERT_TRUE(frames_pumped_until(shown));
    // The arrival's money refresh is the last request of the road.
    EXPECT_TRUE(frames_pumped_until([&] {
        std::lock_guard lock(answered_mutex);
        return answered.count("get_my_info_req") > 0;
    }));
    frames(60);

    EXPECT_EQ(order_, (std::vector<std::string>{"sync", "basic"}));
    const auto error = find_popup<ui::popups::network_error::network_error>();
    EXPECT_TRUE(!error || !error->visible()) << "no request was left unanswered";
    {
        std::lock_guard lock(answered_mutex);
        // Every request went out once and had the record's answer (the
        // hearts and items have the server's own).
        for (const auto& request : server_->received()) {
            const bool kept = request.packet.find("heart") != std::string::npos ||
                              request.packet.find("item") != std::string::npos;
            EXPECT_TRUE(kept || answered.count(request.packet)) << request.packet << " got a 404";
        }
        EXPECT_EQ(1, answered["sync_changes_req"]) << "what she did, as one change";
        // Each changed family read back after the change, then again by the
        // player's data and the arrival's refresh of the money.
        EXPECT_EQ(2, answered["world_get_req"]);
        EXPECT_EQ(2, answered["get_stage_brief_info_req"]);
        EXPECT_EQ(2, answered["get_my_info_req"]);
    }

    // The server logged her in a second time, so the device now counts 2,
    // and her change is laid onto what the server keeps.
    EXPECT_EQ(2, user.login_count());
    const auto kept = players_.find("u1");
    ASSERT_TRUE(kept);
    EXPECT_EQ("250", kept->progress.gold);
    ASSERT_EQ(2u, kept->progress.stages.size());
    EXPECT_EQ(1200, kept->progress.stages.at(1).score);
    EXPECT_EQ(3, kept->progress.stages.at(1).star);
    EXPECT_EQ(1, kept->progress.stages.at(2).star);
    ASSERT_EQ(1u, kept->progress.worlds.count(1));
    EXPECT_EQ(4, kept->progress.worlds.at(1).star) << "world 1 stands open on every side; its stars went up";
    EXPECT_EQ((std::vector<std::string>{"1", "3"}), kept->progress.helps);

    // What came back replaced the local records with the same progress.
    EXPECT_EQ(3u, stages.get_data_using_level(1, 0)->star());
    EXPECT_EQ(1200u, stages.get_data_using_level(1, 0)->my_best_score());
    EXPECT_EQ(1u, stages.get_data_using_level(2, 0)->star());
    EXPECT_EQ(4u, world->star());
    EXPECT_TRUE(world->did_unlock());
    EXPECT_TRUE(helps.is_exist(logic::help::help_enum::TYPE_TILE_BOX));
    EXPECT_EQ(250, user.gold());
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_STAT));
}

// Three friends on the stand-in server at different stages: after login
// each face stands at the stage that friend plays next, and a later
// friends' answer moves a friend who played on.
TEST_F(stage_world_online_test, friends_faces_stand_at_their_next_stages_and_move_on) {
    ASSERT_TRUE(load_tables());
    server_->keep_hearts();
    server_->keep_items();
    players_.install(*server_);
    // The platform without a social network asks the game server for the friends.
    platform::platform_mgr::getInstance().set_platform_using_factory(platform::platform_enum::TYPE_NONE);
    platform::session_link::install();
    const auto player = [](const std::string& in_uid, int in_cleared, const char* in_set) {
        kolu_test::player_answers::player who;
        who.uid = in_uid;
        who.nickname = "nick_" + in_uid;
        who.progress.full_set = in_set;
        for (int level = 1; level <= in_cleared; ++level) who.progress.stages[level].star = 3;
        return who;
    };
    auto me = player("u1", 0, "0");
    me.friends = {"u2", "u3", "u4"};
    players_.add_player(me);
    players_.add_player(player("u2", 3, "1"));
    players_.add_player(player("u3", 1, "2"));
    players_.add_player(player("u4", 1, "3"));

    logic::user::user_data::getInstance().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
    const auto faces_at = [](std::uint32_t in_level) {
        std::vector<std::string> uids;
        const auto button = button_at_level(in_level);
        if (auto* list = button ? button->get_friend_info_list() : nullptr)
            for (const auto& face : list->faces()) uids.push_back(face->data().uid());
        return uids;
    };
    ASSERT_TRUE(frames_pumped_until([&] { return shown() && !faces_at(4).empty(); }));
    EXPECT_EQ(faces_at(4), std::vector<std::string>{"u2"});
    EXPECT_EQ(faces_at(2), (std::vector<std::string>{"u3", "u4"}));
    EXPECT_TRUE(faces_at(1).empty());
    // The start-up loader finds none of the tables this fixture does not
    // write and says so in the common popup; the shot is of the map.
    ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_COMMON);
    frames(60);
    save_shot("map_friends.png");

    // u3 plays on; the friend list asked again (as after an accepted request).
    players_.add_player(player("u3", 4, "2"));
    ASSERT_TRUE(logic::friend_::friend_connect_manager::getInstance().send_friend_get_req());
    ASSERT_TRUE(frames_pumped_until([&] { return !faces_at(5).empty(); }));
    EXPECT_EQ(faces_at(5), std::vector<std::string>{"u3"});
    EXPECT_EQ(faces_at(2), std::vector<std::string>{"u4"});
    EXPECT_EQ(faces_at(4), std::vector<std::string>{"u2"});
}

}  // namespace
}  // namespace world_test
