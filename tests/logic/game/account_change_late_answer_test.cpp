// One device, two accounts, through the whole program against the stand-in
// game server: the first player asks for her record, her message box and a
// gold pack just as she changes to the second account, so those answers
// come after the change (the request queue outlives the logout). Each is
// taken only for the player it was sent for: the second player's device
// shows none of the first's gold, messages or goods.
#include <gtest/gtest.h>

#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/network/http_connect.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "support/app/online_program.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"

namespace {

using kolu_test::game_server_answer;
using kolu_test::whole_program;
using logic::user::user_data;

constexpr const char* FIRST = "444444444444444";
constexpr const char* SECOND = "555555555555555";

class account_change_late_answer_test : public kolu_test::online_program_test {
protected:
    void SetUp() override {
        start_online(std::string(R"("store_login_answer":"ok|)") + FIRST + R"(",)");
        players_.install(*server);
    }
    void TearDown() override {
        whole_program::screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(account_change_late_answer_test, the_first_accounts_late_answers_reach_none_of_the_second_players_objects) {
    ASSERT_EQ(FIRST, log_in_to_the_map(players_));
    {
        auto first = *players_.find(FIRST);
        first.progress.gold = "900";
        first.progress.ruby = "40";
        first.mailbox.add("admin", 0, 500);
        players_.add_player(first);
        kolu_test::player_answers::player second;
        second.uid = SECOND;
        second.nickname = "two";
        second.pw = "secret";
        second.progress.gold = "5";
        players_.add_player(second);
    }

    // The account change waits for its answer while the first player's
    // requests queue behind it.
    server->queue_answer("account_login_req", game_server_answer::held("0|ok"));
    ASSERT_TRUE(logic::Session::getInstance().account_login_req(SECOND, "secret", {}));
    ASSERT_TRUE(program.run_until([&] { return 1u == server->received("account_login_req").size(); }));
    ASSERT_TRUE(logic::user::user_connect_manager::getInstance().send_my_info_req("undefined"));
    ASSERT_TRUE(logic::message::connect_manager::getInstance().send_get_message_req());
    ASSERT_TRUE(logic::shop::shop_connect_manager::getInstance().buy_goods(logic::shop::shop_enum::TYPE_GOLD1, 4000,
                                                                           logic::shop::shop_enum::PAY_TYPE_RUBY, 15));
    // Behind them: once the server has this, their answers were handled.
    const std::size_t options_read = server->received("get_option_info_req").size();
    logic::network::http_connect::getInstance().send("get_option_info_req", rt::http_form{}, {}, true);
    server->release_held();
    ASSERT_TRUE(program.run_until([&] { return options_read < server->received("get_option_info_req").size(); }, 600));

    // The first player's record, box and pack were answered, for her.
    ASSERT_EQ(1u, server->received("buy_goods_req").size());
    EXPECT_EQ(FIRST, server->received("get_my_info_req").back().field("uid").value_or(""));
    EXPECT_EQ("4900", players_.find(FIRST)->progress.gold) << "her purchase is hers on the server";
    const user_data& user = user_data::getInstance();
    EXPECT_EQ(SECOND, user.uid());
    EXPECT_EQ(0, user.gold()) << "neither her gold nor her pack";
    EXPECT_EQ(0, user.ruby());
    EXPECT_TRUE(logic::message::message_manager::getInstance().data().empty()) << "nor her messages";
    EXPECT_EQ("5", players_.find(SECOND)->progress.gold);
}

}  // namespace
