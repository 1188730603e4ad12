// What a kill kept on the device for a later send (a run's end, a purchase
// in flight, a card reinforce, a heart-message choice) names the account it
// was made for. Another account's login on the same device settles none of
// it: nothing of it is sent or charged for the new player, and it is gone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "logic/card/card_enum.h"
#include "logic/card/save_data.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/heart/save_data.h"
#include "logic/session_fixture.h"
#include "logic/shop/purchase_in_flight.h"
#include "logic/shop/shop_enum.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/user_entries.h"
#include "runtime/io/local_store.h"
#include "support/sent_changes.h"
#include "ui/popups/option/message_option_outbox.h"

namespace {

using kolu_test::game_server_answer;
using logic::game::game_connect_manager;
using logic::shop::shop_enum;

class kept_records_account_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
        logic::card::save_data::getInstance().load();
    }
    void TearDown() override {
        ui::popups::option::message_option_outbox::getInstance().drop();
        session_fixture::TearDown();
    }

    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

    // What the first player's last session left when it was killed: a run's
    // end, a 4,000-gold purchase, a reinforce and a heart-message choice,
    // each waiting for its send.
    static void keep_the_first_players_records() {
        user().set_uid("first");
        rt::local_store::value fields = rt::local_store::value::array();
        for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
                 {"uid", "first"}, {"stage_lv", "5"}, {"gold", "40"}, {"star", "3"}, {"unique_str", "run-1"}})
            fields.push_back({name, value});
        rt::local_store::value ends = rt::local_store::value::array();
        ends.push_back({{"fields", std::move(fields)}, {"gold", 40}, {"heart", 1}});
        ASSERT_TRUE(logic::game::save_data::getInstance().set_unsent_run_ends(std::move(ends)));
        ASSERT_TRUE(logic::shop::purchase_in_flight::getInstance().keep(
            {"first", shop_enum::TYPE_GOLD1, 4000, shop_enum::PAY_TYPE_RUBY, 15, "buy-1"}));
        ASSERT_TRUE(logic::card::save_data::getInstance().keep_pending(
            {"first", logic::card::card_enum::PICK_TYPE_REINFORCE, false, 14, 15, "card-1", 2000}));
        ui::popups::option::message_option_outbox::getInstance().keep();
    }
};

TEST_F(kept_records_account_test, another_accounts_login_sends_and_charges_none_of_them_and_drops_them) {
    ASSERT_NO_FATAL_FAILURE(keep_the_first_players_records());
    // The second player on this device played without the server, so that
    // her sync sends her change.
    logic::user::user_entries::install();
    logic::game::offline_changes::start_offline();
    user().set_gold(300);
    user().set_ruby(20);
    user().set_login_count(5);
    log_in("second");
    logic::game::offline_changes::take_change("second");
    auto& batches = game_connect_manager::getInstance();
    batches.reset();
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|1"));
    server_->queue_answer("sync_changes_req", game_server_answer::enciphered("0|ok"));
    server_->queue_answer("get_my_info_req", game_server_answer::enciphered("0|300|20|0|0|undefined"));
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));

    for (const char* packet : {"game_end_req", "buy_goods_req", "card_reinforce_req", "set_option_message_req"})
        EXPECT_TRUE(server_->received(packet).empty()) << packet << ": not the second player's to send";
    const std::vector<kolu_test::sent_change> sent = kolu_test::sent_changes(*server_);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(rt::local_store::value::parse("[300.0, 20.0, null]"), sent[0].changes["user"]["0"])
        << "no run of the first player, no purchase charged";
    EXPECT_EQ(300, user().gold());
    EXPECT_FALSE(game_connect_manager::has_unsent_run_end());
    EXPECT_FALSE(logic::shop::purchase_in_flight::getInstance().kept());
    EXPECT_FALSE(logic::card::save_data::getInstance().pending());
    EXPECT_FALSE(logic::game::save_data::getInstance().message_option_account());
    // Gone from the disk too.
    rt::local_store::wait_for_writes();
    logic::game::save_data::getInstance().load();
    logic::card::save_data::getInstance().load();
    EXPECT_TRUE(logic::game::save_data::getInstance().unsent_run_ends().empty());
    EXPECT_FALSE(logic::card::save_data::getInstance().pending());
}

// The same records are the first player's own at her next login: they go
// first, with their keys.
TEST_F(kept_records_account_test, the_accounts_own_login_settles_them_first) {
    ASSERT_NO_FATAL_FAILURE(keep_the_first_players_records());
    log_in("first");
    auto& batches = game_connect_manager::getInstance();
    batches.reset();
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|9"));
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    std::vector<std::string> first;
    for (const auto& request : server_->received())
        for (const char* packet : {"game_end_req", "buy_goods_req", "card_reinforce_req", "login_count_get_req"})
            if (packet == request.packet) first.push_back(request.packet);
    EXPECT_EQ((std::vector<std::string>{"game_end_req", "buy_goods_req", "card_reinforce_req", "login_count_get_req"}),
              first);
    ASSERT_FALSE(server_->received("game_end_req").empty());
    ASSERT_FALSE(server_->received("buy_goods_req").empty());
    EXPECT_EQ("run-1", server_->received("game_end_req")[0].field("unique_str"));
    EXPECT_EQ("buy-1", server_->received("buy_goods_req")[0].field("unique_str"));
    EXPECT_EQ(1u, server_->received("set_option_message_req").size());
}

}  // namespace
