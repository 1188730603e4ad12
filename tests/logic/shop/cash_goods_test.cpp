#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/shop/cash_goods/confirmed_purchases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/Session.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/game_enum.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/save_data.h"
#include "logic/message/message_fixture.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "loading/loading_manager.h"
#include "support/game_server/player_answers.h"

namespace {

using kolu_test::game_server_answer;
using logic::shop::goods_id;
using logic::shop::shop_connect_manager;
using logic::shop::shop_enum;
using logic::shop::shop_manager;
using logic::shop::cash_goods::cash_goods_manager;
using logic::shop::cash_goods::confirmed_purchases;
using logic::user::user_data;

cash_goods_manager& cash() { return cash_goods_manager::getInstance(); }
shop_manager& shop() { return shop_manager::getInstance(); }
user_data& user() { return user_data::getInstance(); }

// The user record, hearts, items and message box in a temporary directory,
// and a stand-in game server that knows player u1 and keeps its purchases.
class cash_goods_test : public kolu_test::message_fixture {
protected:
    // The base SetUp has to come first, as install_players needs the server it starts.
    void SetUp() override {
        message_fixture::SetUp();
        logic::item::save_data::getInstance().load();
        install_players();
    }
    // Points the game at a server of another build row, which the players follow.
    void use_build_with_players(const std::string& in_mode) {
        // use_build replaces server_ with a new one that has none of the player answers, so they
        // must be installed again afterwards.
        use_build(in_mode);
        install_players();
    }
    void install_players() {
        players_ = std::make_unique<kolu_test::player_answers>("1.0.0");
        players_->install(*server_);
        kolu_test::player_answers::player who;
        who.uid = "u1";
        who.nickname = "nick";
        players_->add_player(who);
    }
    // Waits until the server has received in_count packets of this name. The answer may still be
    // under way at that point, so tests that need its effect pump again for it.
    bool answered(const char* in_packet, std::size_t in_count = 1) {
        return pump([&] { return server_->received(in_packet).size() >= in_count; });
    }
    std::vector<std::string> popup_texts() const {
        std::vector<std::string> texts;
        for (const auto& popup : popups_) texts.push_back(popup.text);
        return texts;
    }
    // The circle may not have been created yet, which counts as not showing.
    static bool circle_up() {
        const auto& circle = loading::loading_manager::getInstance().circle();
        return circle && circle->blocking();
    }
    static std::string field(const kolu_test::game_server_request& in_request, const char* in_name) {
        return in_request.field(in_name).value_or("<none>");
    }

    std::unique_ptr<kolu_test::player_answers> players_;
};

TEST_F(cash_goods_test, the_store_products_are_found_by_goods_id_and_by_product_id) {
    EXPECT_EQ(12u, cash().all_data().size());
    const auto row = cash().get_data(23);
    ASSERT_TRUE(row);
    EXPECT_EQ("TOOL6", row->product_id());
    EXPECT_EQ(18, row->price()) << "the Android prices on a desktop build";
    EXPECT_EQ("CHN", row->currency());
    EXPECT_EQ("TOOL9", cash().get_product_id(25));
    // Goods 26 is not a store product. The text lookup answers with an empty string and the row
    // lookup with nullptr, so callers check for a different value in each case.
    EXPECT_EQ("", cash().get_product_id(26));
    EXPECT_EQ(nullptr, cash().get_data(26));
    ASSERT_TRUE(cash().get_data_using_product_id("TOOL15"));
    EXPECT_EQ(196u, cash().get_data_using_product_id("TOOL15")->goods_type());
    EXPECT_EQ(nullptr, cash().get_data_using_product_id("TOOL8"));

    for (const char* ruby : {"TOOL3", "TOOL4", "TOOL5", "TOOL6", "TOOL7", "TOOL9"}) EXPECT_TRUE(cash_goods_manager::is_ruby(ruby));
    // The lower-case tool3 shows that product ids are compared with their exact case.
    for (const char* other : {"TOOL8", "TOOL11", "TOOL12", "TOOL16", "", "tool3"})
        EXPECT_FALSE(cash_goods_manager::is_ruby(other)) << other;
}

// The road of a store purchase once the store has confirmed it: the order
// is recorded, credited by the server, read back, and only then is the
// player told. A resent credit of the same order adds nothing.
TEST_F(cash_goods_test, a_logged_in_purchase_is_recorded_credited_once_and_read_back) {
    use_build_with_players(PHONE_BUILD);
    log_in("u1");
    // With a player logged in, a true result means only that the delivery has started. The rubies
    // arrive after the credit and the read-back, and until then the circle blocks the screen.
    ASSERT_TRUE(cash().add_goods_after_buy_success("TOOL6", "A1", true, cash_goods_manager::MARKET_XIAOMI));
    EXPECT_TRUE(circle_up());
    ASSERT_TRUE(answered("get_my_info_req"));
    // The request has reached the server, but the rubies change only when its answer has been read
    // into the user record, hence a second wait.
    ASSERT_TRUE(pump([] { return 99 == user_data::getInstance().ruby(); }));
    EXPECT_FALSE(circle_up());
    EXPECT_EQ(std::vector<std::string>{"TXT_PHRCUASE_COMPLETE {0} {1}"}, popup_texts());

    const auto record = server_->received("buy_record_save_req");
    ASSERT_EQ(1u, record.size());
    EXPECT_TRUE(record[0].enciphered);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"uid", "u1"}, {"product_id", "TOOL6"}, {"order_id", "A1"}}),
              record[0].fields);
    const auto credit = server_->received("buy_cash_goods_req");
    ASSERT_EQ(1u, credit.size());
    EXPECT_TRUE(credit[0].enciphered);
    // The fields are compared as an ordered list, so a changed order fails too. db_idx is the 7
    // from the login answer, and market is the text for MARKET_XIAOMI.
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                  {"uid", "u1"}, {"db_idx", "7"}, {"product_id", "TOOL6"}, {"order_id", "A1"}, {"market", "xiaomi"}}),
              credit[0].fields);
    EXPECT_EQ("buy_ruby", field(server_->received("get_my_info_req").back(), "usage"));

    // Sends order A1 a second time. The server still answers in a way that leads to a read-back,
    // so the second get_my_info_req shows that the repeat was handled.
    ASSERT_TRUE(shop_connect_manager::getInstance().buy_cash_goods_req("TOOL6", "A1", "xiaomi"));
    ASSERT_TRUE(answered("get_my_info_req", 2));
    // There is nothing to wait for when no change is expected, so a few more turns give a wrong
    // second credit the chance to show.
    for (int turn = 0; turn < 10; ++turn) loop_.run_turn();
    EXPECT_EQ(99, user().ruby());
    EXPECT_EQ(1u, players_->cash().credits("u1", "A1"));

    // A package's contents arrive in the message box.
    ASSERT_TRUE(cash().add_goods_after_buy_success("TOOL12", "A2", true, cash_goods_manager::MARKET_XIAOMI));
    ASSERT_TRUE(answered("get_message_req"));
    ASSERT_TRUE(pump([] { return !box().data().empty(); }));
    EXPECT_EQ("TXT_PURCHASE_PACKAGE_COMPLETE {0} {1}", popup_texts().back());
    EXPECT_EQ(reward_enum::TYPE_HEART, box().data().front().type());
}

TEST_F(cash_goods_test, a_refused_or_short_credit_answer_shows_the_error_popup_and_reads_nothing_back) {
    use_build_with_players(PHONE_BUILD);
    log_in("u1");
    // A refusal, an ok without its further fields and a bare status must all end the same way: one
    // error popup, no circle and no read-back.
    for (const char* refusal : {"0|fail|TOOL6", "0|ok", "0"}) {
        // Popups of the round before would end the wait below too early.
        popups_.clear();
        server_->queue_answer("buy_cash_goods_req", game_server_answer::enciphered(refusal));
        // The server keeps the requests of earlier rounds, so the wait is for one more than it
        // already has.
        const std::size_t sent = server_->received("buy_cash_goods_req").size();
        ASSERT_TRUE(shop_connect_manager::getInstance().buy_cash_goods_req("TOOL6", "R1", "xiaomi"));
        ASSERT_TRUE(answered("buy_cash_goods_req", sent + 1));
        ASSERT_TRUE(pump([&] { return !popups_.empty(); })) << refusal;
        EXPECT_EQ(1u, popups_.size()) << refusal;
        EXPECT_NE(std::string::npos, popups_[0].text.find("TXT_ERROR")) << refusal;
        EXPECT_FALSE(circle_up()) << refusal;
    }
    EXPECT_TRUE(server_->received("get_my_info_req").empty());
    EXPECT_EQ(0, user().ruby());
}

// Nobody logged in: the order is still recorded on the server, then the
// goods are granted on the device.
TEST_F(cash_goods_test, offline_a_confirmed_purchase_is_recorded_then_granted_on_the_device) {
    use_build_with_players(PHONE_BUILD);
    ASSERT_FALSE(logic::Session::getInstance().did_login());
    // Offline the grant happens inside the call, so the rubies are checked without running the
    // loop. Only the record needs the network.
    ASSERT_TRUE(cash().add_goods_after_buy_success("TOOL6", "B1", true, cash_goods_manager::MARKET_XIAOMI));
    EXPECT_EQ(99, user().ruby()) << "the catalogue amount of goods 23, its shown bonus included";
    EXPECT_EQ(std::vector<std::string>{"TXT_PHRCUASE_COMPLETE {0} {1}"}, popup_texts());
    ASSERT_TRUE(answered("buy_record_save_req"));
    EXPECT_EQ("B1", field(server_->received("buy_record_save_req")[0], "order_id"));

    // TOOL8 is refused before anything is sent, so the one record counted below is still that of
    // B1.
    EXPECT_FALSE(cash().add_goods_after_buy_success("TOOL8", "B2", true, cash_goods_manager::MARKET_XIAOMI));
    for (int turn = 0; turn < 10; ++turn) loop_.run_turn();
    EXPECT_EQ(1u, server_->received("buy_record_save_req").size()) << "no record for a product the store does not sell";
    EXPECT_TRUE(server_->received("buy_cash_goods_req").empty());
}

TEST_F(cash_goods_test, the_local_grant_goes_by_the_goods_category) {
    // Rubies are credited and a chapter entry counts as success without a grant, while gold and
    // TYPE_NONE are refused. The total of 10 at the end shows that the last three calls added
    // nothing.
    EXPECT_TRUE(shop().buy_cash_item_local(shop_enum::TYPE_RUBY1));
    EXPECT_EQ(10, user().ruby());
    EXPECT_TRUE(shop().buy_cash_item_local(shop_enum::TYPE_CHAPTER_ENTER_LV2)) << "a chapter entry grants nothing and succeeds";
    EXPECT_FALSE(shop().buy_cash_item_local(shop_enum::TYPE_GOLD1));
    EXPECT_FALSE(shop().buy_cash_item_local(shop_enum::TYPE_NONE));
    EXPECT_EQ(10, user().ruby());
}

TEST_F(cash_goods_test, each_package_content_is_granted_by_its_own_rule) {
    logic::item::item_info_manager& items = logic::item::item_info_manager::getInstance();
    // The first argument is the kind of content and the second the amount: kind 0 adds gold and
    // kind 1 adds rubies.
    EXPECT_TRUE(shop().grant_package_content(0, 500));
    EXPECT_TRUE(shop().grant_package_content(1, 7));
    EXPECT_EQ(500, user().gold());
    EXPECT_EQ(7, user().ruby());

    // Kind 2 raises the count of item 0 and also selects that item, so both the count and the use
    // state are checked.
    EXPECT_TRUE(shop().grant_package_content(2, 2));
    EXPECT_EQ(2u, items.get_count(0));
    EXPECT_EQ(logic::item::item_enum::IS_USED_STATE, items.get_use_state(0)) << "the thunder is selected for the next run";
    // Pairs a kind of content with the item it grants. The two numberings differ, for example kind
    // 3 gives item 9, so one cannot stand in for the other.
    struct single {
        std::uint32_t content;
        std::uint32_t item;
    };
    for (const single& row : {single{3, 9}, single{4, 7}, single{5, 3}, single{6, 2}, single{7, 10}}) {
        EXPECT_TRUE(shop().grant_package_content(row.content, 3));
        EXPECT_EQ(3u, items.get_count(row.item)) << row.content;
    }
    // Kind 8 adds one each of items 0, 9 and 7, which takes their counts from 2, 3 and 3 to 3, 4
    // and 4.
    EXPECT_TRUE(shop().grant_package_content(8, 1));
    EXPECT_EQ((std::vector<std::uint32_t>{3, 4, 4}), (std::vector<std::uint32_t>{items.get_count(0), items.get_count(9), items.get_count(7)}));
    // Kind 9 adds one of all six items: the three above go to 4, 5 and 5, and items 3, 2 and 10 go
    // from 3 to 4.
    EXPECT_TRUE(shop().grant_package_content(9, 1));
    EXPECT_EQ((std::vector<std::uint32_t>{4, 5, 5, 4, 4, 4}),
              (std::vector<std::uint32_t>{items.get_count(0), items.get_count(9), items.get_count(7), items.get_count(3),
                                          items.get_count(2), items.get_count(10)}));

    // Card draws are one message each; the heart package's hearts come as a heart message.
    EXPECT_TRUE(shop().grant_package_content(13, 2));
    EXPECT_TRUE(shop().grant_package_content(16, 5));
    // Two card draws make two messages, but five hearts share one message with a count of 5, so
    // the box holds three.
    ASSERT_EQ(3u, box().data().size());
    EXPECT_EQ(reward_enum::TYPE_PICK_CARD_NORMAL, box().data()[0].type());
    EXPECT_EQ(reward_enum::TYPE_HEART, box().data()[2].type());
    EXPECT_EQ(5u, box().data()[2].count());

    // A set held by a package is owned at once.
    EXPECT_TRUE(shop().grant_package_content(11, 1));
    // Kind 11 stands for set 2. Set 1 is checked as well, to show that no other set comes with it.
    EXPECT_TRUE(logic::dress_room::full_set::info::full_set_info_manager::getInstance().is_bought(2));
    EXPECT_FALSE(logic::dress_room::full_set::info::full_set_info_manager::getInstance().is_bought(1));

    // An unknown kind is refused and leaves the message box as it was.
    EXPECT_FALSE(shop().grant_package_content(17, 1));
    EXPECT_EQ(3u, box().data().size());
}

TEST_F(cash_goods_test, the_purchase_progress_marks_go_out_only_while_server_use_is_on) {
    use_build_with_players(PHONE_BUILD);
    shop_connect_manager& requests = shop_connect_manager::getInstance();
    log_in("u1");
    // While server use is off, both calls return true without sending. A caller therefore cannot
    // conclude from true that the server knows of the purchase.
    conf::set_use_server(false);
    EXPECT_TRUE(requests.purchase_ing_start("TOOL3"));
    EXPECT_TRUE(requests.purchase_ing_end());
    conf::set_use_server(true);
    EXPECT_TRUE(requests.purchase_ing_start("TOOL3"));
    EXPECT_TRUE(requests.purchase_ing_end());
    // The end mark is sent last, so its arrival is the point at which to count the start marks.
    // Exactly one is expected, from the second pair of calls.
    ASSERT_TRUE(answered("purchase_ing_end_req"));
    const auto start = server_->received("purchase_ing_start_req");
    ASSERT_EQ(1u, start.size());
    EXPECT_TRUE(start[0].enciphered);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"uid", "u1"}, {"product_id", "TOOL3"}, {"db_idx", "7"}}),
              start[0].fields);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"uid", "u1"}, {"db_idx", "7"}}),
              server_->received("purchase_ing_end_req")[0].fields);
}

// What a kill between the store's confirmation and the delivery leaves: the
// paid order on disk. The next start delivers it once.
TEST_F(cash_goods_test, a_kept_purchase_is_delivered_at_the_next_start_once_offline_and_online) {
    use_build_with_players(PHONE_BUILD);
    confirmed_purchases& store = confirmed_purchases::getInstance();
    // The fields are the product, the order, the market and the uid of the player who bought. The
    // uid is empty for a purchase made with nobody logged in.
    ASSERT_TRUE(store.keep({"TOOL6", "K1", "xiaomi", ""}));
    // The result is the number of orders taken up. Offline the goods are granted within the call
    // and the order is removed, so the second call finds nothing and the rubies stay at 99.
    EXPECT_EQ(1u, cash().deliver_unfinished());
    EXPECT_EQ(99, user().ruby());
    EXPECT_TRUE(store.unfinished().empty());
    EXPECT_EQ(0u, cash().deliver_unfinished());
    EXPECT_EQ(99, user().ruby());

    log_in("u1");
    ASSERT_TRUE(store.keep({"TOOL4", "K0", "xiaomi", "u2"}));
    ASSERT_TRUE(store.keep({"TOOL4", "K2", "xiaomi", "u1"}));
    // A held answer stops the order between sending and credit. The order must still be kept in
    // that state, or a stop at this moment would lose a paid purchase.
    server_->queue_answer("buy_cash_goods_req", game_server_answer::held());
    // Only K2 is counted and sent. K0 was bought by u2 and has to stay while u1 is logged in.
    EXPECT_EQ(1u, cash().deliver_unfinished());
    ASSERT_TRUE(answered("buy_cash_goods_req"));
    EXPECT_EQ("K2", field(server_->received("buy_cash_goods_req")[0], "order_id"));
    EXPECT_EQ(2u, store.unfinished().size()) << "kept until the server has answered";
    server_->release_held();
    // K2 is removed only when the credit answer has been handled, so the loop runs until K0 alone
    // is left.
    ASSERT_TRUE(pump([&] { return 1u == store.unfinished().size(); }));
    EXPECT_EQ("K0", store.unfinished()[0].order_id) << "another player's purchase waits for that player";
    EXPECT_EQ(1u, server_->received("buy_cash_goods_req").size());
}

TEST_F(cash_goods_test, kept_purchases_not_sold_here_are_dropped_and_a_kept_package_is_granted_on_the_device) {
    confirmed_purchases& store = confirmed_purchases::getInstance();
    ASSERT_TRUE(store.keep({"TOOL8", "K3", "xiaomi", ""}));
    // The heart package: its rubies and gold at once, its hearts as a heart message.
    ASSERT_TRUE(store.keep({"TOOL12", "K4", "xiaomi", ""}));
    // The count of 2 includes K3, although TOOL8 is not sold and grants nothing. Dropping it keeps
    // it from coming up again at each start.
    EXPECT_EQ(2u, cash().deliver_unfinished());
    EXPECT_TRUE(store.unfinished().empty());
    // forget returns false for an order that is not kept, which confirms that the delivery has
    // already removed K3.
    EXPECT_FALSE(store.forget("K3"));
    EXPECT_EQ(20, user().ruby());
    EXPECT_EQ(2000, user().gold());
    ASSERT_EQ(1u, box().data().size());
    EXPECT_EQ(reward_enum::TYPE_HEART, box().data()[0].type());
    EXPECT_EQ(50u, box().data()[0].count());
    EXPECT_EQ(0u, cash().deliver_unfinished()) << "delivered once";
    EXPECT_EQ(20, user().ruby());

    // A record that is not the store's shape reads as nothing kept.
    rt::local_store record(confirmed_purchases::DATA_NAME);
    // None of the three entries is usable: a bare number, a bare text, and an object whose p is a
    // number instead of a text.
    record.set("l", rt::local_store::value::array({1, "x", {{"p", 5}, {"o", "K5"}}}));
    ASSERT_TRUE(record.flush());
    ASSERT_TRUE(record.wait_written());
    EXPECT_TRUE(store.unfinished().empty());
    EXPECT_EQ(0u, cash().deliver_unfinished());
}

#ifdef KOLU_DEBUG_TOOLS
// On a phone the purchase goes to the device bridge, which asks the store.
TEST_F(cash_goods_test, a_phone_build_hands_the_purchase_to_the_device_bridge) {
    use_build_with_players(conf::MODE_LOCAL_MOBILE);
    std::vector<rt::payload> asked;
    // The request leaves the game as an event on the bus, so a listener takes the place of the
    // device bridge. It writes to asked as long as sub lives.
    auto sub = catch_bus(logic::game::game_enum::EVENT_BUY_CASH_ITEM, asked);
    EXPECT_TRUE(shop().buy_cash_item(shop_enum::TYPE_RUBY2));
    ASSERT_EQ(1u, asked.size());
    // The event names the goods by number, and TYPE_RUBY2 is 21.
    EXPECT_EQ(21, asked[0]["product_type"].as_int());
    EXPECT_FALSE(shop().buy_cash_item(shop_enum::TYPE_GOLD1)) << "goods the store does not sell";
    EXPECT_EQ(1u, asked.size());
    for (int turn = 0; turn < 10; ++turn) loop_.run_turn();
    // Handing the purchase over sends nothing to the server, neither a record nor a credit.
    EXPECT_EQ(0u, server_->received_count());
}

// A desktop build of the debug tools has no store: the server credits an
// order id made up on the device, and offline the goods are free.
TEST_F(cash_goods_test, a_desktop_debug_build_credits_a_made_up_order_without_a_store) {
    log_in("u1");
    ASSERT_TRUE(shop().buy_cash_item(shop_enum::TYPE_RUBY4));
    ASSERT_TRUE(answered("get_my_info_req"));
    ASSERT_TRUE(pump([] { return 99 == user_data::getInstance().ruby(); }));
    const auto credit = server_->received("buy_cash_goods_req");
    ASSERT_EQ(1u, credit.size());
    EXPECT_EQ("desktop", field(credit[0], "market"));
    const std::string order = field(credit[0], "order_id");
    // An empty text must stop the test here, because std::stoi below would throw on it.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(std::string::npos, order.find_first_not_of("0123456789"));
    EXPECT_LE(std::stoi(order), 9999);
    // The record and the credit have to name the same order, so the id must be made up once and
    // used for both.
    EXPECT_EQ(order, field(server_->received("buy_record_save_req")[0], "order_id"));
}

TEST_F(cash_goods_test, offline_a_debug_build_grants_for_free_under_a_dummy_record) {
    ASSERT_TRUE(shop().buy_cash_item(shop_enum::TYPE_RUBY4));
    EXPECT_EQ(99, user().ruby());
    ASSERT_TRUE(answered("buy_record_save_req"));
    const auto record = server_->received("buy_record_save_req")[0];
    // The record carries fixed texts here, not the product or an order id, so such a grant cannot
    // be matched to goods in the store.
    EXPECT_EQ("qqq", field(record, "product_id"));
    EXPECT_EQ("www", field(record, "order_id"));
}
#else
// Also where the settings have it make its offers (as the tests of the
// offers do): it reaches no store.
TEST_F(cash_goods_test, a_shipped_program_sells_nothing_for_real_money) {
    // The setting changes only what sells_for_real_money reports. buy_cash_item has to refuse in
    // either case, in both builds, offline and logged in.
    for (const bool told_to_sell : {false, true}) {
        SCOPED_TRACE(told_to_sell ? "told to sell" : "as shipped");
        // use_build reads this flag while it writes the settings, so it has to be set before the
        // build is chosen.
        real_money_sales_ = told_to_sell;
        for (const char* mode : {DESKTOP_BUILD, conf::MODE_LOCAL_MOBILE}) {
            use_build_with_players(mode);
            EXPECT_EQ(told_to_sell, shop().sells_for_real_money());
            std::vector<rt::payload> asked;
            auto sub = catch_bus(logic::game::game_enum::EVENT_BUY_CASH_ITEM, asked);
            EXPECT_FALSE(shop().buy_cash_item(shop_enum::TYPE_RUBY4)) << mode;
            log_in("u1");
            EXPECT_FALSE(shop().buy_cash_item(shop_enum::TYPE_RUBY4)) << mode;
            // Gives a packet that should not exist the time to arrive before the checks for
            // silence below.
            for (int turn = 0; turn < 10; ++turn) loop_.run_turn();
            EXPECT_TRUE(asked.empty()) << mode;
            EXPECT_TRUE(server_->received("buy_record_save_req").empty()) << mode;
            EXPECT_TRUE(server_->received("buy_cash_goods_req").empty()) << mode;
            EXPECT_EQ(0, user().ruby()) << mode;
            // The next round begins with an offline attempt, so the login of this round must be
            // ended here.
            logic::Session::getInstance().reset();
        }
    }
}
#endif

}  // namespace
