// The random-box requests against the stand-in server: the server draws
// and keeps the pick, a resent pick is spent and paid once, and a short or
// malformed answer changes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "logic/network/http_connect.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/random_box/random_box_fixture.h"
#include "logic/shop/shop_connect_manager.h"
#include "support/game_server/held_packet.h"

namespace {

using kolu_test::game_server_answer;
using kolu_test::player_random_box;

// Adds a way into the server's own box records and the two halves of the lost-answer play:
// lose_first_answer is called before the request goes out, resend after it. Both must be given the
// same packet name, or resend waits for a second copy that has no cause to come.
class random_box_packets_test : public kolu_test::random_box_fixture {
protected:
    player_random_box& server_box() { return players_.random_box(); }
    // The server's first answer to in_packet is lost in a silence: the
    // request goes again and the late answer meets a cancelled transfer.
    void lose_first_answer(const std::string& in_packet) { kolu_test::hold_first_answer_to(*server_, players_, in_packet); }
    // Waits for the first copy, moves the clock past the connection check and then past the resend
    // delay, and waits for the second copy. An ASSERT that fails here leaves only this helper; the
    // calling test runs on and fails again at its own waits.
    void resend(const std::string& in_packet) {
        ASSERT_TRUE(pump([&] { return !server_->received(in_packet).empty(); }));
        loop_.step_ms(logic::network::http_connect::CONNECTION_CHECK_MS + 1);
        loop_.step_ms(logic::network::http_connect::RESEND_DELAY_MS + 1);
        ASSERT_TRUE(pump([&] { return 2 == server_->received(in_packet).size(); }));
        // Let go only after the second copy has been counted. Released sooner, the first answer
        // could still be taken and no resend would be tested.
        server_->release_held();
    }
};

// Runs first with nobody logged in, where the answer is there as soon as the call returns, so
// nothing is pumped. The logged-in half has to wait for the server. True means the counts are
// being fetched or were just settled, false that they are known already.
TEST_F(random_box_packets_test, the_free_counts_are_asked_once_and_offline_are_zero) {
    box().set_free_counts(3, 3);
    EXPECT_TRUE(link().get_free_count_req());
    EXPECT_EQ(0, box().remain_free_pick_count());
    EXPECT_EQ(1, counts_known_);
    EXPECT_FALSE(link().get_free_count_req()) << "known";

    // A new account has to ask again. The wait below is for a count of 1, so it relies on
    // counts_known_ being back at 0 by then; with the 1 of the offline half it would end before
    // any answer came.
    common_lib::owner::end_account();
    watch();
    log_in("u1");
    server_box().set_record("u1", {.free_picks = 2, .free_picks_again = 1});
    EXPECT_TRUE(link().get_free_count_req());
    EXPECT_TRUE(link().get_free_count_req()) << "still under way";
    ASSERT_TRUE(pump([this] { return 1 == counts_known_; }));
    EXPECT_EQ(2, box().remain_free_pick_count());
    EXPECT_EQ(1, box().remain_free_pick_again_count());
    EXPECT_FALSE(link().get_free_count_req());
    // Two calls returned true above, yet one packet went out: the second call joined the request
    // under way.
    EXPECT_EQ(1u, server_->received("random_box_free_count_get_req").size());
}

// The server's record, not the device's count, decides what a free pick gives. The first request
// finds one pick there and brings box 7; the second finds none and brings -1.
TEST_F(random_box_packets_test, a_free_pick_takes_the_servers_box_and_none_left_clears_the_pick) {
    log_in("u1");
    server_box().set_record("u1", {.free_picks = 1});
    server_box().set_next_box(7);
    box().set_free_counts(1, 0);
    ASSERT_TRUE(link().free_pick_req());
    EXPECT_FALSE(link().free_pick_req()) << "one pick in flight";
    ASSERT_TRUE(pump([this] { return 1 == free_picks_.size(); }));
    EXPECT_EQ(7, free_picks_[0]);
    EXPECT_EQ(7, box().pick_index());
    EXPECT_EQ(0, box().remain_free_pick_count());
    EXPECT_EQ(1, refreshed_);

    // The device now claims 3 free picks while the server has spent its only one. The answer of -1
    // clears pick 7 and takes the count from 3 to 0, and draws() stays at 1 because no box was
    // drawn.
    box().set_free_counts(3, 0);
    ASSERT_TRUE(link().free_pick_req());
    ASSERT_TRUE(pump([this] { return 2 == free_picks_.size(); }));
    EXPECT_EQ(-1, free_picks_[1]);
    EXPECT_EQ(-1, box().pick_index());
    EXPECT_EQ(0, box().remain_free_pick_count());
    EXPECT_EQ(1, server_box().draws());
    // After a restart the values are read from the store, so this shows that the cleared pick and
    // the count of 0 were written too.
    restart();
    EXPECT_EQ(-1, box().pick_index());
    EXPECT_EQ(0, box().remain_free_pick_count());
}

TEST_F(random_box_packets_test, a_resent_free_pick_spends_one_free_pick) {
    // Has to stand before the pick is sent, since it is the first answer that is held back.
    lose_first_answer("random_box_free_pick_again_req");
    log_in("u1");
    server_box().set_record("u1", {.free_picks_again = 2});
    server_box().set_next_box(3);
    box().set_free_counts(0, 2);
    ASSERT_TRUE(link().free_pick_again_req());
    resend("random_box_free_pick_again_req");
    ASSERT_TRUE(pump([this] { return !free_picks_.empty(); }));
    const auto sent = server_->received("random_box_free_pick_again_req");
    // An empty unique_str would also be equal in both copies, so it is ruled out before the two
    // are compared. The shared value marks both packets as one pick: the server goes from 2 free
    // picks to 1, not to 0.
    EXPECT_FALSE(sent[0].field("unique_str").value_or("").empty());
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str"));
    EXPECT_EQ(1, server_box().of("u1").free_picks_again);
    EXPECT_EQ(1, box().remain_free_pick_again_count());
    EXPECT_EQ(3, box().pick_index());
    EXPECT_EQ(1u, free_picks_.size());
}

TEST_F(random_box_packets_test, a_resent_paid_pick_is_charged_once_and_sets_the_bought_box) {
    lose_first_answer("buy_goods_req");
    log_in("u1");
    server_box().set_next_box(11);
    ASSERT_TRUE(link().pick_req());
    resend("buy_goods_req");
    ASSERT_TRUE(pump([this] { return !picks_.empty(); }));
    const auto sent = server_->received("buy_goods_req");
    // A paid pick travels as a shop purchase of goods type 95. Its answer has to name the same
    // type to be taken, as the malformed answers further down show.
    EXPECT_EQ("95", sent[0].field("type").value_or(""));
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str"));
    EXPECT_EQ("1100", server_gold());
    EXPECT_EQ(1, server_box().draws());
    EXPECT_EQ(11, box().pick_index());
    EXPECT_TRUE(picks_[0].is_pick);
    EXPECT_EQ(1u, picks_.size());

    server_box().set_next_box(12);
    ASSERT_TRUE(link().pick_again_req());
    ASSERT_TRUE(pump([this] { return 2 == picks_.size(); }));
    EXPECT_FALSE(picks_[1].is_pick);
    EXPECT_EQ(12, box().pick_index());
    // 1100 less 450 for picking again, the same price the offline draw pays when its gold goes
    // from 500 to 50.
    EXPECT_EQ("650", server_gold());
}

// The server's free picks and bought boxes count once each, also when the
// request went twice; an answer of no box or one that cannot be read, and
// a bought answer for other goods, count none. The server keeps the total.
TEST_F(random_box_packets_test, each_box_the_server_draws_counts_one_pick_and_a_resend_counts_once) {
    count_picks_for_achievements();
    lose_first_answer("random_box_free_pick_req");
    log_in("u1");
    server_box().set_record("u1", {.free_picks = 1});
    server_box().set_next_box(3);
    box().set_free_counts(1, 0);
    ASSERT_TRUE(link().free_pick_req());
    resend("random_box_free_pick_req");
    ASSERT_TRUE(pump([this] { return 1 == free_picks_.size(); }));
    EXPECT_EQ(1, picks_counted());

    // No free pick is left, yet the request still goes out and the server's -1 settles it. The
    // answer is reported like any other but adds nothing to the achievement count.
    ASSERT_TRUE(link().free_pick_req()) << "none left on the server";
    ASSERT_TRUE(pump([this] { return 2 == free_picks_.size(); }));
    EXPECT_EQ(-1, free_picks_[1]);
    // Spoils the answer to the next free pick only; it is switched off again before the purchases,
    // which need a server that answers normally.
    server_box().set_malformed(true);
    ASSERT_TRUE(link().free_pick_again_req());
    ASSERT_TRUE(pump([this] { return 3 == free_picks_.size(); }));
    server_box().set_malformed(false);
    EXPECT_EQ(1, picks_counted());

    // The queued answer is used up by the first purchase. The second one is answered by the server
    // itself, so it brings a real box and raises the count from 1 to 2.
    server_->queue_answer("buy_goods_req", game_server_answer::enciphered("0|ok|96|3"));
    auto& shop = logic::shop::shop_connect_manager::getInstance();
    ASSERT_TRUE(link().pick_req());
    ASSERT_TRUE(pump([&] { return !shop.is_buying(); }));
    EXPECT_EQ(1, picks_counted()) << "an answer for the other goods";
    ASSERT_TRUE(link().pick_again_req());
    ASSERT_TRUE(pump([&] { return !shop.is_buying(); }));
    // The refused purchase may have left an entry as well, so the last entry is the one looked at.
    // A box index is 0 or more.
    ASSERT_FALSE(picks_.empty());
    EXPECT_LE(0, picks_.back().pick_index) << "the bought re-pick";
    EXPECT_EQ(2, picks_counted());
    ASSERT_TRUE(pump([this] { return 2 == players_.achievements().achievements("u1")[5].value; }))
        << "the server's total";
    // One update for each counted pick: the free one, sent twice but counted once, and the bought
    // re-pick.
    EXPECT_EQ(2u, server_->received("achievement_update_req").size());
}

TEST_F(random_box_packets_test, after_a_kill_before_the_store_write_the_servers_pick_comes_back) {
    log_in("u1");
    // The server drew and kept box 5; this device never wrote it.
    server_box().set_record("u1", {.pick = 5});
    // With the pick cleared here and kept only in the server's record, the 5 below can come from
    // nowhere but the answer to get_req.
    box().reset_pick();
    ASSERT_TRUE(link().get_req());
    ASSERT_TRUE(pump([this] { return 1 == refreshed_; }));
    EXPECT_EQ(5, box().pick_index());
}

// The buff is given before the server has answered, and the answer then confirms it or takes it
// back. Without a pick nothing is sent at all.
TEST_F(random_box_packets_test, the_use_answer_that_names_another_box_takes_the_buff_away) {
    log_in("u1");
    box().reset_pick();
    EXPECT_FALSE(link().use_req()) << "no box to use";
    EXPECT_TRUE(server_->received("random_box_use_req").empty());

    server_box().set_record("u1", {.pick = 9});
    box().set_pick_index(9);
    ASSERT_TRUE(link().use_req());
    EXPECT_EQ(2, box().calc_struggle_time()) << "in force at once";
    ASSERT_TRUE(pump([this] { return 1 == server_->received("random_box_use_req").size(); }));
    // The wait above ends when the server has the request. This step gives its answer time to be
    // handled before the box in use is read.
    loop_.step_ms(1);
    EXPECT_EQ(9, box().use_index()) << "the server agrees";

    server_box().set_record("u1", {.pick = 9});
    // The server now names another box: the box in use goes from 9 to -1 and the struggle time
    // from 2 to 0.
    server_box().set_use_disagrees(true);
    box().set_pick_index(9);
    ASSERT_TRUE(link().use_req());
    ASSERT_TRUE(pump([this] { return -1 == box().use_index(); }));
    EXPECT_EQ(0, box().calc_struggle_time());
}

TEST_F(random_box_packets_test, short_or_malformed_answers_change_nothing) {
    log_in("u1");
    box().set_free_counts(2, 2);
    box().set_pick_index(4);
    server_box().set_malformed(true);
    ASSERT_TRUE(link().free_pick_req());
    ASSERT_TRUE(pump([this] { return 1 == free_picks_.size(); }));
    // The listener is told even of an answer that can't be read, so the pick ends and is_picking()
    // is false again. Unlike the answer of none left, it leaves pick 4 and both counts of 2 alone.
    EXPECT_EQ(logic::random_box::random_box_enum::UNREAD_ANSWER, free_picks_[0]);
    EXPECT_FALSE(link().is_picking());
    link().get_req();
    link().get_free_count_req();
    // An unread answer also ends the asking for counts; the event comes though the counts stay as
    // they were.
    ASSERT_TRUE(pump([this] { return 1 == counts_known_; }));
    ASSERT_TRUE(pump([this] { return 1 == server_->received("random_box_get_req").size(); }));
    loop_.step_ms(1);
    EXPECT_EQ(2, box().remain_free_pick_count());
    EXPECT_EQ(2, box().remain_free_pick_again_count());
    EXPECT_EQ(4, box().pick_index());
    EXPECT_EQ(0, refreshed_);

    // A bought pick whose answer names other goods, or no box, sets none:
    // it is refused, and the refusal frees the box popup.
    auto& shop = logic::shop::shop_connect_manager::getInstance();
    // In turn: other goods than the 95 asked for, a box that is no number, no box field, and a
    // plain refusal.
    for (const char* text : {"0|ok|96|3", "0|ok|95|x", "0|ok|95", "0|fail"}) {
        server_box().set_malformed(false);
        server_->queue_answer("buy_goods_req", game_server_answer::enciphered(text));
        // Emptied in each round, so that a size of 1 shows one event for each refusal.
        picks_.clear();
        ASSERT_TRUE(link().pick_req()) << text;
        ASSERT_TRUE(pump([&] { return !shop.is_buying(); })) << text;
        EXPECT_EQ(4, box().pick_index()) << text;
        ASSERT_EQ(1u, picks_.size()) << text;
        EXPECT_EQ(logic::random_box::random_box_enum::NO_BOX, picks_[0].pick_index) << text;
        EXPECT_TRUE(picks_[0].is_pick) << text;
    }
}

}  // namespace
