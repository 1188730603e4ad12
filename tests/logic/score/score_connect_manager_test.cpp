#include "logic/score/score_connect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/message/message_fixture.h"
#include "logic/score/score_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/user_data.h"
#include "support/game_server/player_answers.h"

namespace {

using logic::score::ranking_data;
using logic::score::score_connect_manager;
using logic::score::score_manager;

score_connect_manager& link() { return score_connect_manager::getInstance(); }
score_manager& scores() { return score_manager::getInstance(); }

// A stage without a list and a stage with an empty one both give an empty vector here, so tests
// that need to tell them apart compare get_ranking_vec with nullptr.
std::vector<std::pair<std::string, std::uint32_t>> rows_of(std::uint32_t in_level) {
    std::vector<std::pair<std::string, std::uint32_t>> rows;
    if (const auto* list = scores().get_ranking_vec(in_level, 0))
        for (const ranking_data& entry : *list) rows.emplace_back(entry.uid(), entry.score());
    return rows;
}

class score_answers_test : public kolu_test::message_fixture {
protected:
    void SetUp() override {
        message_fixture::SetUp();
        // Handling an answer adds a row for the current player, so the uid has to be set before
        // the first answer.
        logic::user::user_data::getInstance().set_uid("me");
    }
};

TEST_F(score_answers_test, an_answer_without_the_player_adds_them_at_zero) {
    int refreshes = 0;
    auto sub = scores().listen_refresh([&refreshes] { ++refreshes; });
    link().on_get_score_ans({"0", "5", "0", "a", "0", "b", "40"});
    // b leads with 40. a and me tie at 0, and a stays ahead because the player is added behind the
    // rows of the answer.
    EXPECT_EQ((std::vector<std::pair<std::string, std::uint32_t>>{{"b", 40}, {"a", 0}, {"me", 0}}), rows_of(5));
    EXPECT_EQ(1, refreshes);
}

TEST_F(score_answers_test, the_players_own_score_raises_the_stored_best) {
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    // The stored best starts at 100, below the 900 in the answer, so that the raise can be seen.
    stages.get_data_using_level(5, 0)->set_my_best_score(100);
    link().on_get_score_ans({"0", "5", "0", "me", "900", "a", "50"});
    EXPECT_EQ(900u, stages.get_data_using_level(5, 0)->my_best_score());
    EXPECT_EQ(1, scores().find_rank(5, 0, "me"));
}

// Long, tied and malformed answers: one row per uid, at most the player
// and a full friend list, in the answer's order among equals, and a pair
// that cannot be read left out; an unreadable stage changes nothing.
TEST_F(score_answers_test, long_tied_and_malformed_answers_are_bounded_and_ordered) {
    // The stage x is no number and the next answer ends before its stage, so neither may create a
    // list.
    link().on_get_score_ans({"0", "x", "0", "a", "10"});
    link().on_get_score_ans({""});
    EXPECT_EQ(nullptr, scores().get_ranking_vec(5, 0));

    // Read pair by pair: a keeps 7, "many" and -3 drop b and c, the second a is ignored instead of
    // raising the first to 99, d keeps 7, and tail has no score to go with it. The player joins at
    // 0, which makes three rows.
    link().on_get_score_ans({"0", "5", "0", "a", "7", "b", "many", "c", "-3", "a", "99", "d", "7", "tail"});
    EXPECT_EQ((std::vector<std::pair<std::string, std::uint32_t>>{{"a", 7}, {"d", 7}, {"me", 0}}), rows_of(5));

    std::vector<std::string> answer{"0", "6", "0"};
    // With 200 equal scores only the order of the answer decides the places, so p49 must stand at
    // index 49. The list is cut at MAX_ROWS, and the player, who is not in the answer and has the
    // lowest score, still needs the last place.
    for (int i = 0; i < 200; ++i) {
        answer.push_back("p" + std::to_string(i));
        answer.push_back("500");
    }
    link().on_get_score_ans(answer);
    const auto rows = rows_of(6);
    ASSERT_EQ(score_connect_manager::MAX_ROWS, rows.size());
    EXPECT_EQ("p0", rows.front().first);
    EXPECT_EQ("p49", rows[49].first);
    EXPECT_EQ("me", rows.back().first) << "the player keeps a row";
}

TEST_F(score_answers_test, an_answer_for_another_stage_is_filed_under_that_stage) {
    link().on_get_score_ans({"0", "7", "0", "a", "1"});
    EXPECT_EQ(nullptr, scores().get_ranking_vec(5, 0));
    EXPECT_EQ(2u, rows_of(7).size());
}

class score_online_test : public kolu_test::message_fixture {};

TEST_F(score_online_test, the_request_asks_for_the_given_uids_and_files_the_answer) {
    kolu_test::player_answers players{"1.0.0"};
    players.install(*server_);
    for (const char* uid : {"u1", "u2"}) {
        kolu_test::player_answers::player who;
        who.uid = uid;
        players.add_player(who);
    }
    log_in("u1");
    // Asking for no uids is turned down at once.
    EXPECT_FALSE(link().send_get_score_req(5, 0, {}));
    ASSERT_TRUE(link().send_get_score_req(5, 0, {"u1", "u2", "nobody"}));
    // A true result only means that the request is on its way. The list exists once the answer has
    // been handled, so the loop has to run until then.
    ASSERT_TRUE(pump([] { return nullptr != scores().get_ranking_vec(5, 0); }));
    std::string ids;
    for (const auto& request : server_->received())
        if (request.packet == "get_user_score_req") {
            ids = request.field("ids").value_or("");
            EXPECT_EQ("5", request.field("stage").value_or(""));
            EXPECT_EQ("0", request.field("stage_depth").value_or(""));
        }
    EXPECT_EQ("u1|u2|nobody", ids);
    // The server does not know the uid nobody and leaves it out. u1 is the logged-in player and
    // already has a row, so none is added.
    EXPECT_EQ(2u, rows_of(5).size());
}

// The server's long, tied and malformed answers, as the strip would ask.
TEST_F(score_online_test, long_tied_and_malformed_server_answers_are_bounded_and_ordered) {
    using shape = kolu_test::player_ranking::shape;
    kolu_test::player_answers players{"1.0.0"};
    players.install(*server_);
    // The scores rank the players u2, u1, u3, while the request below names them u1, u2, u3. That
    // difference tells a sorted answer from a tied one, where the order of the answer stays.
    for (const auto& [uid, score] : {std::pair{"u1", 300}, std::pair{"u2", 500}, std::pair{"u3", 100}}) {
        kolu_test::player_answers::player who;
        who.uid = uid;
        who.progress.stages[5] = {score, 1};
        players.add_player(who);
    }
    log_in("u1");
    struct row {
        shape kind;
        // Only the head of the list is compared by uid, since the long answer brings more rows
        // than these three; size covers the whole list.
        std::vector<std::string> first_uids;
        std::size_t size;
    };
    for (const row& each : {row{shape::as_kept, {"u2", "u1", "u3"}, 3},
                            row{shape::tied, {"u1", "u2", "u3"}, 3},
                            row{shape::malformed, {"u2", "u1", "u3"}, 3},
                            row{shape::long_list, {"u2", "u1", "u3"}, score_connect_manager::MAX_ROWS}}) {
        players.ranking().set_shape(each.kind);
        // Without this reset the list of the previous shape would end the wait below at once, and
        // old rows would be checked.
        scores().reset();
        ASSERT_TRUE(link().send_get_score_req(5, 0, {"u1", "u2", "u3"}));
        ASSERT_TRUE(pump([] { return nullptr != scores().get_ranking_vec(5, 0); }));
        const auto rows = rows_of(5);
        ASSERT_EQ(each.size, rows.size()) << static_cast<int>(each.kind);
        for (std::size_t i = 0; i < each.first_uids.size(); ++i)
            EXPECT_EQ(each.first_uids[i], rows[i].first) << static_cast<int>(each.kind) << " row " << i;
    }
}

}  // namespace
