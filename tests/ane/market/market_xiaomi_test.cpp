#include "ane/market/market_xiaomi.h"

#include <gtest/gtest.h>

#include "ane/bridge_fixture.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/user/user_data.h"

namespace {

using ane::market::market_abstract;
using kolu_test::game_server_answer;
using logic::shop::cash_goods::cash_goods_data;

market_abstract::goods_ptr goods(unsigned in_type, const char* in_product) {
    return std::make_shared<const cash_goods_data>(in_type, in_product, 2, "CHN", "ruby");
}

// A started store on the stand-in game server; every delivered purchase is
// kept as the store object announced it.
struct purchase_test : kolu_test::bridge_fixture {
    std::vector<rt::payload> delivered;
    rt::subscription on_delivered;

    void start(const rt::json_value& in_settings) {
        use_settings(in_settings);
        make_bridge();
        start_store();
        on_delivered = bridge_->store()->add_listener(market_abstract::EVENT_BUY_COMPLETE,
                                                       [this](rt::event& in_event) { delivered.push_back(in_event.data); });
    }
    bool ended() { return pump([&] { return !bridge_->store()->is_buying(); }); }
    bool circle_up() const {
        const auto& circle = loading::loading_manager::getInstance().circle();
        return circle && circle->blocking();
    }
};

#ifdef KOLU_DEBUG_TOOLS
// The desktop store stand-in pays only in builds with debug tools.
TEST_F(purchase_test, a_paid_purchase_is_delivered_with_its_order_id_also_while_offline) {
    for (bool use_server : {true, false}) {
        start(rt::json_value::object());
        conf::set_use_server(use_server);
        delivered.clear();
        const std::string order = use_server ? "ORDER7" : "ORDER8";
        server_->queue_answer("order_id_get_req", game_server_answer::enciphered("0|" + order));

        ASSERT_TRUE(bridge_->buy_cash_goods(goods(20, "TOOL3")));
        EXPECT_TRUE(circle_up());
        ASSERT_TRUE(ended());
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0]["order_id"].as_text(), order);
        EXPECT_EQ(delivered[0]["product_id"].as_text(), "TOOL3");
        EXPECT_EQ(delivered[0]["payment_type"].as_text(), "Alipay");
        EXPECT_FALSE(circle_up());
        EXPECT_TRUE(logged("store buy of 1 x TOOL3 for " + logic::user::user_data::getInstance().uid()));

        const auto asked = server_->received("order_id_get_req");
        ASSERT_FALSE(asked.empty());
        EXPECT_TRUE(asked.back().enciphered);
        EXPECT_TRUE(asked.back().fields.empty());
        first_screens_ = 0;
    }
}

TEST_F(purchase_test, no_order_id_or_a_refused_payment_delivers_nothing) {
    struct row {
        const char* what;
        const char* settings;
        std::string order_answer;
        bool store_asked;
    };
    const row rows[] = {
        {"short order-id answer", R"({})", "0", false},
        {"empty order id", R"({})", "0|", false},
        {"payment cancelled", R"({"store_purchase_answer": "cancel"})", "0|ORDER9", true},
        {"payment failed", R"({"store_purchase_answer": "fail|reason"})", "0|ORDER9", true},
    };
    for (const row& r : rows) {
        first_screens_ = 0;
        log_.clear();
        start(rt::json_value::parse(r.settings));
        server_->queue_answer("order_id_get_req", game_server_answer::enciphered(r.order_answer));
        ASSERT_TRUE(bridge_->buy_cash_goods(goods(195, "TOOL11"))) << r.what;
        ASSERT_TRUE(ended()) << r.what;
        EXPECT_TRUE(delivered.empty()) << r.what;
        EXPECT_EQ(logged("store buy of"), r.store_asked) << r.what;
        EXPECT_FALSE(circle_up()) << r.what;
        EXPECT_EQ(bridge_->store()->order_id(), "") << r.what;
    }
}

TEST_F(purchase_test, a_second_purchase_while_one_runs_is_refused_and_the_first_is_delivered) {
    start(rt::json_value::object());
    server_->queue_answer("order_id_get_req", game_server_answer::held("0|ORDER1"));
    ASSERT_TRUE(bridge_->buy_cash_goods(goods(20, "TOOL3")));
    ASSERT_TRUE(pump([&] { return server_->received_count() == 1; }));

    EXPECT_FALSE(bridge_->buy_cash_goods(goods(21, "TOOL4")));
    EXPECT_EQ(bridge_->store()->buy_goods_data()->product_id(), "TOOL3");

    server_->release_held();
    ASSERT_TRUE(ended());
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]["product_id"].as_text(), "TOOL3");
    EXPECT_EQ(delivered[0]["order_id"].as_text(), "ORDER1");
    EXPECT_EQ(server_->received("order_id_get_req").size(), 1u);

    // Once it has ended, the next purchase goes ahead.
    server_->queue_answer("order_id_get_req", game_server_answer::enciphered("0|ORDER2"));
    ASSERT_TRUE(bridge_->buy_cash_goods(goods(21, "TOOL4")));
    ASSERT_TRUE(ended());
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1]["order_id"].as_text(), "ORDER2");
}

#else
TEST_F(purchase_test, a_build_without_debug_tools_buys_nothing_through_the_store_stand_in) {
    start(rt::json_value::object());
    EXPECT_FALSE(bridge_->buy_cash_goods(goods(20, "TOOL3")));
    for (int i = 0; i < 20; ++i) loop_.run_turn();
    EXPECT_TRUE(server_->received("order_id_get_req").empty());
    EXPECT_FALSE(logged("store buy of"));
}
#endif

TEST_F(purchase_test, nothing_is_bought_before_the_store_has_started) {
    use_settings(rt::json_value::object());
    make_bridge();
    EXPECT_FALSE(bridge_->buy_cash_goods(goods(20, "TOOL3")));
    for (int i = 0; i < 20; ++i) loop_.run_turn();
    EXPECT_EQ(server_->received_count(), 0u);
}

}  // namespace
