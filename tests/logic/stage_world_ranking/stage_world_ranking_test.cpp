/*
 * Checks the world ranking list from its two ends: answers handed straight to the connect manager,
 * and answers fetched from a test server after a log-in. Either way the connect manager parses the
 * flat list of fields, the ranking manager keeps the sorted rows, and listeners are told
 * afterwards. Both managers are singletons, so each answer replaces the list that the one before
 * it left, and the tests read that shared list through two small helpers.
 */
#include "logic/stage_world_ranking/connect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/message/message_fixture.h"
#include "logic/stage_world_ranking/stage_world_ranking_manager.h"
#include "support/game_server/player_answers.h"

namespace {

using logic::stage_world_ranking::connect_manager;
using logic::stage_world_ranking::ranking_stage_info;
using logic::stage_world_ranking::stage_world_ranking_manager;

stage_world_ranking_manager& ranking() { return stage_world_ranking_manager::getInstance(); }

std::vector<std::string> uids() {
    std::vector<std::string> out;
    for (const auto& row : ranking().vec()) out.push_back(row.uid());
    return out;
}

TEST(stage_world_ranking_test, the_furthest_stage_comes_first_and_the_score_breaks_ties) {
    const ranking_stage_info far("far", "", "", 0, 1, 0, false, 9);
    const ranking_stage_info near_high("nh", "", "", 0, 900, 0, false, 3);
    const ranking_stage_info near_low("nl", "", "", 0, 100, 0, false, 3);
    // The result follows the usual comparison signs: -1 puts the first argument ahead, 1 puts it
    // behind, 0 is a tie. Stage 9 with score 1 beats stage 3 with score 900, so the score counts
    // only between equal stages.
    EXPECT_EQ(-1, stage_world_ranking_manager::sort_stage_friend_info(far, near_high));
    EXPECT_EQ(1, stage_world_ranking_manager::sort_stage_friend_info(near_low, near_high));
    EXPECT_EQ(0, stage_world_ranking_manager::sort_stage_friend_info(near_low, near_low));
    EXPECT_FALSE(ranking().sort_data());
}

// Every record becomes an unranked row without picture; records that
// cannot be read are left out, equal rows keep the answer's order, and an
// answer without records still tells the screens.
TEST(stage_world_ranking_test, answers_fill_the_list_sorted_and_bounded) {
    int heard = 0;
    auto sub = connect_manager::getInstance().listen_received_user_list([&heard] { ++heard; });
    // After the leading result code each record takes five fields: uid, stage, score, name, full
    // set index. Row b fails on the stage "x", row e on the stage -1, and "tail" is a record cut
    // short. Of the rest c leads with stage 7, while a and d tie on stage 3 and score 100.
    connect_manager::getInstance().on_get_users_ans({"0", "a", "3", "100", "Ann", "2", "b", "x", "1", "Bo", "0", "c",
                                                     "7", "5", "Cy", "1", "d", "3", "100", "Di", "0", "e", "-1",
                                                     "1", "Ed", "0", "tail"});
    EXPECT_EQ((std::vector<std::string>{"c", "a", "d"}), uids());
    EXPECT_EQ(1, heard);
    const ranking_stage_info& row = ranking().vec()[1];
    EXPECT_EQ(0u, row.rank());
    EXPECT_EQ("", row.pic());
    EXPECT_FALSE(row.is_enable_pic());
    EXPECT_EQ("Ann", row.name());
    EXPECT_EQ(2u, row.full_set_index());
    EXPECT_EQ(3, row.stage_level());

    connect_manager::getInstance().on_get_users_ans({""});
    EXPECT_EQ(3u, ranking().vec().size()) << "a missing answer changes nothing";
    EXPECT_EQ(1, heard);
    // A result code with no records behind it is a valid empty list, so it clears the three rows
    // and is announced, unlike the missing answer before it.
    connect_manager::getInstance().on_get_users_ans({"0"});
    EXPECT_TRUE(ranking().vec().empty());
    EXPECT_EQ(2, heard);

    // All 700 records tie on stage 1 and score 5, so the cut at MAX_ROWS has to keep the first
    // ones in their order, with p0 still in front.
    std::vector<std::string> answer{"0"};
    for (int i = 0; i < 700; ++i)
        for (const std::string& field : {"p" + std::to_string(i), std::string("1"), std::string("5"), std::string("P"),
                                         std::string("0")})
            answer.push_back(field);
    connect_manager::getInstance().on_get_users_ans(answer);
    ASSERT_EQ(connect_manager::MAX_ROWS, ranking().vec().size());
    EXPECT_EQ("p0", ranking().vec().front().uid());
}

class stage_world_online_test : public kolu_test::message_fixture {};

TEST_F(stage_world_online_test, the_request_carries_the_database_index) {
    kolu_test::player_answers players{"1.0.0"};
    players.install(*server_);
    kolu_test::player_answers::player who;
    who.uid = "u1";
    who.progress.stages[4] = {800, 2};
    players.add_player(who);
    log_in("u1");
    ASSERT_TRUE(connect_manager::getInstance().get_users_req());
    ASSERT_TRUE(pump([] { return !ranking().vec().empty(); }));
    EXPECT_EQ(4, ranking().vec().front().stage_level());
    EXPECT_EQ(800, ranking().vec().front().score());
    // The server's record of requests also holds those of the log-in, so they are picked out by
    // packet name.
    for (const auto& request : server_->received())
        if (request.packet == "stage_get_world_users_req") { EXPECT_EQ("7", request.field("db_idx").value_or("")); }
}

TEST_F(stage_world_online_test, the_servers_long_and_malformed_answers_are_bounded_and_sorted) {
    using shape = kolu_test::player_ranking::shape;
    kolu_test::player_answers players{"1.0.0"};
    players.install(*server_);
    kolu_test::player_answers::player who;
    who.uid = "u1";
    who.progress.stages[4] = {800, 2};
    players.add_player(who);
    log_in("u1");
    players.ranking().set_shape(shape::malformed);
    ASSERT_TRUE(connect_manager::getInstance().get_users_req());
    ASSERT_TRUE(pump([] { return !ranking().vec().empty(); }));
    EXPECT_EQ((std::vector<std::string>{"u1"}), uids());

    players.ranking().set_shape(shape::long_list);
    int heard = 0;
    // The list still holds u1 from the malformed answer, so waiting for a filled list would end at
    // once; the event count tells that the second answer has come.
    auto sub = connect_manager::getInstance().listen_received_user_list([&heard] { ++heard; });
    ASSERT_TRUE(connect_manager::getInstance().get_users_req());
    ASSERT_TRUE(pump([&heard] { return 1 == heard; }));
    ASSERT_EQ(connect_manager::MAX_ROWS, ranking().vec().size());
    EXPECT_EQ("u1", ranking().vec().front().uid()) << "the furthest stage first";
    // Scores are compared from the second row on, because the first row leads by its stage
    // whatever its score is.
    for (std::size_t i = 2; i < ranking().vec().size(); ++i)
        EXPECT_GE(ranking().vec()[i - 1].score(), ranking().vec()[i].score());
}

}  // namespace
