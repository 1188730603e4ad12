#include "logic/message/connect_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/card/card_info_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/message/message_entries.h"
#include "logic/message/message_enum.h"
#include "logic/reward/reward_manager.h"
#include "logic/user/user_data.h"
#include "logic/message/message_fixture.h"
#include "support/game_server/player_answers.h"

namespace {

using logic::message::connect_manager;
using logic::message::data::message_data;
using logic::reward::reward_manager;

connect_manager& link() { return connect_manager::getInstance(); }

class message_offline_test : public kolu_test::message_fixture {};

// Paid once: the message leaves the stored box with the payment, so the
// next start finds neither the message nor a second chance to take it.
TEST_F(message_offline_test, a_gift_taken_offline_pays_once_and_stays_taken_after_a_restart) {
    reward_manager::getInstance().take_reward(reward_enum::TYPE_GOLD, 300, false);
    ASSERT_EQ(1u, box().total_size());
    link().send_take_message_req(0, "a_gift");
    EXPECT_EQ(300, logic::user::user_data::getInstance().gold());
    EXPECT_EQ(0u, box().total_size());
    EXPECT_EQ((std::vector<bool>{false}), refreshes_);
    link().send_take_message_req(0, "a_gift");
    EXPECT_EQ(300, logic::user::user_data::getInstance().gold());

    common_lib::owner::end_account();
    read_stores();
    EXPECT_EQ(300, logic::user::user_data::getInstance().gold());
    EXPECT_TRUE(box().data().empty());
}

TEST_F(message_offline_test, local_takes_by_type) {
    logic::heart::heart_manager::getInstance().set_info_by_save_data(5, 5, 0);
    box().push_data(message_data(0, "f", reward_enum::TYPE_HEART, 3, 0));
    box().push_data(message_data(1, "f", reward_enum::TYPE_CRYSTAL, 7, 0));
    box().push_data(message_data(2, "f", reward_enum::TYPE_HEART_UNLIMITED, 2, 0));
    box().push_data(message_data(3, "f", reward_enum::TYPE_PICK_CARD_RARE, 2, 0));
    box().push_data(message_data(4, "f", reward_enum::TYPE_PICK_CARD_ABOVE_A, 1, 0));

    // Hearts may pass the maximum.
    link().send_take_message_req(0, "f");
    EXPECT_EQ(8u, logic::heart::heart_manager::getInstance().heart());
    link().send_take_message_req(1, "f");
    EXPECT_EQ(7, logic::user::user_data::getInstance().ticket());
    // What only the server can give, and several cards in one message,
    // wait for a connection.
    link().send_take_message_req(2, "f");
    link().send_take_message_req(3, "f");
    EXPECT_EQ(2u, popups_.size());
    EXPECT_NE(nullptr, box().get_data_using_index(2));
    EXPECT_NE(nullptr, box().get_data_using_index(3));
    // A drawn card is added: grades A to SS hold cards 2 to 4.
    link().send_take_message_req(4, "f");
    EXPECT_EQ(nullptr, box().get_data_using_index(4));
    auto& cards = logic::card::card_info_manager::getInstance();
    EXPECT_EQ(1u, cards.get_count(2) + cards.get_count(3) + cards.get_count(4));
    // An index not in the box does nothing.
    link().send_take_message_req(40, "f");
    EXPECT_EQ(2u, popups_.size());
}

// Long, short, repeated and malformed lists: bounded, each index once,
// and a broken answer leaves the box as it was.
TEST_F(message_offline_test, fetch_answers_are_read_whole_bounded_and_never_double) {
    box().push_data(message_data(0, "keep", reward_enum::TYPE_GOLD, 1, 0));
    // No number, a record cut short, an index twice with other figures, a
    // negative index, type or count, an unreadable body: refused whole.
    for (const std::vector<std::string>& hostile :
         {std::vector<std::string>{"0", "1", "f", "2", "1", "0", "2", "f", "x", "1", "0"},
          std::vector<std::string>{"0", "1", "f", "2", "1", "0", "4", "t", "2"},
          std::vector<std::string>{"0", "1", "f", "2", "1", "0", "1", "g", "0", "50", "0"},
          std::vector<std::string>{"0", "-3", "h", "2", "1", "0"}, std::vector<std::string>{"0", "3", "h", "-2", "1", "0"},
          std::vector<std::string>{"0", "3", "h", "2", "-1", "0"}, std::vector<std::string>{""}}) {
        popups_.clear();
        link().on_get_message_ans(hostile);
        ASSERT_EQ(1u, box().data().size()) << hostile.size();
        EXPECT_EQ("keep", box().data()[0].sender());
        EXPECT_EQ(1u, popups_.size()) << "the player is told";
    }
    EXPECT_FALSE(link().is_received_get_packet());
    popups_.clear();

    // The same record twice is one; a type the box refuses is left out.
    link().on_get_message_ans({"0", "1", "f", "2", "1", "0", "1", "f", "2", "1", "0", "2", "a", "13", "1", "0"});
    ASSERT_EQ(1u, box().data().size());
    EXPECT_EQ("f", box().data()[0].sender());
    EXPECT_TRUE(link().is_received_get_packet());
    EXPECT_EQ(true, refreshes_.back());

    std::vector<std::string> long_answer{"0"};
    for (int index = 0; index < 2000; ++index)
        for (const std::string& value : {std::to_string(index), std::string("f"), std::string("2"), std::string("1"),
                                         std::string("0")})
            long_answer.push_back(value);
    link().on_get_message_ans(long_answer);
    ASSERT_EQ(100u, box().data().size()) << "the box keeps what its footer says";
    EXPECT_EQ(99u, box().data().back().index());
    EXPECT_EQ(50u, counts_.back());
    EXPECT_TRUE(popups_.empty());

    // A remaining time of a hundred years either way (in seconds or in
    // minutes) is no message of this box: the answer is refused whole and
    // the player told.
    for (const char* years : {"3155760000", "-3155760000", "52596000", "-52596000"}) {
        popups_.clear();
        link().on_get_message_ans({"0", "7", "f", "2", "1", "0", "8", "g", "0", "5", years});
        EXPECT_EQ(100u, box().data().size()) << years;
        EXPECT_EQ(1u, popups_.size()) << years;
    }
    link().on_get_message_ans({"0", "7", "f", "2", "1", "-1", "8", "g", "0", "5", "2592000"});
    EXPECT_EQ(2u, box().data().size()) << "no time, and thirty days";

    link().on_get_message_ans({"0"});
    EXPECT_TRUE(box().data().empty());
    EXPECT_EQ(0u, counts_.back());
}

TEST_F(message_offline_test, the_count_answer_is_capped_and_a_broken_one_ignored) {
    link().on_get_message_count_ans({"0", "73", "4", "2"});
    EXPECT_EQ(50u, counts_.back());
    EXPECT_EQ(4u, box().heart_count_when_login());
    EXPECT_EQ(2u, box().friend_request_count_when_login());
    link().on_get_message_count_ans({"0", "5"});
    EXPECT_EQ(1u, counts_.size());
}

// Two players on one stand-in server: a heart one sends waits in the
// other's box, and its take adds the heart on the server, read back.
class message_online_test : public kolu_test::message_fixture {
protected:
    void SetUp() override {
        message_fixture::SetUp();
        players_.install(*server_);
        for (const char* uid : {"u1", "u2"}) {
            kolu_test::player_answers::player who;
            who.uid = uid;
            players_.add_player(who);
        }
    }
    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(message_online_test, a_heart_from_another_player_is_taken_and_read_back_from_the_server) {
    // The second player's device gives the heart.
    kolu_test::game_server_request send;
    send.packet = "heart_send_req";
    send.fields = {{"uid", "u2"}, {"receiver", "u1"}, {"db_idx", "2"}};
    ASSERT_EQ("0|2|u1", players_.answer(send).value_or(""));

    log_in("u1");
    auto& hearts = logic::heart::heart_manager::getInstance();
    logic::heart::heart_connector_manager::getInstance().send_update_heart_req();
    ASSERT_TRUE(pump([&hearts] { return 5u == hearts.heart(); }));
    ASSERT_TRUE(link().send_get_message_req());
    ASSERT_TRUE(pump([] { return link().is_received_get_packet(); }));
    ASSERT_EQ(1u, box().data().size());
    const message_data heart = box().data()[0];
    EXPECT_EQ("u2", heart.sender());
    EXPECT_EQ(reward_enum::TYPE_HEART, heart.type());

    // The take asks the server, which pays; the toast's refresh reads the hearts back.
    link().send_take_message_req(heart.index(), heart.sender());
    ASSERT_TRUE(pump([&hearts] { return 6u == hearts.heart(); }));
    EXPECT_TRUE(box().data().empty());
    EXPECT_EQ(6, players_.find("u1")->progress.hearts.heart);
    EXPECT_TRUE(players_.find("u1")->mailbox.messages.empty());
    EXPECT_TRUE(popups_.empty());
}

TEST_F(message_online_test, a_take_the_server_refuses_keeps_the_message) {
    log_in("u1");
    box().push_data(message_data(9, "a_gift", reward_enum::TYPE_GOLD, 5, 0));
    server_->queue_answer("take_message_req", kolu_test::game_server_answer::enciphered("0|2"));
    link().send_take_message_req(9, "a_gift");
    ASSERT_TRUE(pump([this] { return !popups_.empty(); }));
    EXPECT_NE(nullptr, box().get_data_using_index(9));
    server_->queue_answer("take_message_req", kolu_test::game_server_answer::enciphered("0|1|-1|5|9|a_gift"));
    link().send_take_message_req(9, "a_gift");
    ASSERT_TRUE(pump([this] { return 2u == popups_.size(); }));
    EXPECT_NE(nullptr, box().get_data_using_index(9));
}

// Offline the player took a gift of the box the server had given and got a
// gift made on the device; meanwhile a friend's heart reached the server,
// and another device of the player took the operators' gift. The next
// login sends what the device did (the gift taken, by the server's index;
// the gift made) and the server lays it onto its box as it stands: the
// hearts stay, the gift taken offline is gone, the one the other device
// took does not come back, the device's gift joins. The box is then read
// back with the server's indexes.
TEST_F(message_online_test, the_offline_change_keeps_what_arrived_meanwhile_and_drops_what_either_device_took) {
    logic::message::message_entries::install();
    logic::game::save_data::getInstance().load();
    ASSERT_TRUE(players_.add_message("u1", "a_gift", reward_enum::TYPE_GOLD, 100));
    ASSERT_TRUE(players_.add_message("u1", "operator", reward_enum::TYPE_RUBY, 50));
    kolu_test::game_server_request send;
    send.packet = "heart_send_req";
    send.fields = {{"uid", "u2"}, {"receiver", "u1"}, {"db_idx", "2"}};
    ASSERT_TRUE(players_.answer(send));
    log_in("u1");
    ASSERT_TRUE(link().send_get_message_req());
    ASSERT_TRUE(pump([] { return 3u == box().data().size(); }));
    const message_data gift = box().data()[0];
    ASSERT_EQ("a_gift", gift.sender());

    logic::Session::getInstance().reset();
    logic::game::offline_changes::start_offline();
    const double gold = logic::user::user_data::getInstance().gold();
    link().send_take_message_req(gift.index(), gift.sender());
    ASSERT_EQ(gold + 100, logic::user::user_data::getInstance().gold()) << "taken on the device";
    ASSERT_TRUE(box().push_data(message_data(box().get_empty_index(), "a_sorry", reward_enum::TYPE_RUBY, 3, 0)));
    EXPECT_NE(gift.index(), box().data().back().index()) << "a message made here never takes a server's index";
    ASSERT_TRUE(players_.answer(send)) << "a second heart while the device is offline";
    std::string operator_index;
    const auto before = players_.find("u1");
    for (const auto& message : before->mailbox.messages)
        if ("operator" == message.sender) operator_index = std::to_string(message.index);
    kolu_test::game_server_request take;
    take.packet = "take_message_req";
    take.fields = {{"uid", "u1"}, {"index", operator_index}, {"sender", "operator"}, {"db_idx", "1"},
                   {"unique_str", "the other device"}};
    ASSERT_TRUE(players_.answer(take)) << "the other device takes the operators' gift";

    log_in("u1");
    logic::game::offline_changes::take_change("u1");
    const std::vector<logic::game::offline_changes::kept> kept = logic::game::offline_changes::kept_for("u1");
    ASSERT_EQ(1u, kept.size());
    EXPECT_EQ(rt::json_value::parse("[[" + std::to_string(gift.index()) + ", 0, 100]]"), kept[0].change["message"]["taken"])
        << "the gift taken, by the server's index";
    EXPECT_EQ(rt::json_value::parse(R"([["a_sorry", 1, 3, 0]])"), kept[0].change["message"]["made"]);

    bool read = false;
    auto& batches = logic::game::game_connect_manager::getInstance();
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    std::multiset<std::string> on_server;
    const auto after = players_.find("u1");
    for (const auto& message : after->mailbox.messages) on_server.insert(message.sender);
    EXPECT_EQ((std::multiset<std::string>{"a_sorry", "u2", "u2"}), on_server);
    ASSERT_TRUE(link().send_get_message_req([&] { read = true; }));
    ASSERT_TRUE(pump([&] { return read; }));
    std::multiset<std::string> shown;
    for (const message_data& message : box().data()) shown.insert(message.sender());
    EXPECT_EQ(on_server, shown) << "the server's box, read back";
    EXPECT_TRUE(logic::game::offline_changes::kept_for("u1").empty()) << "the change answered goes";
}

}  // namespace
