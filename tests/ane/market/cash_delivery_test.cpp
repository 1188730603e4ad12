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
#include <utility>
#include <vector>

#include "ane/bridge_fixture.h"
#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/item/save_data.h"
#include "logic/message/save_data.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/shop/cash_goods/confirmed_purchases.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/package_info/save_data.h"
#include "logic/shop/shop_enum.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "support/child_test.h"
#include "support/game_server/player_answers.h"

namespace {

using kolu_test::game_server_answer;
using logic::shop::cash_goods::cash_goods_manager;
using logic::shop::cash_goods::confirmed_purchases;
using logic::user::user_data;

// Where the killed child keeps its stores, handed over by the parent, and
// the goods it buys (the rubies of goods 23 when none is named).
constexpr const char* CHILD_STORAGE = "KOLU_CASH_KILL_STORAGE";
constexpr const char* CHILD_GOODS = "KOLU_CASH_KILL_GOODS";
constexpr const char* CHILD_TEST = "cash_delivery_test.DISABLED_child_is_killed_between_the_payment_and_the_delivery";
constexpr const char* CHILD_ONLINE_TEST = "cash_delivery_test.DISABLED_child_logged_in_is_killed_before_the_credit";
constexpr const char* CHILD_CREDITED_TEST =
    "cash_delivery_test.DISABLED_child_logged_in_is_killed_before_the_credited_money_is_read_back";

void die() {
    rt::local_store::wait_for_writes();
    ::kill(::getpid(), SIGKILL);
}

unsigned child_goods() {
    const char* goods = std::getenv(CHILD_GOODS);
    return goods ? static_cast<unsigned>(std::stoul(goods)) : 23;
}

// The first-buyer package: 20 rubies first among its contents.
constexpr unsigned FIRST_PACKAGE = 195;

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
        logic::shop::package_info::save_data::getInstance().load();
    }
    // The first-buyer offer's purchases: for ever, and today.
    static std::pair<std::int32_t, std::int32_t> first_package_purchases() {
        const auto* offer = logic::shop::package_info::package_info_manager::getInstance().get_info_using_goods_type(
            logic::shop::shop_enum::TYPE_PACKAGE_FIRST);
        return offer ? std::pair{offer->purchase_count(), offer->purchase_today_count()} : std::pair{-1, -1};
    }
    int run_child(const char* in_test, unsigned in_goods) {
        return kolu_test::run_child_test(in_test, {{CHILD_STORAGE, rt::file_roots::current().storage_dir().string()},
                                                   {CHILD_GOODS, std::to_string(in_goods)}});
    }
    static bool killed(int in_status) { return WIFSIGNALED(in_status) && SIGKILL == WTERMSIG(in_status); }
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
    auto killer = user_data::getInstance().listen(user_data::EVENT_REFRESH_RUBY, [](const rt::payload&) { die(); });
    ASSERT_TRUE(buy(child_goods()));
    ended();
    ADD_FAILURE() << "the delivery ran to its end";
}

// The same logged in: the store confirms, the server is asked for the
// credit, and the process is killed before its answer.
TEST_F(cash_delivery_test, DISABLED_child_logged_in_is_killed_before_the_credit) {
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    read_stores();
    start_paying_store();
    log_in();
    server_->queue_answer("buy_cash_goods_req", game_server_answer::held("0|ok|TOOL11"));
    ASSERT_TRUE(buy(child_goods()));
    ended();
    pump([&] { return !server_->received("buy_cash_goods_req").empty(); });
    die();
}

// The same, the server's credit answered: the process is killed while it
// reads the player's money back.
TEST_F(cash_delivery_test, DISABLED_child_logged_in_is_killed_before_the_credited_money_is_read_back) {
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    read_stores();
    start_paying_store();
    log_in();
    server_->queue_answer("get_my_info_req", game_server_answer::held("0|0|99|0|0|undefined"));
    ASSERT_TRUE(buy(child_goods()));
    ended();
    pump([&] { return !server_->received("get_my_info_req").empty(); });
    die();
}

// A ruby purchase the server credited, killed before the money came back:
// the rubies are on the device with the order ended, so the next upload of
// the device's money carries them and nothing is delivered again.
TEST_F(cash_delivery_test, a_credited_purchase_keeps_its_rubies_through_a_kill_before_the_money_is_read_back) {
    const int status = run_child(CHILD_CREDITED_TEST, 23);
    ASSERT_TRUE(killed(status)) << "status " << status;
    read_stores();
    EXPECT_EQ(99, user_data::getInstance().ruby()) << "the credited rubies";
    EXPECT_TRUE(kept().empty()) << "the order ended with them";
    EXPECT_EQ(0u, cash_goods_manager::getInstance().deliver_unfinished());
    EXPECT_EQ(99, user_data::getInstance().ruby());
}

TEST_F(cash_delivery_test, a_purchase_paid_before_a_kill_is_delivered_once_at_the_next_start) {
    const int status = run_child(CHILD_TEST, 23);
    ASSERT_TRUE(killed(status)) << "status " << status;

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

// A package's purchase counts once for its offer, for ever and today, and
// its order is recorded with the server once, however often a kill makes
// the next start deliver it again: offline killed in the middle of the
// grant, logged in killed before the server's credit came back.
TEST_F(cash_delivery_test, a_package_delivered_again_after_a_kill_counts_and_is_recorded_once) {
    {
        SCOPED_TRACE("offline");
        const int status = run_child(CHILD_TEST, FIRST_PACKAGE);
        ASSERT_TRUE(killed(status)) << "status " << status;
        read_stores();
        start_paying_store();
        ASSERT_EQ(1u, kept().size());
        EXPECT_EQ(1u, cash_goods_manager::getInstance().deliver_unfinished());
        EXPECT_EQ(20, user_data::getInstance().ruby());
        EXPECT_EQ(first_package_purchases(), std::pair(1, 1));
        EXPECT_TRUE(kept().empty());
        EXPECT_TRUE(pump([&] { return 1u == server_->received("buy_record_save_req").size(); }));
    }
    {
        SCOPED_TRACE("logged in");
        rt::local_store::wait_for_writes();
        const int status = run_child(CHILD_ONLINE_TEST, FIRST_PACKAGE);
        ASSERT_TRUE(killed(status)) << "status " << status;
        common_lib::owner::end_account();
        read_stores();
        ASSERT_EQ(1u, kept().size());
        EXPECT_EQ(first_package_purchases(), std::pair(2, 2)) << "counted by the killed delivery";
        const std::size_t records_before = server_->received("buy_record_save_req").size();
        log_in();
        EXPECT_EQ(1u, cash_goods_manager::getInstance().deliver_unfinished());
        ASSERT_TRUE(pump([&] { return kept().empty(); })) << "the server credits the order";
        EXPECT_EQ(first_package_purchases(), std::pair(2, 2));
        EXPECT_EQ(records_before, server_->received("buy_record_save_req").size()) << "recorded by the killed delivery";
        EXPECT_EQ(1u, server_->received("buy_cash_goods_req").size()) << "the credit is asked for again";
    }
}

}  // namespace
#endif
