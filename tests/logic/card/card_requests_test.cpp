#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/card/card_connect_manager.h"
#include "logic/card/card_fixture.h"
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

}  // namespace
