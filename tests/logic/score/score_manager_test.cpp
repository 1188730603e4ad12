/*
 * Tests score_manager without a server: the score formula of a run, the ranked list kept for each
 * stage and depth, and the rows made for display. set_data installs a list and sorts it,
 * update_score changes a list that is already there, and find_rank and
 * get_ranking_data_using_rank2 read it by rank, counted from 1. A refresh listener counts how
 * often update_score announces a change.
 */
#include "logic/score/score_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/friend/friend_manager.h"
#include "logic/score/ranking_info.h"
#include "logic/user/user_data.h"

namespace {

using logic::score::ranking_data;
using logic::score::ranking_info;
using logic::score::score_manager;

score_manager& scores() { return score_manager::getInstance(); }

std::vector<std::string> uids_of(const std::vector<ranking_data>& in_list) {
    std::vector<std::string> uids;
    for (const auto& entry : in_list) uids.push_back(entry.uid());
    return uids;
}

TEST(score_manager_test, calc_score_is_the_run_formula) {
    // The first two counts are added and the third value is a bonus rate on the sum: (100 + 50) *
    // 1.1 = 165.
    EXPECT_EQ(165u, score_manager::calc_score(100, 50, 0.1));
    EXPECT_EQ(150u, score_manager::calc_score(100, 50, 0));
    // The sum stops at the largest count instead of wrapping, and a total
    // beyond it or below 0 is held at the bound.
    EXPECT_EQ(4294967295u, score_manager::calc_score(4294967295u, 10, 0));
    // 4000000000 * 1.5 would be 6000000000, more than 32 bits hold. On the next line a rate of -2
    // turns 100 into -100, which is held at 0.
    EXPECT_EQ(4294967295u, score_manager::calc_score(4000000000u, 0, 0.5));
    EXPECT_EQ(0u, score_manager::calc_score(100, 0, -2));
    EXPECT_EQ(108u, score_manager::calc_score(99, 0, 0.1)) << "108.9 is cut, not rounded";
}

TEST(score_manager_test, a_list_is_sorted_highest_first_and_equal_scores_keep_their_order) {
    // a and c share 10 points and a was given first, so the sort has to be stable to place them
    // third and fourth.
    scores().set_data(5, 0, {{"a", 10}, {"b", 30}, {"c", 10}, {"d", 20}});
    ASSERT_NE(nullptr, scores().get_ranking_vec(5, 0));
    EXPECT_EQ((std::vector<std::string>{"b", "d", "a", "c"}), uids_of(*scores().get_ranking_vec(5, 0)));
    EXPECT_EQ(nullptr, scores().get_ranking_vec(5, 1));
    // A uid that is not in the list and a stage that has no list both give -1, so a caller cannot
    // tell the two apart by the rank.
    EXPECT_EQ(3, scores().find_rank(5, 0, "a"));
    EXPECT_EQ(-1, scores().find_rank(5, 0, "z"));
    EXPECT_EQ(-1, scores().find_rank(6, 0, "a"));

    const auto* list = scores().get_ranking_vec(5, 0);
    // Ranks 0 and 5 lie just outside the four rows. A null list is accepted as well, so the result
    // of get_ranking_vec can be passed in without a check.
    EXPECT_EQ(nullptr, score_manager::get_ranking_data_using_rank2(list, 0));
    EXPECT_EQ(nullptr, score_manager::get_ranking_data_using_rank2(list, 5));
    EXPECT_EQ(nullptr, score_manager::get_ranking_data_using_rank2(nullptr, 1));
    EXPECT_EQ("c", score_manager::get_ranking_data_using_rank2(list, 4)->uid());

    scores().set_data(5, 0, {{"x", 1}});
    EXPECT_EQ(1u, scores().get_ranking_vec(5, 0)->size()) << "a new list replaces the stage's";
    EXPECT_TRUE(scores().reset());
    EXPECT_EQ(nullptr, scores().get_ranking_vec(5, 0));
}

TEST(score_manager_test, update_score_enters_or_raises_and_refreshes_only_on_a_change) {
    int refreshes = 0;
    // The listener writes to refreshes by reference. sub is declared after the counter and is
    // therefore destroyed before it.
    auto sub = scores().listen_refresh([&refreshes] { ++refreshes; });
    EXPECT_FALSE(scores().update_score(5, 0, "me", 100)) << "no list fetched for the stage";
    EXPECT_EQ(-1, scores().find_rank(5, 0, "me"));
    EXPECT_EQ(0, refreshes);

    scores().set_data(5, 0, {{"a", 300}, {"me", 200}});
    EXPECT_FALSE(scores().update_score(5, 0, "me", 150));
    EXPECT_EQ(0, refreshes);
    // Only a lower score is turned away. An equal one returns true and refreshes although the list
    // stays as it was.
    EXPECT_TRUE(scores().update_score(5, 0, "me", 200)) << "an equal score counts";
    EXPECT_EQ(1, refreshes);
    EXPECT_TRUE(scores().update_score(5, 0, "me", 400));
    EXPECT_EQ(1, scores().find_rank(5, 0, "me"));
    EXPECT_TRUE(scores().update_score(5, 0, "new", 250));
    // me has 400, a has 300, and the unknown uid new enters with 250 at the end. The three
    // refreshes come from the updates with 200, 400 and 250.
    EXPECT_EQ((std::vector<std::string>{"me", "a", "new"}), uids_of(*scores().get_ranking_vec(5, 0)));
    EXPECT_EQ(3, refreshes);
}

TEST(score_manager_test, a_row_keeps_its_place_before_the_last_change) {
    ranking_info row("u", "n", "", 0, 10, 2);
    // The first set_rank has no earlier place to keep, so it sets both ranks to 3. Later calls
    // first move the current rank into prev_rank: setting 1 gives 3 and 1, and setting 1 again
    // gives 1 and 1, which wipes out the movement.
    row.set_rank(3);
    EXPECT_EQ(3u, row.prev_rank()) << "a first placing shows no movement";
    row.set_rank(1);
    EXPECT_EQ(3u, row.prev_rank());
    EXPECT_EQ(1u, row.rank());
    row.set_rank(1);
    EXPECT_EQ(1u, row.prev_rank());
}

TEST(score_manager_test, rows_are_made_for_friends_and_the_player_only) {
    // A ranking_data holds only a uid and a score here. The name comes from the user record for
    // the player and from the friend list for others, so both are filled before rows are made.
    logic::user::user_data::getInstance().set_uid("me");
    logic::user::user_data::getInstance().set_name("Me");
    logic::friend_::friend_manager::getInstance().push_installed_user_data(
        logic::friend_::friend_data("f", "", "", "Friend", "", "", "pic", false, true));
    const ranking_data mate("f", 70), me("me", 60), stranger("s", 50);
    const auto friend_row = scores().make_ranking_info(2, &mate);
    ASSERT_TRUE(friend_row);
    EXPECT_EQ("Friend", friend_row->name());
    EXPECT_EQ("pic", friend_row->pic());
    EXPECT_EQ(2u, friend_row->rank());
    EXPECT_EQ(70, friend_row->score());
    EXPECT_TRUE(friend_row->is_enable_pic());
    const auto own_row = scores().make_ranking_info(1, &me);
    ASSERT_TRUE(own_row);
    EXPECT_EQ("Me", own_row->name());
    // A score alone is not enough for a row. Callers have to expect an empty result for an unknown
    // uid as well as for a null entry.
    EXPECT_FALSE(scores().make_ranking_info(3, &stranger));
    EXPECT_FALSE(scores().make_ranking_info(3, nullptr));
}

}  // namespace
