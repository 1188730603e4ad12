// The package counters fed by what is bought: the server's purchase history
// of the basic-info batch (against the stand-in game server), and a
// confirmed store purchase granted on the device while nobody is logged in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "logic/game/game_connect_manager.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/shop/package_entries.h"
#include "logic/shop/package_fixture.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "support/game_server/player_answers.h"

namespace logic::shop {
namespace {

using e = package_enum;

class package_purchase_test : public kolu_test::package_fixture {
protected:
    void SetUp() override {
        package_fixture::SetUp();
        package_entries::install();
        players_ = std::make_unique<kolu_test::player_answers>("1.0.0");
        players_->install(*server_);
        kolu_test::player_answers::player who;
        who.uid = "u1";
        who.nickname = "nick";
        players_->add_player(who);
    }
    void TearDown() override {
        user::user_connect_manager::set_purchase_history({});
        package_fixture::TearDown();
    }

    // The history request of the basic-info batch, until its answer is applied.
    void read_history(const std::function<bool()>& in_applied) {
        user::user_connect_manager::getInstance().send_get_did_purchase_req();
        ASSERT_TRUE(pump(in_applied));
    }

    std::unique_ptr<kolu_test::player_answers> players_;
};

TEST_F(package_purchase_test, the_servers_history_replaces_the_lifetime_counts_and_keeps_the_daily_ones) {
    log_in("u1");
    offers().add_purchase_count_using_goods_type(shop_enum::TYPE_PACKAGE_ITEM);
    offers().add_purchase_count_using_goods_type(shop_enum::TYPE_PACKAGE_FIRST);

    // Nothing credited on the server: no pairs, every lifetime count 0.
    read_history([] { return 0 == offers().purchase_count(e::TYPE_ITEM); });
    EXPECT_EQ(0, offers().purchase_count(e::TYPE_ITEM));
    EXPECT_EQ(0, offers().purchase_count(e::TYPE_FIRST));
    EXPECT_EQ(1, offer(e::TYPE_ITEM).purchase_today_count());
    EXPECT_TRUE(packages().is_enable_purchase(e::TYPE_FIRST));

    // Two credited VIP orders and one ruby order: the VIP count, the rubies skipped.
    auto& requests = shop_connect_manager::getInstance();
    for (const char* order : {"A1", "A2"}) {
        requests.send_buy_record_save_req("TOOL15", order);
        requests.buy_cash_goods_req("TOOL15", order, cash_goods::cash_goods_manager::MARKET_DESKTOP);
    }
    requests.send_buy_record_save_req("TOOL3", "A3");
    requests.buy_cash_goods_req("TOOL3", "A3", cash_goods::cash_goods_manager::MARKET_DESKTOP);
    ASSERT_TRUE(pump([&] { return server_->received("buy_cash_goods_req").size() >= 3; }));
    read_history([] { return 0 < offers().purchase_count(e::TYPE_VIP); });
    EXPECT_EQ(2, offers().purchase_count(e::TYPE_VIP));
    EXPECT_FALSE(packages().is_enable_purchase(e::TYPE_VIP));
    EXPECT_EQ(0, offers().purchase_count(e::TYPE_ITEM));

    // Saved once: a restart reads the server's counts.
    restart();
    EXPECT_EQ(2, offers().purchase_count(e::TYPE_VIP));
    EXPECT_EQ(1, offer(e::TYPE_ITEM).purchase_today_count());
}

TEST_F(package_purchase_test, a_package_bought_offline_is_counted_and_its_contents_granted_in_list_order) {
    user::user_data& user = user::user_data::getInstance();
    const double rubies = user.ruby();
    const double gold = user.gold();
    ASSERT_TRUE(cash_goods::cash_goods_manager::getInstance().add_goods_after_buy_success(
        "TOOL12", "B1", true, cash_goods::cash_goods_manager::MARKET_DESKTOP));
    EXPECT_EQ(1, offers().purchase_count(e::TYPE_HEART));
    EXPECT_EQ(1, offer(e::TYPE_HEART).purchase_today_count());
    EXPECT_FALSE(packages().is_enable_purchase(e::TYPE_HEART));
    EXPECT_EQ(rubies + 20, user.ruby());
    EXPECT_EQ(gold + 2000, user.gold());
    // Ruby goods sell no package: nothing counted.
    ASSERT_TRUE(cash_goods::cash_goods_manager::getInstance().add_goods_after_buy_success(
        "TOOL3", "B2", true, cash_goods::cash_goods_manager::MARKET_DESKTOP));
    for (const auto& [type, info] : offers().all_data())
        EXPECT_EQ(e::TYPE_HEART == type ? 1 : 0, info.purchase_count()) << type;
}

}  // namespace
}  // namespace logic::shop
