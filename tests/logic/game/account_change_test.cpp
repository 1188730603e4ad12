// A player leaves (logout or account change) and the next one starts: the
// first player's hearts, gold, stars, best scores, costume progress, help
// flags and queued popups are gone from memory and from the device.
#include <gtest/gtest.h>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/save_data.h"
#include "logic/session_fixture.h"
#include "main.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/popup_queue.h"

namespace {

using logic::help::help_type;

struct account_change_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;

    account_change_test() { main::install_features(); }

    // What the next start-up reads before the first screen: every store.
    static void load_stores() {
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
        logic::stage_data::save_data::getInstance().load();
        logic::help::save_data::getInstance().load();
        logic::world::save_data::getInstance().load();
    }
};

TEST_F(account_change_test, nothing_of_the_first_player_shows_for_the_next_one) {
    load_stores();
    // The first player plays offline and keeps it all on the device.
    auto& user = logic::user::user_data::getInstance();
    user.set_uid("first");
    user.set_gold(4321);
    auto& hearts = logic::heart::heart_manager::getInstance();
    const std::uint32_t full_hearts = hearts.heart();
    ASSERT_TRUE(hearts.use_heart_local(5));
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    stages.get_data(3)->set_info(2645, 3);
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    worlds.get_data(1)->set_star(3);
    auto& sets = logic::dress_room::full_set::info::full_set_info_manager::getInstance();
    ASSERT_TRUE(sets.set_exp(1, 500));
    ASSERT_TRUE(logic::dress_room::full_set::full_set_manager::getInstance().set_trial(2));
    logic::help::help_manager::getInstance().push_data(help_type{25}, true, false);
    ui::popup::popup_queue::getInstance().push(ui::popup::popup_queue::TYPE_COMMON_POPUP);
    logic::game::save_data::getInstance().set_did_show_prologue(true);
    ASSERT_TRUE(logic::user::save_data::getInstance().save());
    ASSERT_TRUE(logic::stage_data::save_data::getInstance().save());
    ASSERT_TRUE(logic::world::save_data::getInstance().save());

    logic::game::game_manager::getInstance().logout();
    load_stores();

    EXPECT_EQ(logic::user::user_data::getInstance().uid(), "");
    EXPECT_EQ(logic::user::user_data::getInstance().gold(), 0);
    EXPECT_EQ(logic::heart::heart_manager::getInstance().heart(), full_hearts);
    auto& next_stages = logic::stage_data::info::stage_info_manager::getInstance();
    EXPECT_EQ(next_stages.get_data(3)->star(), 0u);
    EXPECT_EQ(next_stages.get_data(3)->best_score(), 0u);
    EXPECT_EQ(logic::world::info::world_info_manager::getInstance().get_data(1)->star(), 0u);
    EXPECT_EQ(logic::dress_room::full_set::info::full_set_info_manager::getInstance().get_exp(1), 0);
    EXPECT_FALSE(logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set());
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_type{25}));
    EXPECT_FALSE(ui::popup::popup_queue::getInstance().pop()) << "no popup of the first player waits";
    EXPECT_FALSE(logic::game::save_data::getInstance().did_show_prologue());
}

// Two players on one stand-in game server: the first logs in and gets her
// record, then changes to the second player's account; the second one's
// record is all that shows.
struct online_account_change_test : kolu_test::session_fixture {
    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        main::install_features();
        players_.install(*server_);
        kolu_test::player_answers::player first;
        first.uid = "first";
        first.nickname = "one";
        first.progress.gold = "900";
        first.progress.ruby = "40";
        first.progress.helps = {"25", "95"};
        players_.add_player(first);
        kolu_test::player_answers::player second;
        second.uid = "second";
        second.nickname = "two";
        second.pw = "secret";
        second.progress.gold = "5";
        players_.add_player(second);
        load_stores();
    }
    void TearDown() override {
        server_.reset();
        session_fixture::TearDown();
    }
    static void load_stores() { account_change_test::load_stores(); }

    // Logs in as the player whose uid the device holds and reads her data
    // and her record of money, as the world map asks for it.
    void log_in_and_read_record(double in_gold_on_server) {
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
        ASSERT_TRUE(logic::game::game_connect_manager::getInstance().send_basic_info_req());
        ASSERT_TRUE(pump([] { return logic::game::game_connect_manager::getInstance().is_received_basic_info_packet(); }));
        ASSERT_TRUE(logic::user::user_connect_manager::getInstance().send_my_info_req("undefined"));
        ASSERT_TRUE(pump([&] { return logic::user::user_data::getInstance().gold() == in_gold_on_server; }));
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(online_account_change_test, the_second_player_sees_only_her_own_record) {
    logic::user::user_data::getInstance().set_uid("first");
    log_in_and_read_record(900);
    ASSERT_TRUE(logic::help::help_manager::getInstance().is_exist(help_type{95}));
    logic::stage_data::info::stage_info_manager::getInstance().get_data(3)->set_info(2645, 3);
    ASSERT_TRUE(logic::stage_data::save_data::getInstance().save());
    ui::popup::popup_queue::getInstance().push(ui::popup::popup_queue::TYPE_COMMON_POPUP);

    bool answered = false;
    ASSERT_TRUE(logic::Session::getInstance().account_login_req("second", "secret",
                                                                [&](const std::vector<std::string>&) { answered = true; }));
    ASSERT_TRUE(pump([&] { return answered && logic::user::user_data::getInstance().uid() == "second"; }));
    EXPECT_FALSE(logic::Session::getInstance().did_login()) << "the second player logs in afresh";
    load_stores();
    log_in_and_read_record(5);

    EXPECT_EQ(logic::user::user_data::getInstance().uid(), "second");
    EXPECT_EQ(logic::user::user_data::getInstance().ruby(), 0);
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_type{95}));
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_type{25}));
    EXPECT_EQ(logic::stage_data::info::stage_info_manager::getInstance().get_data(3)->best_score(), 0u);
    EXPECT_FALSE(ui::popup::popup_queue::getInstance().pop());
    // The server's record of the first player is hers alone.
    EXPECT_EQ(players_.find("first")->progress.gold, "900");
}

}  // namespace
