// The survival revival is charged once and granted once: online it goes to
// the game server as the survival revival goods (166, no moves), and a
// resend after the server booked it (its answer lost on the way) books
// nothing more; offline a kill between the grant and the store write
// leaves neither the charge nor the day's revival on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "stages/game/result/revival/revival_once_fixture.h"
#include "stages/game/result/revival_survival/survival_offer_fixture.h"

namespace {

constexpr const char* CHILD_STORAGE = "KOLU_SURVIVAL_REVIVAL_KILL_STORAGE";
constexpr const char* CHILD_TEST =
    "revival_survival_once_test.DISABLED_child_is_killed_between_the_grant_and_the_store_write";

class revival_survival_once_test : public ui_test::revival_once_fixture<ui_test::survival_offer_fixture> {
public:
    revival_survival_once_test() : revival_once_fixture(CHILD_STORAGE) {}
};

TEST_F(revival_survival_once_test, online_a_resent_survival_revival_is_sent_as_goods_166_and_charged_once) {
    ASSERT_NO_FATAL_FAILURE(log_in_with_the_first_revival_answer_held());

    ASSERT_NO_FATAL_FAILURE(open_survival());
    const std::uint32_t price = survival_->escape_button()->total_cost();
    ASSERT_LT(0u, price);
    buy_escape();
    ASSERT_NO_FATAL_FAILURE(resend_and_release_the_held_revival());
    ASSERT_TRUE(pump([this] { return !survival_->is_purchase_pending(); }));
    // The heroine has her moment before the offer ends.
    step(600);

    const auto sent = server_->received("revival2_req");
    ASSERT_EQ(2u, sent.size()) << "the request went again";
    EXPECT_EQ("166", sent[0].field("goods_type").value_or(""));
    EXPECT_EQ(std::to_string(price), sent[0].field("revival_only_cost").value_or(""));
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str")) << "one revival, one id";
    EXPECT_EQ(std::to_string(50 - price), players_.find("u1")->progress.ruby) << "charged once";
    EXPECT_EQ(std::vector<std::int64_t>{0}, revivals_) << "revived once, with no moves";
}

// Run by the test below in a process of its own: a paid survival revival
// is granted and the process killed there, with what was handed to the
// disk so far written.
TEST_F(revival_survival_once_test, DISABLED_child_is_killed_between_the_grant_and_the_store_write) {
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    logic::game::save_data::getInstance().set_use_revival_free_today();
    user().set_ruby(30);
    reload();
    ASSERT_NO_FATAL_FAILURE(open_survival());
    auto killer = kill_when_granted();
    buy_escape();
    ADD_FAILURE() << "the revival ran to its end";
}

TEST_F(revival_survival_once_test, offline_a_kill_in_the_middle_of_a_survival_revival_charges_nothing) {
    ASSERT_NO_FATAL_FAILURE(run_the_killed_child(CHILD_TEST));
    EXPECT_EQ(30, user().ruby()) << "the charge never reached the disk";
}

}  // namespace
