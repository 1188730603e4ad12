#include "logic/ticket_shop/connect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/message/message_fixture.h"
#include "logic/message/save_data.h"
#include "logic/ticket_shop/local_data.h"
#include "logic/user/save_data.h"
#include "support/game_server/player_answers.h"

namespace logic::ticket_shop {
namespace {

using kolu_test::game_server_answer;

// The roulette's ticket and pick roads on the device and against the
// stand-in server, with the prize table of the test (slot k pays k + 1 of
// the type given) and every pick event noted.
class ticket_connect_test : public kolu_test::message_fixture {
protected:
    void SetUp() override {
        message_fixture::SetUp();
        use_prizes({{0, 0, 500, 100}});
        picks_sub_ = link().on<connect_manager::pick_event>(
            [this](const connect_manager::pick_event& in_event) { picks_.push_back(in_event.pick_index); });
        refresh_sub_ = user().add_listener(user::user_data::EVENT_REFRESH_TICKET,
                                           [this](rt::event&) { order_.push_back("refresh_ticket"); });
        order_sub_ = link().on<connect_manager::pick_event>(
            [this](const connect_manager::pick_event&) { order_.push_back("pick"); });
    }
    static void use_prizes(const std::vector<ticket_shop_data>& in_prizes) {
        std::vector<std::string> answer{"0"};
        for (const ticket_shop_data& prize : in_prizes)
            for (auto value : {prize.index(), prize.reward_index(), prize.reward_count(),
                               static_cast<std::uint32_t>(prize.probability() * 100)})
                answer.push_back(std::to_string(value));
        ASSERT_TRUE(local_data::getInstance().load_using_server(answer));
    }
    void join_players(const std::string& in_uid, const std::string& in_tickets, const std::string& in_ruby) {
        players_.install(*server_);
        kolu_test::player_answers::player who;
        who.uid = in_uid;
        who.nickname = "nick";
        who.progress.ticket = in_tickets;
        who.progress.ruby = in_ruby;
        players_.add_player(who);
    }
    static connect_manager& link() { return connect_manager::getInstance(); }
    static user::user_data& user() { return user::user_data::getInstance(); }
    std::size_t count_of(const char* in_packet) const { return server_->received(in_packet).size(); }

    std::vector<std::int32_t> picks_;
    std::vector<std::string> order_;
    rt::subscription picks_sub_;
    rt::subscription refresh_sub_;
    rt::subscription order_sub_;
    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(ticket_connect_test, offline_tickets_are_added_on_the_device_and_nothing_is_sent) {
    user().set_ticket(3);
    order_.clear();
    EXPECT_FALSE(link().send_ticket_add(0));
    EXPECT_FALSE(link().send_ticket_add(-4));
    EXPECT_EQ(3, user().ticket());
    EXPECT_TRUE(link().send_ticket_add(5));
    EXPECT_EQ(8, user().ticket());
    EXPECT_TRUE(link().send_ticket_get());
    EXPECT_EQ(8, user().ticket());
    EXPECT_EQ((std::vector<std::string>{"refresh_ticket", "refresh_ticket"}), order_);
    // The free pick has no device road: no answer, no event, ever.
    EXPECT_FALSE(link().send_pick_free_enable());
    EXPECT_FALSE(link().send_pick_free());
    loop_.step_ms(1000);
    EXPECT_TRUE(picks_.empty());
    EXPECT_EQ(0u, server_->received_count());
}

// Offline the device tests the price, charges it, then gives the prize as
// a gift in the box; both are written before the pick is announced, so a
// restart finds the tickets spent and the prize in the box once.
TEST_F(ticket_connect_test, an_offline_spin_charges_then_grants_once) {
    use_prizes({{0, 0, 500, 50}, {1, 2, 3, 50}});
    user().set_ticket(10);
    user().set_ruby(10);
    order_.clear();
    ASSERT_TRUE(link().send_pick(true));
    ASSERT_EQ(1u, picks_.size());
    EXPECT_EQ(0, user().ticket());
    EXPECT_EQ(10, user().ruby());
    ASSERT_EQ(1u, box().data().size());
    const auto& gift = box().data()[0];
    EXPECT_EQ("a_gift", gift.sender());
    const ticket_shop_data* prize = local_data::getInstance().get_data_using_index(picks_[0]);
    ASSERT_NE(nullptr, prize);
    EXPECT_EQ(prize->reward_index(), gift.type());
    EXPECT_EQ(prize->reward_count(), gift.count());
    EXPECT_EQ((std::vector<std::string>{"refresh_ticket", "pick"}), order_);

    ASSERT_TRUE(link().send_pick(false)) << "paid with rubies";
    EXPECT_EQ(0, user().ruby());
    EXPECT_EQ(2u, box().data().size());

    // A restart: the player's objects go and are read back from their stores.
    rt::local_store::wait_for_writes();
    common_lib::owner::end_account();
    read_stores();
    EXPECT_EQ(0, user().ticket());
    EXPECT_EQ(0, user().ruby());
    EXPECT_EQ(2u, box().data().size());
}

TEST_F(ticket_connect_test, an_offline_spin_without_the_price_or_a_keepable_prize_costs_nothing) {
    user().set_ticket(9);
    user().set_ruby(9);
    EXPECT_FALSE(link().send_pick(true));
    EXPECT_FALSE(link().send_pick(false));
    EXPECT_EQ((std::vector<std::int32_t>{-1, -1}), picks_);
    EXPECT_EQ(9, user().ticket());
    EXPECT_EQ(9, user().ruby());
    EXPECT_TRUE(box().data().empty());

    // The box keeps no unlock prizes: nothing is charged.
    use_prizes({{0, reward_enum::TYPE_OPEN_SURVIVAL_MODE, 1, 100}});
    user().set_ticket(10);
    EXPECT_FALSE(link().send_pick(true));
    EXPECT_EQ(-1, picks_.back());
    EXPECT_EQ(10, user().ticket());
    EXPECT_TRUE(box().data().empty());

    // A table whose chances do not reach the roll draws nothing.
    use_prizes({{0, 0, 500, 0}});
    EXPECT_FALSE(link().send_pick(true));
    EXPECT_EQ(10, user().ticket());
}

TEST_F(ticket_connect_test, online_the_table_is_asked_once_and_the_servers_totals_replace_the_count) {
    join_players("u1", "4", "0");
    log_in("u1");
    std::size_t refreshes = 0;
    rt::subscription sub = link().on<connect_manager::goods_refresh_event>([&](const auto&) { ++refreshes; });
    ASSERT_TRUE(link().send_goods_info());
    ASSERT_TRUE(pump([&] { return 1u == refreshes; }));
    EXPECT_EQ(8u, local_data::getInstance().data().size()) << "the server's shipped prizes";
    ASSERT_TRUE(link().send_goods_info());
    EXPECT_EQ(2u, refreshes) << "the second call announces the table at once";
    EXPECT_EQ(1u, count_of("ticket_goods_info_req"));

    ASSERT_TRUE(link().send_ticket_add(7));
    ASSERT_TRUE(pump([] { return 11 == user::user_data::getInstance().ticket(); }));
    auto fields = server_->received("ticket_add_req")[0].fields;
    ASSERT_EQ(4u, fields.size());
    EXPECT_EQ("unique_str", fields.back().first) << "one key over its resends";
    EXPECT_FALSE(fields.back().second.empty());
    fields.pop_back();
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"uid", "u1"}, {"ticket", "7"}, {"db_idx", "7"}}), fields);

    // A total that is no count leaves the count as it is.
    for (const char* malformed : {"0", "0|many", "0|-3", ""}) {
        server_->queue_answer("ticket_get_req", game_server_answer::enciphered(malformed));
        ASSERT_TRUE(link().send_ticket_get());
    }
    ASSERT_TRUE(link().send_ticket_add(1));
    ASSERT_TRUE(pump([] { return 12 == user::user_data::getInstance().ticket(); }));
}

// A refusal, or a code that is no number, shows the error popup and ends
// the pick without a prize; a drawn pick reloads the box, the tickets and,
// unless [3] says money is unchanged, the money.
TEST_F(ticket_connect_test, pick_answers_are_read_by_their_code) {
    log_in("u1");
    // The box the reloads read: empty ("0|ok" is no box).
    server_->set_answer("get_message_req", game_server_answer::enciphered("0"));
    struct answer_case {
        const char* packet;
        const char* answer;
        std::int32_t pick;
        bool error;
        std::size_t reloads;  // message, ticket and own-info requests that follow
    };
    const answer_case cases[] = {
        {"ticket_shop_pick_req", "0|2|4|0", -1, true, 0},
        {"ticket_shop_pick_req", "0|3", -1, true, 0},
        {"ticket_shop_pick_req", "0|ok|4", -1, true, 0},
        {"ticket_shop_pick_req", "", -1, true, 0},
        {"ticket_shop_pick_req", "0|1|4", 4, false, 3},
        {"ticket_shop_pick_req", "0|1|5|1", 5, false, 2},
        {"ticket_shop_pick_req", "0|1|x|1", -1, false, 2},
        {"ticket_shop_pick_free_req", "0|2|4", -1, true, 0},
        {"ticket_shop_pick_free_req", "0|1|3", 3, false, 1},
    };
    for (const answer_case& each : cases) {
        SCOPED_TRACE(std::string(each.packet) + " " + each.answer);
        picks_.clear();
        popups_.clear();
        const std::size_t before =
            count_of("get_message_req") + count_of("ticket_get_req") + count_of("get_my_info_req");
        server_->queue_answer(each.packet, game_server_answer::enciphered(each.answer));
        ASSERT_TRUE(std::string(each.packet) == "ticket_shop_pick_req" ? link().send_pick(true) : link().send_pick_free());
        // A marker request sent after it: answers come in order.
        server_->queue_answer("ticket_shop_pick_free_enable_req", game_server_answer::enciphered("0|0"));
        bool marked = false;
        rt::subscription mark = link().on<connect_manager::pick_free_enable_event>([&](const auto&) { marked = true; });
        ASSERT_TRUE(link().send_pick_free_enable());
        ASSERT_TRUE(pump([&] { return marked; }));
        ASSERT_TRUE(pump([&] {
            return before + each.reloads ==
                   count_of("get_message_req") + count_of("ticket_get_req") + count_of("get_my_info_req");
        }));
        EXPECT_EQ(std::vector<std::int32_t>{each.pick}, picks_);
        EXPECT_EQ(each.error, !popups_.empty());
    }
}

TEST_F(ticket_connect_test, the_free_pick_check_is_true_only_for_1) {
    log_in("u1");
    std::vector<bool> offered;
    rt::subscription sub = link().on<connect_manager::pick_free_enable_event>(
        [&](const connect_manager::pick_free_enable_event& in_event) { offered.push_back(in_event.is_enable); });
    for (const char* answer : {"0|1", "0|0", "0|2", "0|yes", ""}) {
        server_->queue_answer("ticket_shop_pick_free_enable_req", game_server_answer::enciphered(answer));
        ASSERT_TRUE(link().send_pick_free_enable());
    }
    ASSERT_TRUE(pump([&] { return 5u == offered.size(); }));
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false}), offered);
}

// The server took long to answer and the queue resent the pick: the
// player is charged, given and told once.
TEST_F(ticket_connect_test, a_resent_pick_charges_grants_and_spins_once) {
    join_players("u1", "20", "0");
    players_.tickets().draws = {2};
    log_in("u1");
    server_->queue_answer("ticket_shop_pick_req", game_server_answer::held("0|1|6|1"));
    ASSERT_TRUE(link().send_pick(true));
    ASSERT_TRUE(pump([&] { return 1u == count_of("ticket_shop_pick_req"); }));
    loop_.step_ms(11'500);
    ASSERT_TRUE(pump([&] { return 2u == count_of("ticket_shop_pick_req"); }));
    ASSERT_TRUE(pump([&] { return !picks_.empty(); }));
    server_->release_held();
    ASSERT_TRUE(pump([] { return 10 == user::user_data::getInstance().ticket(); }));
    loop_.step_ms(100);
    EXPECT_EQ(std::vector<std::int32_t>{2}, picks_) << "the answer of the request the queue kept";
    EXPECT_EQ("10", players_.find("u1")->progress.ticket);
    EXPECT_EQ(1u, players_.find("u1")->mailbox.messages.size());
}

}  // namespace
}  // namespace logic::ticket_shop
