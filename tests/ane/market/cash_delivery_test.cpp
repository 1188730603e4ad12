// A store purchase from the store's confirmation to the goods: delivered
// once, also when the program is killed in between. The desktop store
// stand-in pays only in builds with debug tools.
#ifdef KOLU_DEBUG_TOOLS
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ane/bridge_fixture.h"
#include "logic/Session.h"
#include "logic/item/save_data.h"
#include "logic/message/save_data.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/shop/cash_goods/confirmed_purchases.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "support/child_test.h"
#include "support/game_server/player_answers.h"

namespace {

using kolu_test::game_server_answer;
using logic::shop::cash_goods::cash_goods_manager;
using logic::shop::cash_goods::confirmed_purchases;
using logic::user::user_data;

// Where the killed child keeps its stores, handed over by the parent.
constexpr const char* CHILD_STORAGE = "KOLU_CASH_KILL_STORAGE";
constexpr const char* CHILD_TEST = "cash_delivery_test.DISABLED_child_is_killed_between_the_payment_and_the_delivery";

std::vector<confirmed_purchases::purchase> kept() { return confirmed_purchases::getInstance().unfinished(); }

class cash_delivery_test : public kolu_test::bridge_fixture {
protected:
    void SetUp() override {
        bridge_fixture::SetUp();
        if (const char* dir = std::getenv(CHILD_STORAGE)) rt::file_roots::current().set_storage_dir(dir);
        players_.install(*server_);
        kolu_test::player_answers::player who;
        who.uid = "u1";
        players_.add_player(who);
    }
    // The stores a grant writes, read as start-up reads them.
    static void read_stores() {
        logic::user::save_data::getInstance().load();
        logic::item::save_data::getInstance().load();
        logic::message::save_data::getInstance().load();
    }
    void start_paying_store() {
        use_settings(rt::json_value::object());
        make_bridge();
        start_store();
    }
    bool buy(unsigned in_goods_type) {
        return bridge_->buy_cash_goods(cash_goods_manager::getInstance().get_data(in_goods_type));
    }
    bool ended() { return pump([&] { return !bridge_->store()->is_buying(); }); }

    kolu_test::player_answers players_{"1.0.0"};
};

// The shop's purchase reaches the store through the bus.
TEST_F(cash_delivery_test, offline_a_paid_purchase_is_granted_once_and_kept_no_longer) {
    read_stores();
    start_paying_store();
    const auto ask = [](std::int64_t in_goods_type) {
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_BUY_CASH_ITEM,
                                              rt::payload(rt::payload_record{{"product_type", in_goods_type}}));
    };
    ask(26);
    EXPECT_FALSE(bridge_->store()->is_buying()) << "goods the store does not sell";
    ask(23);
    ASSERT_TRUE(bridge_->store()->is_buying());
    ASSERT_TRUE(ended());
    EXPECT_EQ(99, user_data::getInstance().ruby());
    EXPECT_TRUE(kept().empty());
    ASSERT_EQ(1u, popups_.size());
    EXPECT_EQ("TXT_PHRCUASE_COMPLETE {0} {1}", popups_[0].text);
    // The order is recorded on the server, also in client mode.
    ASSERT_TRUE(pump([&] { return !server_->received("buy_record_save_req").empty(); }));
    EXPECT_EQ("TOOL6", server_->received("buy_record_save_req")[0].field("product_id").value_or(""));
    EXPECT_EQ(0u, cash_goods_manager::getInstance().deliver_unfinished());
    EXPECT_EQ(99, user_data::getInstance().ruby());
}

// Logged in, the paid order is kept until the server has credited it; the
// player hears of the purchase only then.
TEST_F(cash_delivery_test, logged_in_a_paid_purchase_is_kept_until_the_server_credits_it) {
    read_stores();
    start_paying_store();
    server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|"));
    user_data::getInstance().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));

    server_->queue_answer("buy_cash_goods_req", game_server_answer::held("0|ok|TOOL11"));
    ASSERT_TRUE(buy(195));
    ASSERT_TRUE(ended());
    ASSERT_TRUE(pump([&] { return !server_->received("buy_cash_goods_req").empty(); }));
    ASSERT_EQ(1u, kept().size());
    EXPECT_EQ("TOOL11", kept()[0].product_id);
    EXPECT_EQ("xiaomi", kept()[0].market);
    EXPECT_TRUE(popups_.empty()) << "nothing is told before the credit";

    server_->release_held();
    ASSERT_TRUE(pump([&] { return !popups_.empty(); }));
    EXPECT_EQ("TXT_PURCHASE_PACKAGE_COMPLETE {0} {1}", popups_[0].text);
    EXPECT_TRUE(kept().empty());
    ASSERT_TRUE(pump([&] { return !server_->received("get_message_req").empty(); }));
}

// Run by the test below in a process of its own: the store confirms the
// payment, and the process is killed in the middle of the grant, before
// anything of it is written.
TEST_F(cash_delivery_test, DISABLED_child_is_killed_between_the_payment_and_the_delivery) {
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    read_stores();
    start_paying_store();
    auto killer = user_data::getInstance().listen(user_data::EVENT_REFRESH_RUBY,
                                                  [](const rt::payload&) { ::kill(::getpid(), SIGKILL); });
    ASSERT_TRUE(buy(23));
    ended();
    ADD_FAILURE() << "the delivery ran to its end";
}

TEST_F(cash_delivery_test, a_purchase_paid_before_a_kill_is_delivered_once_at_the_next_start) {
    const int status =
        kolu_test::run_child_test(CHILD_TEST, CHILD_STORAGE, rt::file_roots::current().storage_dir().string());
    ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;

    // The next start, with the same store login: the rubies were never
    // written, the paid order was.
    read_stores();
    start_paying_store();
    EXPECT_EQ(0, user_data::getInstance().ruby());
    ASSERT_EQ(1u, kept().size());
    EXPECT_EQ("TOOL6", kept()[0].product_id);

    EXPECT_EQ(1u, cash_goods_manager::getInstance().deliver_unfinished());
    EXPECT_EQ(99, user_data::getInstance().ruby());
    EXPECT_TRUE(kept().empty());
    EXPECT_EQ(0u, cash_goods_manager::getInstance().deliver_unfinished());
    EXPECT_EQ(99, user_data::getInstance().ruby());

    // And what the disk holds says the same to the start after.
    rt::local_store::wait_for_writes();
    logic::user::save_data::getInstance().load();
    EXPECT_EQ(99, user_data::getInstance().ruby());
}

}  // namespace
#endif
