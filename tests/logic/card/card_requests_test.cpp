#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "logic/card/card_connect_manager.h"
#include "logic/card/card_entries.h"
#include "logic/card/card_fixture.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/shop/shop_connect_manager.h"
#include "support/game_server/player_answers.h"

namespace {

using kolu_test::game_server_answer;
using logic::card::card_connect_manager;

// The stand-in knows player u1 with 5000 gold and 100 rubies; the shop's
// popups cannot open here.
class card_requests_test : public kolu_test::card_fixture {
protected:
    void SetUp() override {
        card_fixture::SetUp();
        logic::game::game_manager::getInstance().set_popup_show([](unsigned, rt::payload) { return false; });
        players_.install(*server_);
        kolu_test::player_answers::player buyer;
        buyer.uid = "u1";
        buyer.nickname = "buyer";
        buyer.progress.gold = "5000";
        buyer.progress.ruby = "100";
        players_.add_player(buyer);
    }
    void TearDown() override {
        logic::game::game_manager::getInstance().set_popup_show({});
        card_fixture::TearDown();
    }

    static card_connect_manager& link() { return card_connect_manager::getInstance(); }
    kolu_test::player_answers::player record() const { return *players_.find("u1"); }
    bool pump_pick() {
        return pump([this] { return !picks_.empty(); });
    }

    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(card_requests_test, online_a_normal_pick_adds_the_card_the_server_drew_and_it_pays_once) {
    players_.shop().set_next_card(LOCK_KILLER);
    log_in("u1");
    ASSERT_TRUE(link().pick_normal(false, false));
    EXPECT_TRUE(link().is_busy());
    // A second tap while the first waits is refused without an event.
    EXPECT_FALSE(link().pick_normal(false, false));
    EXPECT_FALSE(link().pick_rare(false));
    ASSERT_TRUE(pump_pick());
    ASSERT_EQ(1u, picks_.size());
    EXPECT_EQ(LOCK_KILLER, picks_[0].index);
    EXPECT_EQ(card_enum::PICK_TYPE_NORMAL, picks_[0].pick_type);
    EXPECT_EQ(1, copies(LOCK_KILLER));
    EXPECT_FALSE(link().is_busy());
    EXPECT_EQ("3800", record().progress.gold);
    EXPECT_EQ(1, players_.cards().of("u1").copies[LOCK_KILLER]);
    EXPECT_EQ(1u, server_->received("buy_goods_req").size());
    EXPECT_TRUE(popups_.empty());

    // The same answer handed on again takes no second card.
    logic::shop::shop_connect_manager::getInstance().on_buy_goods_ans({"", "ok", "90", "21"});
    EXPECT_EQ(1, copies(LOCK_KILLER));
    EXPECT_EQ(1u, picks_.size());

    // The pick again from the reveal pays its own price, in rubies for a rare one.
    picks_.clear();
    ASSERT_TRUE(link().pick_rare(true));
    ASSERT_TRUE(pump_pick());
    EXPECT_EQ(card_enum::PICK_TYPE_RARE, picks_[0].pick_type);
    EXPECT_EQ(2, copies(LOCK_KILLER));
    EXPECT_EQ("92", record().progress.ruby);
}

// A card the table does not know, a refused purchase and a garbled answer
// add nothing; the screens hear -1 and the error popup tells the player.
TEST_F(card_requests_test, online_a_draw_answered_with_no_card_we_know_adds_nothing) {
    struct row {
        const char* name;
        game_server_answer answer;
    };
    const std::vector<row> rows{
        {"unknown card", game_server_answer::enciphered("0|ok|90|77")},
        {"refused", game_server_answer::enciphered("0|fail")},
        {"no card number", game_server_answer::enciphered("0|ok|90|x")},
        {"unreadable", game_server_answer::raw("not enciphered")},
    };
    log_in("u1");
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        picks_.clear();
        popups_.clear();
        server_->queue_answer("buy_goods_req", r.answer);
        ASSERT_TRUE(link().pick_normal(false, false));
        ASSERT_TRUE(pump_pick());
        EXPECT_EQ(-1, picks_[0].index);
        EXPECT_EQ(card_enum::PICK_TYPE_NORMAL, picks_[0].pick_type);
        EXPECT_TRUE(owned().data_dic().empty() || 0 == owned().get_card_count_group_by_kind());
        EXPECT_FALSE(link().is_busy());
        EXPECT_TRUE(pump([this] { return !popups_.empty(); }));
    }
}

TEST_F(card_requests_test, offline_picks_charge_the_shown_price_once_or_refuse_with_nothing_taken) {
    user().set_gold(1300);
    user().set_ruby(20);
    ASSERT_TRUE(link().pick_normal(false, false));
    ASSERT_EQ(1u, picks_.size());
    EXPECT_EQ(1, copies(picks_[0].index));
    EXPECT_EQ(100, user().gold());
    // Too little gold for another: refused, nothing drawn or taken.
    EXPECT_FALSE(link().pick_normal(false, false));
    EXPECT_EQ(-1, picks_[1].index);
    EXPECT_EQ(100, user().gold());
    EXPECT_EQ(1u, owned().get_card_count_group_by_kind());
    // A rare pick never draws a C card.
    ASSERT_TRUE(link().pick_rare(false));
    EXPECT_EQ(card_enum::PICK_TYPE_RARE, picks_[2].pick_type);
    EXPECT_NE(C_CARD, picks_[2].index);
    EXPECT_NE(C_CARD2, picks_[2].index);
    EXPECT_EQ(5, user().ruby());
    EXPECT_TRUE(server_->received().empty());
    // The lesson's pick is free: without its first-pick step, the second card.
    ASSERT_TRUE(link().pick_normal(true, false));
    EXPECT_EQ(C_CARD2, picks_[3].index);
    EXPECT_EQ(100, user().gold());
}

// The player's-data batch replaces the copies by the server's, then puts
// its slots in under the equip rules: the same card twice leaves slot 1
// empty, and the server hears so.
TEST_F(card_requests_test, online_the_servers_copies_and_slots_replace_the_devices) {
    players_.cards().set_record("u1", {{{LOCK_KILLER, 2}, {A_CARD, 1}, {77, 4}}, {LOCK_KILLER, LOCK_KILLER}});
    log_in("u1");
    owned().set_count(C_CARD, 3);
    link().send_get_have_req();
    ASSERT_TRUE(pump([this] { return !refreshes_.empty(); }));
    EXPECT_EQ(0, copies(C_CARD));
    EXPECT_EQ(2, copies(LOCK_KILLER));
    EXPECT_EQ(1, copies(A_CARD));
    EXPECT_EQ(0u, owned().data_dic().count(77)) << "a card the table lacks is no card";
    EXPECT_EQ(LOCK_KILLER, slots().get_equip_index(card_enum::SLOT1));
    EXPECT_EQ(-1, slots().get_equip_index(card_enum::SLOT2));
    EXPECT_EQ(1u, popups_.size()) << "the same-kind refusal";
    EXPECT_EQ(LOCK_KILLER, slots().saved_slots()[0]) << "kept for the next start";
    // The emptied slot comes back from the server.
    ASSERT_TRUE(pump([this] { return 2 == refreshes_.size(); }));
    EXPECT_EQ((std::vector<std::int32_t>{-1, card_enum::SLOT2}), refreshes_);
    EXPECT_EQ(-1, players_.cards().of("u1").slots[1]);

    // A short slot answer is ignored.
    server_->queue_answer("get_card_equip_req", game_server_answer::enciphered("0|20"));
    refreshes_.clear();
    slots().refresh_equip();
    slots().refresh_equip();
    ASSERT_TRUE(pump([this] { return !refreshes_.empty(); }));
    EXPECT_EQ(std::vector<std::int32_t>{-1}, refreshes_);
}

// Logged in, a change goes to the server first; its answer puts the card
// in, saved and announced.
TEST_F(card_requests_test, online_an_equip_change_waits_for_the_servers_answer) {
    log_in("u1");
    owned().set_count(A_CARD, 1);
    ASSERT_TRUE(slots().set_equip_index(card_enum::SLOT1, A_CARD, true, true, true, false));
    EXPECT_EQ(A_CARD, slots().get_equip_index(card_enum::SLOT1));
    EXPECT_TRUE(refreshes_.empty());
    EXPECT_EQ(-1, slots().saved_slots()[0]);
    ASSERT_TRUE(pump([this] { return !refreshes_.empty(); }));
    EXPECT_EQ(std::vector<std::int32_t>{0}, refreshes_);
    EXPECT_EQ(A_CARD, slots().saved_slots()[0]);
    EXPECT_EQ(A_CARD, players_.cards().of("u1").slots[0]);
}

// Offline, three copies of a card were drawn, two of another used up and a
// slot changed; meanwhile another device gained three of the second. The
// change names what the device did (+3, -2, the slot), the server lays it
// onto its cards as they stand, and the cards and slots are read back.
TEST_F(card_requests_test, offline_card_work_goes_up_as_a_change_onto_the_servers_cards) {
    logic::card::card_entries::install();
    players_.cards().set_record("u1", {{{B_CARD, 9}}, {B_CARD, -1}});
    logic::game::save_data::getInstance().load();
    owned().set_count(B_CARD, 9);
    slots().set_equip_index(card_enum::SLOT1, B_CARD, true, false, false, false);
    logic::game::offline_changes::start_offline();
    owned().set_count(C_CARD, 3);
    owned().set_count(B_CARD, 7);
    slots().set_equip_index(card_enum::SLOT1, C_CARD, true, false, false, false);
    players_.cards().set_record("u1", {{{B_CARD, 12}}, {B_CARD, -1}});
    log_in("u1");
    logic::game::offline_changes::take_change("u1");
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|1"));
    auto& batches = logic::game::game_connect_manager::getInstance();
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    ASSERT_TRUE(pump([&] { return !server_->received("get_card_equip_req").empty() && C_CARD == slots().get_equip_index(card_enum::SLOT1); }));
    const auto on_server = players_.cards().of("u1");
    EXPECT_EQ((std::map<std::int64_t, std::int64_t>{{B_CARD, 10}, {C_CARD, 3}}), on_server.copies);
    EXPECT_EQ(C_CARD, on_server.slots[0]) << "the device's choice";
    EXPECT_EQ(10, copies(B_CARD)) << "the server's copies, read back";
    EXPECT_EQ(3, copies(C_CARD));
    EXPECT_TRUE(server_->received("sync_card_req").empty() && server_->received("remove_card_req").empty());
}

// Reinforce and compose answers: only what the server names changes, and
// an error in a lesson ends it.
TEST_F(card_requests_test, online_reinforce_and_compose_apply_the_servers_outcome) {
    log_in("u1");
    owned().set_count(S_CARD, 1);
    owned().set_count(C_CARD, 2);
    server_->queue_answer("card_reinforce_req", game_server_answer::enciphered("0|10|30|0"));
    ASSERT_TRUE(link().reinforce(S_CARD, C_CARD, false));
    EXPECT_FALSE(link().compose(C_CARD, C_CARD2, false)) << "one action at a time";
    ASSERT_TRUE(pump_pick());
    EXPECT_EQ(card_enum::REINFORCE_FAIL_INDEX, picks_[0].index);
    EXPECT_EQ(1, copies(S_CARD));
    EXPECT_EQ(1, copies(C_CARD));
    ASSERT_TRUE(pump([this] { return !server_->received("get_my_info_req").empty(); }));
    EXPECT_EQ("card_reinforce", server_->received("get_my_info_req")[0].field("usage").value_or(""));

    picks_.clear();
    server_->queue_answer("card_reinforce_req", game_server_answer::enciphered("0|1|30|0"));
    ASSERT_TRUE(link().reinforce(S_CARD, C_CARD, false));
    ASSERT_TRUE(pump_pick());
    EXPECT_EQ(S_CARD, picks_[0].index);
    EXPECT_EQ(2, copies(S_CARD));
    EXPECT_EQ(0, copies(C_CARD));

    owned().set_count(A_CARD, 5);
    owned().set_count(LOCK_KILLER, 5);
    struct row {
        const char* name;
        std::string answer;
        std::int32_t made;
    };
    for (const row& r : std::vector<row>{{"a card the table lacks", "0|1|77|20|21", -1},
                                         {"the lesson's error", "0|12|30|20|21", -1},
                                         {"composed", "0|1|31|20|21", GOLD_CARD}}) {
        SCOPED_TRACE(r.name);
        picks_.clear();
        popups_.clear();
        server_->queue_answer("card_compose_tuto_req", game_server_answer::enciphered(r.answer));
        ASSERT_TRUE(link().compose(A_CARD, LOCK_KILLER, true));
        ASSERT_TRUE(pump_pick());
        EXPECT_EQ(r.made, picks_[0].index);
        EXPECT_EQ(-1 == r.made ? 5 : 0, copies(A_CARD));
        EXPECT_EQ(-1 == r.made ? 1u : 0u, popups_.size());
    }
    EXPECT_EQ(1, copies(GOLD_CARD));
}

// Installed, the cards take their place in the player's-data batch: it
// reads the copies, then the slots.
TEST_F(card_requests_test, installed_the_cards_are_read_in_the_players_data_batch) {
    logic::card::card_entries::install();
    log_in("u1");
    players_.cards().set_record("u1", {{{SS_CARD, 1}}, {-1, -1}});
    logic::game::game_connect_manager::getInstance().send_basic_info_req();
    ASSERT_TRUE(pump([this] { return 1 == copies(SS_CARD); }));
    ASSERT_TRUE(pump([this] { return !server_->received("get_card_equip_req").empty(); }));
}

}  // namespace
