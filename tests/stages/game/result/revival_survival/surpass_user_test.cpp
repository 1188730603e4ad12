// Which two rows the survival offer's surpass panel shows: the friends
// pair when this run moved the player among friends (the row above, or the
// row below when the player is first), else the league group's pair, else
// none (the offer then shows the best-score panel).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "logic/score/ranking_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_data.h"
#include "stages/game/result/revival_survival/surpass_user.h"

namespace {

using stages::game::result::revival_survival::surpass_user;

// A row as the rankings hold it: "uid@prev>rank" (prev = rank: unmoved).
struct row {
    std::string uid;
    std::uint32_t prev;
    std::uint32_t rank;
};

// Builds a ranking row whose score falls as its rank grows, so rows always agree with their order:
// rank 1 gives 1000 * (10 - 1) = 9000 and rank 3 gives 7000. Ranks must stay below 10 for the
// score to stay positive.
logic::score::ranking_info make(const row& in_row) {
    logic::score::ranking_info info(in_row.uid, in_row.uid + " name", "", in_row.prev, 1000.0 * (10 - in_row.rank), 0);
    // The constructor is handed only the previous rank, so the present one has to be set apart;
    // the difference between the two is what counts as having moved.
    info.set_rank(in_row.rank);
    return info;
}

struct pair_case {
    const char* what;
    std::vector<row> friends;
    std::vector<row> group;
    // Expected top and bottom uid, "" for no pair.
    std::string top;
    std::string bottom;
};

TEST(surpass_user_test, the_pair_comes_from_the_friends_if_the_run_moved_the_player_there_else_from_the_group) {
    // In the shared-rank case the player sits at rank 3 with two friends at rank 1, so no row
    // holds the rank just above and the friends give no pair, although the player did move up from
    // 4.
    const pair_case cases[] = {
        {"moved from friends rank 4 to 2: the friend above on top",
         {{"f1", 1, 1}, {"me", 4, 2}, {"f2", 2, 3}, {"f3", 3, 4}}, {}, "f1", "me"},
        {"now first among friends: the player on top, the second below",
         {{"me", 3, 1}, {"f1", 1, 2}, {"f2", 2, 3}}, {}, "me", "f1"},
        {"friends rank unchanged: the group pair",
         {{"f1", 1, 1}, {"me", 2, 2}}, {{"g1", 1, 1}, {"g2", 2, 2}, {"me", 3, 3}}, "g2", "me"},
        {"first in the group: the row below it",
         {{"me", 1, 1}}, {{"me", 1, 1}, {"g1", 2, 2}}, "me", "g1"},
        {"two friends share rank 1, no rank 2: the group is tried",
         {{"f1", 1, 1}, {"f2", 1, 1}, {"me", 4, 3}}, {{"g1", 1, 1}, {"me", 2, 2}}, "g1", "me"},
        {"alone in both: no pair", {{"me", 2, 1}}, {{"me", 1, 1}}, "", ""},
        {"no rows at all: no pair", {}, {}, "", ""},
    };
    // The rows carry no mark for the player; it is this uid that makes the row "me" the player's
    // own.
    logic::user::user_data::getInstance().set_uid("me");
    for (const auto& each : cases) {
        auto& rankings = logic::survival::survival_ranking_manager::getInstance();
        // The rankings are one shared instance, so rows of the case before would mix with these
        // without the reset.
        rankings.reset();
        for (const auto& r : each.friends) rankings.push_friend_data(make(r));
        for (const auto& r : each.group) rankings.push_data(make(r));
        const auto found = surpass_user::find_pair(rankings);
        // A case without a pair ends here, before the checks below read through the optional.
        if (each.top.empty()) {
            EXPECT_FALSE(found) << each.what;
            continue;
        }
        // Fatal on purpose: going on with an empty optional would dereference nothing.
        ASSERT_TRUE(found) << each.what;
        EXPECT_EQ(each.top, found->first.uid()) << each.what;
        EXPECT_EQ(each.bottom, found->second.uid()) << each.what;
    }
}

TEST(surpass_user_test, the_players_row_shows_the_places_it_gained_and_its_own_background) {
    logic::user::user_data::getInstance().set_uid("me");
    auto& rankings = logic::survival::survival_ranking_manager::getInstance();
    rankings.reset();
    // The player climbs from 4 to 2, which gives the "+2" on the arrow below, and f1 at rank 1 has
    // the 9000 points shown as "9,000".
    for (const row& r : {row{"f1", 1, 1}, row{"me", 4, 2}, row{"f2", 2, 3}}) rankings.push_friend_data(make(r));
    auto panel = std::make_shared<surpass_user>();
    ASSERT_TRUE(panel->set_info());
    EXPECT_FALSE(panel->top()->is_me());
    EXPECT_FALSE(panel->top()->arrow()->visible());
    EXPECT_EQ("1", panel->top()->rank_text()->text());
    EXPECT_EQ("f1 name", panel->top()->name_text()->text());
    EXPECT_EQ("9,000", panel->top()->score_text()->text());
    EXPECT_TRUE(panel->bottom()->is_me());
    EXPECT_TRUE(panel->bottom()->arrow()->visible());
    EXPECT_EQ("+2", panel->bottom()->arrow()->text());
    EXPECT_EQ(surpass_user::ROW_GAP, panel->bottom()->y() - panel->top()->y());
    panel->clear();
}

}  // namespace
