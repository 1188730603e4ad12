// A store order through the whole program against the stand-in game
// server: the store confirms the payment of 99 rubies, the server credits
// the order and its answer is lost as the program ends; the next start is
// without the server, the one after online. An order once sent to the
// server is never granted on the device: it waits, kept, for the login,
// where the server's booking by order id answers it as credited, and the
// player holds 99 rubies once, on both sides.
#include <gtest/gtest.h>

#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/shop/cash_goods/confirmed_purchases.h"
#include "logic/user/user_data.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"

namespace {

using kolu_test::whole_program;
using logic::shop::cash_goods::cash_goods_manager;
using logic::shop::cash_goods::confirmed_purchases;
using logic::user::user_data;

constexpr const char* UID = "666666666666666";
constexpr const char* ORDER = "A77";
// 99 rubies.
constexpr const char* PRODUCT = cash_goods_manager::PRODUCT_ID_RUBY4;

std::string store_login() { return std::string(R"("store_login_answer":"ok|)") + UID + R"(",)"; }

class cash_order_road_test : public kolu_test::online_program_test {
protected:
    void SetUp() override {
        kolu_test::stand_in_server(server, settings, store_login());
        players_.install(*server);
        ASSERT_TRUE(kolu_test::known_named_player(players_, UID, kolu_test::map_lessons_seen_on_server()));
    }
    void TearDown() override {
        whole_program::screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }
    // The login screen's start to the calm map.
    void to_the_map() {
        ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
        kolu_test::close_package_offer(program, 120);
        program.frames(30);
    }
    std::size_t credits_asked() const { return server->received("buy_cash_goods_req").size(); }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(cash_order_road_test, an_order_credited_whose_answer_was_lost_waits_offline_and_is_credited_once_at_the_login) {
    program.start();
    ASSERT_NO_FATAL_FAILURE(to_the_map());

    // The store confirms the payment, as it does: the order kept on disk,
    // then delivered. The server credits it; its answer never comes back.
    players_.install_losing_first_answer(*server, "buy_cash_goods_req");
    ASSERT_TRUE(confirmed_purchases::getInstance().keep({PRODUCT, ORDER, cash_goods_manager::MARKET_DESKTOP, UID}));
    ASSERT_TRUE(cash_goods_manager::getInstance().add_goods_after_buy_success(PRODUCT, ORDER, true,
                                                                             cash_goods_manager::MARKET_DESKTOP));
    ASSERT_TRUE(program.run_until([&] { return 1u == credits_asked(); }));
    ASSERT_EQ("99", players_.find(UID)->progress.ruby) << "the server credited the order";

    // The program ends before the credit is asked again; the next start is
    // without the server.
    restart_offline();
    ASSERT_NO_FATAL_FAILURE(to_the_map());
    EXPECT_EQ(0, user_data::getInstance().ruby()) << "the server's to credit, not the device's";
    ASSERT_EQ(1u, confirmed_purchases::getInstance().unfinished().size()) << "kept for the login";

    // Online again: the order goes with its id, answered as credited.
    players_.install(*server);
    restart_online(store_login());
    ASSERT_NO_FATAL_FAILURE(to_the_map());
    ASSERT_TRUE(program.run_until([] { return confirmed_purchases::getInstance().unfinished().empty(); }, 600));
    ASSERT_TRUE(program.run_until([] { return 99 == user_data::getInstance().ruby(); }, 600));
    ASSERT_EQ(2u, credits_asked());
    EXPECT_EQ(ORDER, server->received("buy_cash_goods_req")[1].field("order_id").value_or(""));
    program.frames(60);
    EXPECT_EQ("99", players_.find(UID)->progress.ruby) << "credited once";
    EXPECT_EQ(99, user_data::getInstance().ruby());
}

}  // namespace
