// The three survival rankings: one row per player keeping the higher
// score, shared ranks for equal scores in the order the rows came, the
// player's own rows after a run, and long, tied or malformed lists from
// the server bounded and ordered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/util/server_bounds.h"
#include "logic/survival/survival_fixture.h"

namespace {

using logic::score::ranking_info;

// Each test works on the rankings the fixture holds, either by pushing rows and sorting them
// directly or by letting link() take in a server answer, and then reads back ranks, uids and
// scores. SetUp gives the user the uid "me", so a row with that uid is the player's own and feeds
// the my_rank and my_prev_rank values.
class survival_ranking_test : public kolu_test::survival_fixture {
protected:
    void SetUp() override {
        survival_fixture::SetUp();
        user().set_uid("me");
    }
    // The name is built from the uid, so "a" gives "a_name"; a test that pushes the same uid again
    // under another name can tell which push the kept name came from.
    static ranking_info row(const std::string& in_uid, double in_score) {
        return ranking_info(in_uid, in_uid + "_name", "", 0, in_score, 0, true);
    }
    static std::vector<std::uint32_t> ranks(const ranking_manager::ranking_list& in_list) {
        std::vector<std::uint32_t> out;
        for (const ranking_info& r : in_list) out.push_back(r.rank());
        return out;
    }
    static std::vector<std::string> uids(const ranking_manager::ranking_list& in_list) {
        std::vector<std::string> out;
        for (const ranking_info& r : in_list) out.push_back(r.uid());
        return out;
    }
};

TEST_F(survival_ranking_test, equal_scores_share_the_first_of_their_ranks_in_the_order_they_came) {
    struct case_row {
        std::vector<double> scores;
        std::vector<std::uint32_t> ranks;
    };
    // The rows are sorted by falling score: 700, 900, 500, 700 becomes 900, 700, 700, 500 with
    // ranks 1, 2, 2, 4, so a tie uses up the rank after it. A score of 0 is ranked like the others
    // below a positive score, but a list with nothing but zeros gets rank 0 throughout.
    for (const case_row& c : std::vector<case_row>{{{700, 900, 500, 700}, {1, 2, 2, 4}},
                                                   {{0, 500, 0}, {1, 2, 2}},
                                                   {{0, 0, 0}, {0, 0, 0}}}) {
        // The uids p0, p1 and so on come back in each case and a repeated uid keeps its higher
        // score, so without the reset p1 would still hold 900 where the second case expects 500.
        rankings().reset_data();
        for (std::size_t i = 0; i < c.scores.size(); ++i) rankings().push_data(row("p" + std::to_string(i), c.scores[i]));
        rankings().sort_data();
        EXPECT_EQ(c.ranks, ranks(rankings().get_all_data()));
    }
    EXPECT_EQ(0u, rankings().my_rank_normal()) << "no row of the player";

    rankings().reset_data();
    // The player is pushed last with the same score, so the order below shows that a tie gives the
    // own row no preference.
    for (const char* uid : {"a", "b", "c", "me"}) rankings().push_data(row(uid, 700));
    rankings().sort_data();
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "me"}), uids(rankings().get_all_data()));
    EXPECT_EQ("a", rankings().get_data_using_rank(1)->uid()) << "the first of the tied rows";
    EXPECT_EQ(1u, rankings().my_rank_normal());
    // Four tied rows all hold rank 1, so no row has rank 2 and the lookup gives null; a caller
    // cannot walk the ranks one by one without checking.
    EXPECT_EQ(nullptr, rankings().get_data_using_rank(2));
}

TEST_F(survival_ranking_test, a_row_pushed_again_keeps_the_higher_score_and_its_first_name) {
    EXPECT_TRUE(rankings().push_world_data(row("a", 300)));
    EXPECT_FALSE(rankings().push_world_data(ranking_info("a", "other", "pic", 0, 200, 3, false)));
    EXPECT_EQ(300, rankings().get_world_data("a")->score());
    // An equal score is accepted too: 300 against 300 returns true, so the result does not prove
    // that the score rose.
    EXPECT_TRUE(rankings().push_world_data(ranking_info("a", "other", "pic", 0, 300, 3, false)));
    EXPECT_TRUE(rankings().push_world_data(ranking_info("a", "other", "pic", 0, 450, 3, false)));
    const ranking_info& kept = *rankings().get_world_data("a");
    EXPECT_EQ(450, kept.score());
    // Of the later pushes only the score reaches the kept row; the name "other" and the set index
    // 3 are dropped.
    EXPECT_EQ("a_name", kept.name());
    EXPECT_EQ(0u, kept.full_set_index());
    EXPECT_EQ(1u, rankings().get_worlds_data().size());
    EXPECT_FALSE(rankings().sort_world_data()) << "the player has no world row";
}

TEST_F(survival_ranking_test, a_run_moves_the_players_rows_and_keeps_the_places_gained) {
    // The world row made by the run below depends on the player having a league; with none, only
    // the friends row appears.
    my_info().set_league(3);
    for (auto [uid, points] : std::vector<std::pair<const char*, double>>{{"a", 900}, {"b", 700}, {"c", 500}, {"me", 300}})
        rankings().push_data(row(uid, points));
    rankings().sort_data();
    EXPECT_EQ(4u, rankings().my_rank_normal());
    // 800 falls between 900 and 700, so the player goes from rank 4 to rank 2 while the previous
    // rank keeps the 4.
    rankings().update_my_info(800, false);
    EXPECT_EQ(2u, rankings().my_rank_normal());
    EXPECT_EQ(4u, rankings().my_prev_rank_normal());
    EXPECT_EQ(1u, rankings().get_friends_data().size()) << "a friends row is made for a positive score";
    EXPECT_EQ(1u, rankings().get_worlds_data().size());

    rankings().update_my_info(0, false);
    EXPECT_EQ(2u, rankings().my_rank_normal()) << "a score of 0 only dresses the rows";
    // 100 is lower than the 800 already held, so the score stays, but the forced sort still runs:
    // the old rank 2 becomes the previous rank and the gain drops to none.
    rankings().update_my_info(100, true);
    EXPECT_EQ(2u, rankings().my_prev_rank_normal()) << "forced sorting ranks again";
    EXPECT_EQ(800, rankings().get_data("me")->score());
}

TEST_F(survival_ranking_test, without_a_league_a_score_makes_only_a_friends_row) {
    rankings().update_my_info(500, false);
    EXPECT_TRUE(rankings().get_all_data().empty());
    EXPECT_TRUE(rankings().get_worlds_data().empty());
    ASSERT_EQ(1u, rankings().get_friends_data().size());
    EXPECT_EQ(1u, rankings().my_rank_friends());
    // The forced call finds the friends row from the first run and adds no second one.
    rankings().update_my_info(0, true);
    EXPECT_EQ(1u, rankings().get_friends_data().size());
}

TEST_F(survival_ranking_test, the_players_world_row_shows_the_total_rank_and_climbs_from_the_last_one) {
    my_info().set_league(5);
    my_info().set_total_rank(140);
    // The answer is a flat list of strings: one leading entry, then six for each player, starting
    // with uid and score. The player is second in this list, yet the rank read back is the total
    // rank of 140.
    link().on_get_world_users_ans({"0", "a", "900", "0", "A", "", "1", "me", "300", "1", "Me", "", "1"});
    EXPECT_EQ(140u, rankings().my_rank_world());
    EXPECT_EQ(140u, rankings().my_prev_rank_world());
    EXPECT_EQ(1, world_lists_);

    my_info().set_total_rank(90);
    // 1000 beats the 900 of "a", which would be first place within the list, but the rank follows
    // the new total of 90, a gain of 50 places.
    rankings().update_my_info_world(1000, true);
    EXPECT_EQ(90u, rankings().my_rank_world());
    EXPECT_EQ(140u, rankings().my_prev_rank_world()) << "the places gained count total ranks";
}

TEST_F(survival_ranking_test, long_tied_or_malformed_lists_from_the_server_are_bounded_and_ordered) {
    log_in("me");
    using kolu_test::player_survival;
    players_.survival().set_record("me", {.name = "me", .score = 300, .league = 5, .group = 1});
    players_.survival().set_record("x", {.name = "x", .score = 700, .league = 5, .group = 1});
    players_.survival().set_record("y", {.name = "y", .score = 500, .league = 5, .group = 1});

    players_.survival().set_rankings(player_survival::rankings::long_list);
    ASSERT_TRUE(link().send_get_info_req());
    ASSERT_TRUE(pump([this] { return 1 == received_info_ && 1 == world_lists_; }));
    const auto& world = rankings().get_worlds_data();
    EXPECT_EQ(logic::util::server_bounds::MAX_LIST_ROWS, world.size());
    for (std::size_t i = 1; i < world.size(); ++i) EXPECT_GE(world[i - 1].score(), world[i].score());
    EXPECT_EQ("x", world[0].uid());

    players_.survival().set_rankings(player_survival::rankings::tied);
    link().reset();
    ASSERT_TRUE(link().send_get_info_req());
    ASSERT_TRUE(pump([this] { return 2 == received_info_; }));
    EXPECT_EQ((std::vector<std::string>{"x", "y", "me"}), uids(rankings().get_all_data())) << "the answer's order";
    EXPECT_EQ((std::vector<std::uint32_t>{1, 1, 1}), ranks(rankings().get_all_data()));

    players_.survival().set_rankings(player_survival::rankings::malformed);
    link().reset();
    ASSERT_TRUE(link().send_get_info_req());
    // A refused answer does not raise received_info_, so the wait counts requests at the server
    // instead; this is the third round.
    ASSERT_TRUE(pump([this] { return 3u == server_->received("survival_get_group_users_req").size(); }));
    ASSERT_TRUE(pump([this] { return 3u == server_->received("survival_get_world_users_req").size(); }));
    // The extra time lets the answers arrive, so a count still at 2 means refusal and not a late
    // answer.
    loop_.step_ms(100);
    EXPECT_EQ(2, received_info_) << "a malformed group list is refused whole";
    EXPECT_EQ(3u, rankings().get_all_data().size()) << "the last good list stays";
}

}  // namespace
