/*
 * Follows a purchase from the shown price to the booked goods, offline and against a fake game
 * server. Offline, buy_goods charges the balance and grants the goods within the call. Online, it
 * sends buy_goods_req and marks a purchase as in flight until on_buy_goods_ans finishes it; hearts
 * and item packs are granted ahead of that answer, while the money waits for the server. A good
 * answer leads to the message and follow-up requests of its category, and a bad one asks for the
 * server's copy of the player, the hearts and the items. The last test covers the goods list that
 * rewrites the catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conf.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/event/connect_manager.h"
#include "logic/event/event_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/item/item_fixture.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_entries.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/game/game_connect_manager.h"
#include "support/game_server/player_answers.h"

namespace logic::shop {
namespace {

using kolu_test::game_server_answer;

// An answer's elements, as the server link hands them on.
std::vector<std::string> elements(const std::string& in_answer) {
    // Starting with one empty element means an empty answer yields one empty string rather than an
    // empty list, and a trailing bar yields an empty last element. For example, 0|ok|3|12 becomes
    // four elements.
    std::vector<std::string> out{""};
    for (char c : in_answer) {
        if ('|' == c) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Adds a buyer, a fake server that keeps the buyer's record, and a log of buy_item_event to the
// item fixture. The server's record and the device's user_data are separate: a test that stays
// offline sets the device's balance itself.
class shop_purchase_test : public kolu_test::item_fixture {
protected:
    void SetUp() override {
        item_fixture::SetUp();
        // The shop is not built: asking for it is refused, as for any kind
        // without its popup.
        game::game_manager::getInstance().set_popup_show([](unsigned, rt::payload) { return false; });
        players_.install(*server_);
        kolu_test::player_answers::player buyer;
        // Tests log in under this id, and record() looks it up again. The 5000 gold and 100 ruby
        // are the starting point for the balances expected from the server below.
        buyer.uid = "u1";
        buyer.nickname = "buyer";
        buyer.progress.gold = "5000";
        buyer.progress.ruby = "100";
        players_.add_player(buyer);
        bought_sub_ = link().on<shop_connect_manager::buy_item_event>(
            [this](const shop_connect_manager::buy_item_event& in_event) { bought_items_.push_back(in_event.type); });
    }
    void TearDown() override {
        // The game manager is shared between tests, so the refusing hook is taken out again before
        // the base fixture is torn down.
        game::game_manager::getInstance().set_popup_show({});
        item_fixture::TearDown();
    }

    static shop_connect_manager& link() { return shop_connect_manager::getInstance(); }
    static user::user_data& user() { return user::user_data::getInstance(); }
    // Dereferences the result unchecked, so in_goods must be a single product with a price; a
    // family id gives an empty optional. The promotions in force at the time of the call are
    // included.
    static cost_data cost_of(goods_id in_goods) { return *shop_manager::getInstance().calc_product_cost_info(in_goods); }
    // Buys in_goods at the price and amount the player is shown.
    static bool buy_as_shown(goods_id in_goods) {
        // Amount, currency and price come from one cost_data, so a promotion that ends in between
        // cannot mix two states. price() is a double and is already rounded to a whole number, so
        // the cast loses nothing.
        const cost_data cost = cost_of(in_goods);
        return link().buy_goods(in_goods, cost.amount(), cost.pay_type(), static_cast<std::uint32_t>(cost.price()));
    }
    // Lists the usage of each get_my_info_req the server has received, with an empty string where
    // the field is absent. Comparing the whole list therefore also shows a request too many.
    std::vector<std::string> usages() const {
        std::vector<std::string> asked;
        for (const auto& request : server_->received("get_my_info_req")) asked.push_back(request.field("usage").value_or(""));
        return asked;
    }
    std::size_t count_of(const char* in_packet) const { return server_->received(in_packet).size(); }
    // Returns a fresh copy of the server's record on each call, so a copy taken before an answer
    // does not follow later changes. The player must exist, as the lookup is dereferenced
    // unchecked.
    kolu_test::player_answers::player record() const { return *players_.find("u1"); }

    kolu_test::player_answers players_{"1.0.0"};
    // Declared before the subscription whose callback fills it. Members are destroyed in reverse
    // order, so the subscription goes first.
    std::vector<std::uint32_t> bought_items_;
    rt::subscription bought_sub_;
};

// Offline the price shown is the price charged, a promotion included.
TEST_F(shop_purchase_test, offline_the_shown_price_is_charged_and_the_goods_are_the_players_at_once) {
    user().set_gold(5000);
    user().set_ruby(100);
    event::event_manager::getInstance().push(std::make_shared<const event::event_data>(
        to_number(shop_enum::TYPE_THUNDER_ALL), shop_enum::PROMOTION_TYPE_SALE, 50, 0, 60));
    // The pack costs 3000 and the family sale halves it to 1500, which takes the gold from 5000 to
    // 3500.
    ASSERT_EQ(cost_of(shop_enum::TYPE_THUNDER2).price(), 1500);
    ASSERT_TRUE(buy_as_shown(shop_enum::TYPE_THUNDER2));
    EXPECT_EQ(user().gold(), 3500);
    EXPECT_EQ(table().get_count(item_enum::ITEM_THUNDER), 3u);
    EXPECT_EQ(table().get_use_state(item_enum::ITEM_THUNDER), item_enum::IS_USED_STATE);
    EXPECT_EQ(bought_items_, std::vector<std::uint32_t>{item_enum::ITEM_THUNDER});

    ASSERT_TRUE(buy_as_shown(shop_enum::TYPE_GOLD2));
    // 75 of the 100 ruby are spent, and the 20000 gold bought land on top of the 3500 left from
    // the pack.
    EXPECT_EQ(user().ruby(), 25);
    EXPECT_EQ(user().gold(), 23500);
    // The amount granted is the one passed in: 10 gold are added although this product normally
    // gives 4000.
    ASSERT_TRUE(link().buy_goods(shop_enum::TYPE_GOLD1, 10, shop_enum::PAY_TYPE_CASH, 99));
    EXPECT_EQ(user().ruby(), 25) << "pay type 2 takes nothing here";
    EXPECT_EQ(user().gold(), 23510);

    ASSERT_EQ(popups_.size(), 3u);
    EXPECT_EQ(popups_[0].text, "TXT_BOUGHT_ITEM 3 {1}");
    EXPECT_EQ(popups_[1].text, "TXT_BOUGHT_GOLD 20,000 {1}");
    EXPECT_FALSE(link().is_buying());
    EXPECT_EQ(server_->received_count(), 0u) << "the follow-ups are dropped offline";
}

TEST_F(shop_purchase_test, offline_a_short_balance_charges_nothing_and_offers_the_shop) {
    // Each balance is just too small: 900 gold against a price of 1000, and 10 ruby against 15.
    // The balance is tested before anything is granted, so the item count stays at 0 too.
    user().set_gold(900);
    user().set_ruby(10);
    EXPECT_FALSE(buy_as_shown(shop_enum::TYPE_THUNDER1));
    EXPECT_FALSE(buy_as_shown(shop_enum::TYPE_GOLD1));
    EXPECT_EQ(user().gold(), 900);
    EXPECT_EQ(user().ruby(), 10);
    EXPECT_EQ(table().get_count(item_enum::ITEM_THUNDER), 0u);
    ASSERT_EQ(popups_.size(), 2u);
    EXPECT_EQ(popups_[0].text, "TXT_NOT_ENOUGH_MONEY {0} {1}");
    EXPECT_EQ(popups_[1].text, "TXT_NOT_ENOUGH_RUBY {0} {1}");
    EXPECT_FALSE(link().is_buying());
}

// The seam's purchase: a 50 % sale from the server halves the price shown,
// tested and charged; the pack is owned at once and read back.
TEST_F(shop_purchase_test, online_a_pack_on_sale_is_owned_at_once_charged_by_the_server_and_read_back) {
    players_.shop().add_promotion({to_number(shop_enum::TYPE_THUNDER_ALL), shop_enum::PROMOTION_TYPE_SALE, 50, 0, 3600});
    log_in("u1");
    ASSERT_TRUE(event::connect_manager::getInstance().get_event());
    // The sale reaches the price only once the event answer has been taken in. Reading the cost
    // before that would give the full 3000.
    ASSERT_TRUE(pump([] { return 0 < event::event_manager::getInstance().size(); }));
    const cost_data cost = cost_of(shop_enum::TYPE_THUNDER2);
    ASSERT_EQ(cost.price(), 1500);

    ASSERT_TRUE(buy_as_shown(shop_enum::TYPE_THUNDER2));
    EXPECT_TRUE(link().is_buying());
    EXPECT_EQ(table().get_count(item_enum::ITEM_THUNDER), 3u) << "owned before the answer";
    ASSERT_TRUE(pump([&] { return !popups_.empty() && 1 == count_of("get_item_req") && !usages().empty(); }));
    // The charge shows on the device only after the player's record has been read back, which
    // comes later than the message and the requests awaited above.
    ASSERT_TRUE(pump([&] { return user().gold() == 3500; }));
    const kolu_test::game_server_request sent = server_->received("buy_goods_req")[0];
    // The request carries neither price nor amount, so the server works out the charge from its
    // own goods and promotions. unique_str is copied from the request itself because its value
    // cannot be foreseen; the check below only asks that it is not empty.
    const std::vector<std::pair<std::string, std::string>> fields{
        {"uid", "u1"}, {"type", "51"}, {"db_idx", "7"}, {"unique_str", sent.field("unique_str").value_or("")}};
    EXPECT_EQ(sent.fields, fields);
    EXPECT_FALSE(sent.field("unique_str").value_or("").empty());
    EXPECT_EQ(record().progress.gold, "3500");
    EXPECT_EQ(usages(), std::vector<std::string>{"buy_item"});
    EXPECT_EQ(bought_items_, std::vector<std::uint32_t>{item_enum::ITEM_THUNDER});
    EXPECT_EQ(popups_[0].text, "TXT_BOUGHT_ITEM 3 {1}");
    // Waits until the item list has been read back. The count must still be 3 and not 6, because
    // the server's list replaces the pack granted in advance rather than adding to it.
    ASSERT_TRUE(pump([&] { return 1 == refresh_all_; }));
    EXPECT_EQ(table().get_count(item_enum::ITEM_THUNDER), 3u) << "read back from the server";
    EXPECT_FALSE(link().is_buying());
}

// A bonus promotion from the server: the amount the card shows is the one
// booked, by the server and on the device, and the one the message names.
TEST_F(shop_purchase_test, online_a_gold_bonus_books_the_amount_shown) {
    players_.shop().add_promotion({to_number(shop_enum::TYPE_SHOP_GOLD_ALL), shop_enum::PROMOTION_TYPE_ADD, 50, 0, 3600});
    log_in("u1");
    ASSERT_TRUE(event::connect_manager::getInstance().get_event());
    ASSERT_TRUE(pump([] { return 0 < event::event_manager::getInstance().size(); }));
    ASSERT_EQ(cost_of(shop_enum::TYPE_GOLD1).amount(), 6000u) << "4,000 and half of it";

    ASSERT_TRUE(buy_as_shown(shop_enum::TYPE_GOLD1));
    ASSERT_TRUE(pump([&] { return !popups_.empty() && !usages().empty(); }));
    EXPECT_EQ(popups_[0].text, "TXT_BOUGHT_GOLD 6,000 {1}");
    // 5000 + 6000 gold, and 100 - 15 ruby. The device arrives at the same 11000 by reading the
    // record back, so the bonus must not be added a second time there.
    EXPECT_EQ(record().progress.gold, "11000") << "the server booked the amount shown";
    EXPECT_EQ(record().progress.ruby, "85");
    ASSERT_TRUE(pump([&] { return user().gold() == 11000; })) << "the device reads the same gold back";
    EXPECT_FALSE(link().is_buying());
}

// One purchase in flight: a double tap is refused, and a request the
// server took long to answer and the queue resent is finished once.
TEST_F(shop_purchase_test, online_a_double_tap_or_a_resend_pays_and_applies_once) {
    log_in("u1");
    user().set_gold(5000);
    // Held back until release_held, so the purchase stays in flight while the second tap and the
    // resend are tried.
    server_->queue_answer("buy_goods_req", game_server_answer::held("0|ok|50|1"));
    ASSERT_TRUE(buy_as_shown(shop_enum::TYPE_THUNDER1));
    ASSERT_TRUE(pump([&] { return 1 == count_of("buy_goods_req"); }));
    // The refusal covers any purchase, not just the same goods: the gold bought with ruby on the
    // next line is turned away too. The count of 1 shows that a refused tap grants nothing in
    // advance.
    EXPECT_FALSE(buy_as_shown(shop_enum::TYPE_THUNDER1));
    EXPECT_FALSE(link().buy_goods(shop_enum::TYPE_GOLD1, 4000, shop_enum::PAY_TYPE_RUBY, 15));
    EXPECT_EQ(table().get_count(item_enum::ITEM_THUNDER), 1u);

    // Long enough for the queue to give up on the first request and send it again. The second copy
    // gets the fake server's ordinary answer, which finishes the purchase; the held one then
    // arrives late and must change nothing.
    loop_.step_ms(11'500);
    ASSERT_TRUE(pump([&] { return 2 == count_of("buy_goods_req") && !popups_.empty(); }));
    server_->release_held();
    ASSERT_TRUE(pump([&] { return 1 == count_of("get_item_req"); }));
    // Gives a wrongly accepted second answer time to show itself before the popups and events are
    // counted.
    loop_.step_ms(100);
    EXPECT_EQ(popups_.size(), 1u);
    EXPECT_EQ(bought_items_.size(), 1u);
    EXPECT_EQ(usages(), std::vector<std::string>{"buy_item"});
    EXPECT_EQ(record().progress.gold, "4000") << "the server charged the one request it answered";
    EXPECT_FALSE(link().is_buying());
    EXPECT_TRUE(buy_as_shown(shop_enum::TYPE_THUNDER1)) << "the next purchase may go";
}

TEST_F(shop_purchase_test, a_refused_or_short_answer_asks_for_the_servers_record_hearts_and_items) {
    log_in("u1");
    // Deliberately different from the 5000 on the server, so that the record read back can be told
    // from an untouched balance.
    user().set_gold(100);
    // A plain refusal, an answer without its count, one whose goods number is a word, and an empty
    // one. They take the same path, so an answer that cannot be read is never booked.
    for (const char* refusal : {"0|fail", "0|ok|10", "0|ok|ten|4000", ""}) {
        SCOPED_TRACE(refusal);
        popups_.clear();
        server_->queue_answer("buy_goods_req", game_server_answer::enciphered(refusal));
        // The server's log keeps growing over the four rounds, so each round compares against the
        // count at its start.
        const std::size_t asked = count_of("update_heart_req");
        ASSERT_TRUE(link().buy_goods(shop_enum::TYPE_GOLD1, 4000, shop_enum::PAY_TYPE_RUBY, 15));
        EXPECT_EQ(user().gold(), 100) << "online the money moves only with the server's answer";
        ASSERT_TRUE(pump([&] { return !popups_.empty() && asked + 1 == count_of("update_heart_req"); }));
        EXPECT_EQ(popups_[0].text, "TXT_ERROR {0} {1}");
        EXPECT_FALSE(link().is_buying());
        ASSERT_TRUE(pump([&] { return user().gold() == 5000; })) << "the server's record replaces it";
        // Puts the differing balance back, or the next round would find 5000 before its own answer
        // had done anything.
        user().set_gold(100);
    }
    EXPECT_EQ(usages(), std::vector<std::string>(4, "undefined"));
    EXPECT_TRUE(pump([&] { return 4 == count_of("get_item_req"); }));
}

// What each category's answer asks for again and says; the count in the
// message is the server's.
TEST_F(shop_purchase_test, each_category_finishes_with_its_follow_ups_and_message) {
    // An empty usage means that no player record is asked for, and an empty message that no popup
    // is shown.
    struct row {
        goods_id goods;
        std::string answer;
        std::string usage;
        bool asks_hearts;
        bool asks_items;
        std::string message;
    };
    const std::vector<row> rows{
        {shop_enum::TYPE_HEART2, "0|ok|3|12", "buy_heart", true, false, "TXT_BOUGHT_HEART 12 {1}"},
        {shop_enum::TYPE_GOLD6, "0|ok|15|1234567", "buy_gold", false, false, "TXT_BOUGHT_GOLD 1,234,567 {1}"},
        {shop_enum::TYPE_FIREWORK3, "0|ok|32|17", "buy_item", false, true, "TXT_BOUGHT_ITEM 17 {1}"},
        {shop_enum::TYPE_DRESS_VIKING_GOLD, "0|ok|103|1", "buy_dress", false, false, ""},
        {shop_enum::TYPE_RANDOM_BOX_PICK, "0|ok|95|3", "random_box_pick", false, false, ""},
        {shop_enum::TYPE_RANDOM_BOX_PICK_AGAIN, "0|ok|96|2", "random_box_pick_again", false, false, ""},
        {shop_enum::TYPE_REVIVAL1, "0|ok|150|1", "", false, false, ""},
    };
    log_in("u1");
    std::vector<rt::payload> tracked;
    // The subscription must be kept in a variable for as long as events are to be collected;
    // tracked is declared first so that it outlives it.
    auto track_sub = catch_bus("event_tracker_custom_event", tracked);
    std::ptrdiff_t markers = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.answer);
        popups_.clear();
        const std::size_t hearts = count_of("update_heart_req");
        const std::size_t items = count_of("get_item_req");
        const std::size_t records = usages().size();
        // Handed straight to the handler without a purchase before it, so the follow-ups depend on
        // the answer's goods number and count alone.
        link().on_buy_goods_ans(elements(r.answer));
        // A last request marks when the follow-ups have all been sent.
        logic::user::user_connect_manager::getInstance().send_my_info_req("marker");
        ++markers;
        // Waiting for a known last request also proves the negative cases: a follow-up that should
        // not be sent would already be in the log by now. The number of markers expected grows by
        // one per row, as old ones stay in the log.
        ASSERT_TRUE(pump([&] {
            const std::vector<std::string> asked = usages();
            return markers == std::count(asked.begin(), asked.end(), "marker");
        }));
        const std::vector<std::string> all = usages();
        // Cuts out this row's requests: those before it are skipped by count and the marker at the
        // end is dropped. In the second row the log reads buy_heart, marker, buy_gold, marker;
        // records is 2, so buy_gold remains.
        const std::vector<std::string> asked(all.begin() + static_cast<std::ptrdiff_t>(records), all.end() - 1);
        EXPECT_EQ(asked, r.usage.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.usage});
        EXPECT_EQ(count_of("update_heart_req") - hearts, r.asks_hearts ? 1u : 0u);
        EXPECT_EQ(count_of("get_item_req") - items, r.asks_items ? 1u : 0u);
        std::vector<std::string> said;
        for (const auto& popup : popups_) said.push_back(popup.text);
        EXPECT_EQ(said, r.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.message});
    }
    // Of the seven answers just the firework pack raises the event, and it names the item, not the
    // goods bought.
    EXPECT_EQ(bought_items_, std::vector<std::uint32_t>{item_enum::ITEM_FIREWORK});
    // Gold, fireworks, the dress and the two random boxes make five, in the order of the rows, so
    // index 3 is the first random box.
    ASSERT_EQ(tracked.size(), 5u) << "hearts bought by the count and revivals are not tracked here";
    EXPECT_EQ(tracked[0]["code"].as_text(), "gold");
    EXPECT_EQ(tracked[0]["param1"].as_text(), shop_item_data_manager::getInstance().get_name(shop_enum::TYPE_GOLD6));
    EXPECT_EQ(tracked[3]["code"].as_text(), "random_box");
}

// A card draw adds the drawn card and tells the card screens which one.
TEST_F(shop_purchase_test, online_a_card_draw_adds_the_card_the_server_drew) {
    use_build(DESKTOP_BUILD);
    players_.install(*server_);
    // Gives the card table a row for card 14, the one the server is told to draw next.
    card::local_data::getInstance().process_after_load(R"([{"i": 14, "l": 1}])", false);
    players_.shop().set_next_card(14);
    log_in("u1");
    std::vector<card::card_manager::pick_event> picks;
    auto pick_sub = card::card_manager::getInstance().on<card::card_manager::pick_event>(
        [&picks](const card::card_manager::pick_event& in_pick) { picks.push_back(in_pick); });
    // The price passed here is 1, yet the server's record drops from 100 ruby to 85: online the
    // server charges its own price.
    ASSERT_TRUE(link().buy_goods(shop_enum::TYPE_PICK_CARD_RARE, 1, 1, 1));
    ASSERT_TRUE(pump([&] { return !picks.empty(); }));
    EXPECT_EQ(picks[0].index, 14);
    EXPECT_EQ(picks[0].pick_type, card::card_enum::PICK_TYPE_RARE);
    EXPECT_EQ(card::card_info_manager::getInstance().get_count(14), 1u);
    EXPECT_EQ(record().progress.ruby, "85");
    ASSERT_TRUE(pump([&] { return !usages().empty(); }));
    EXPECT_EQ(usages(), std::vector<std::string>{"card_rare"});
    EXPECT_TRUE(popups_.empty()) << "the card screens show the draw";
}

TEST_F(shop_purchase_test, online_hearts_beyond_the_slots_are_owned_at_once_and_the_servers_count_follows) {
    log_in("u1");
    // Starts with 5 hearts, so a pack of 10 must give 15 instead of being cut off at the slots.
    // The message names the 10 bought, not the new total.
    logic::heart::heart_manager::getInstance().set_info_by_save_data(5, 5, 0);
    ASSERT_TRUE(buy_as_shown(shop_enum::TYPE_HEART2));
    EXPECT_EQ(logic::heart::heart_manager::getInstance().heart(), 15u);
    ASSERT_TRUE(pump([&] { return !popups_.empty(); }));
    EXPECT_EQ(popups_[0].text, "TXT_BOUGHT_HEART 10 {1}");
    EXPECT_EQ(record().progress.hearts.heart, 15);
    EXPECT_EQ(record().progress.ruby, "70");
}

// The server's goods list overrides the catalogue once in the process.
TEST_F(shop_purchase_test, the_goods_list_overrides_price_amount_currency_and_label_once_per_process) {
    // A call refused in client mode must not use up the single request allowed per process, or the
    // one sent further down would never go out.
    conf::set_use_server(false);
    EXPECT_FALSE(link().get_overall_info()) << "in client mode nothing is asked";
    conf::set_use_server(true);
    shop_entries::install();
    // Each entry begins with goods, amount and price, so product 11 changes from 20000 for 75 to
    // 25000 for 70. The entry for 9999 does not keep the one after it from being applied.
    players_.shop().set_goods_list({{11, 25000, 70, 0, 2}, {9999, 1, 1, 1, 1}, {51, 4, 2500, 1, 1}});
    log_in("u1");
    int refreshed = 0;
    auto refresh_sub = link().on<shop_connect_manager::refresh_event>([&refreshed](const auto&) { ++refreshed; });
    ASSERT_TRUE(game::game_connect_manager::getInstance().send_overall_info_req());
    ASSERT_TRUE(pump([&] { return 1 == refreshed; }));
    EXPECT_EQ(server_->received("goods_get_req")[0].fields,
              (std::vector<std::pair<std::string, std::string>>{{"db_idx", "7"}}));
    const cost_data gold = cost_of(shop_enum::TYPE_GOLD2);
    EXPECT_EQ(gold.amount(), 25000u);
    EXPECT_EQ(gold.price(), 70);
    const shop_item_data* thunder = shop_item_data_manager::getInstance().get_data(shop_enum::TYPE_THUNDER2);
    EXPECT_EQ(thunder->value(), 4);
    EXPECT_EQ(thunder->cost(), 2500);
    EXPECT_EQ(thunder->label_type(), shop_enum::LABEL_TYPE_SALE);
    EXPECT_FALSE(link().get_overall_info()) << "asked once in the process";
    EXPECT_EQ(count_of("goods_get_req"), 1u);

    // A list with a word among its numbers changes nothing.
    link().on_goods_get_ans({"0", "11", "1", "1", "0", "x"});
    EXPECT_EQ(cost_of(shop_enum::TYPE_GOLD2).amount(), 25000u);
    EXPECT_EQ(refreshed, 1);
}

}  // namespace
}  // namespace logic::shop
