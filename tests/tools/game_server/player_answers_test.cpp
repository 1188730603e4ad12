// The player record behind kolu_game_server, answer by answer: the login
// road and the progress that the world map's batches read back.
#include "support/game_server/player_answers.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/game_server/made_request.h"

namespace {

using kolu_test::game_server_request;
using kolu_test::player_answers;

game_server_request request(std::string in_packet, std::vector<std::pair<std::string, std::string>> in_fields) {
    return kolu_test::made_request(std::move(in_packet), std::move(in_fields));
}

// Two players on one server: hearts and friend requests travel between
// their records, and a take pays into the taker's record once.
TEST(player_answers, two_players_send_each_other_hearts_and_friend_requests) {
    player_answers server("1.2.3");
    for (const char* uid : {"a", "b"}) {
        player_answers::player who;
        who.uid = uid;
        who.nickname = std::string("n") + uid;
        server.add_player(who);
    }
    struct row {
        game_server_request sent;
        std::string answer;
    };
    const row rows[] = {
        {request("heart_send_req", {{"uid", "b"}, {"receiver", "a"}, {"db_idx", "2"}}), "0|2|a"},
        {request("heart_send_req", {{"uid", "b"}, {"receiver", "zz"}}), "0|4|zz"},
        {request("get_message_count_req", {{"uid", "a"}}), "0|1|1|0"},
        {request("get_message_req", {{"uid", "a"}}), "0|1|b|2|1|0"},
        {request("take_message_req", {{"uid", "a"}, {"index", "1"}, {"sender", "b"}}), "0|1|2|1|1|b"},
        {request("take_message_req", {{"uid", "a"}, {"index", "1"}, {"sender", "b"}}), "0|0"},
        {request("friend_request_add_req", {{"uid", "a"}, {"sender_uid", "b"}}), "0|1"},
        {request("friend_request_add_req", {{"uid", "a"}, {"sender_uid", "b"}}), "0|2"},
        {request("friend_request_get_req", {{"uid", "a"}}), "0|b|nb|0"},
        {request("friend_request_accept_req", {{"uid", "a"}, {"sender_uid", "b"}, {"sender_name", "nb"}}), "0|1|nb"},
        {request("friend_get_req", {{"uid", "b"}}), "0|a|na|0"},
        {request("get_friends_heart_req", {{"ids", "a"}, {"uid", "b"}}), "0|a|0"},
        {request("action_reward_take_req", {{"uid", "a"}, {"type", "5"}, {"unique_str", "u1"}}), "0|1|1|30"},
        {request("action_reward_take_req", {{"uid", "a"}, {"type", "5"}, {"unique_str", "u1"}}), "0|1|1|30"},
    };
    for (const row& r : rows) EXPECT_EQ(r.answer, server.answer(r.sent).value_or("")) << r.sent.packet;
    EXPECT_EQ(6, server.find("a")->progress.hearts.heart);
    EXPECT_EQ("30", server.find("a")->progress.ruby) << "a resent take pays once";
}

// A purchase or paid action is booked once per player and key: a resend
// with the key gets the first answer, a new key or another player is a
// new booking, and a request without a key books every time.
TEST(player_answers, keyed_purchases_are_booked_once_per_player_and_key) {
    player_answers server("1.2.3");
    for (const char* uid : {"a", "b"}) {
        player_answers::player who;
        who.uid = uid;
        who.progress.ruby = "100";
        server.add_player(who);
    }
    auto buy = [](const char* in_uid, const char* in_key) {
        std::vector<std::pair<std::string, std::string>> fields{{"uid", in_uid}, {"type", "10"}, {"db_idx", "1"}};
        if (*in_key) fields.emplace_back("unique_str", in_key);
        return request("buy_goods_req", std::move(fields));
    };
    for (const auto& [uid, key] : {std::pair{"a", "k1"}, std::pair{"a", "k1"}, std::pair{"a", "k2"}, std::pair{"b", "k1"},
                                    std::pair{"b", ""}, std::pair{"b", ""}})
        EXPECT_EQ("0|ok|10|4000", server.answer(buy(uid, key)).value_or("")) << uid << " " << key;
    EXPECT_EQ("70", server.find("a")->progress.ruby) << "k1 once, k2 once";
    EXPECT_EQ("8000", server.find("a")->progress.gold);
    EXPECT_EQ("55", server.find("b")->progress.ruby) << "its own k1, and each unkeyed request";
}

// The stage pass and help, a world's unlock and a revival cost what the
// game's tables say, from the player's record: a short purse and a pass
// for a cleared stage are refused, an open world costs nothing more, and a
// revival asked for free is refused once the server's day has used it.
TEST(player_answers, the_paid_actions_of_the_map_and_the_run_are_priced_and_booked) {
    player_answers server("1.2.3");
    player_answers::player who;
    who.uid = "a";
    who.progress.ruby = "12";
    who.progress.gold = "4000";
    who.progress.stage_plays[2] = 9;
    server.add_player(who);
    struct row {
        game_server_request sent;
        std::string answer;
    };
    const auto pass = request("stage_buy_req", {{"uid", "a"}, {"world", "1"}, {"stage_lv", "2"}, {"score", "640"}});
    const auto free_revival = request("revival2_req", {{"uid", "a"}, {"goods_type", "166"}, {"revival_only_cost", "0"},
                                                       {"unique_str", "r1"}});
    const row rows[] = {
        // Nine plays: the row of nine fails, 4 rubies.
        {pass, "0|1|2|0|640"},
        {pass, "0|-3"},
        {request("stage_help_req", {{"uid", "a"}, {"world", "1"}, {"stage_lv", "3"}}), "0|1|3"},
        {request("stage_help_req", {{"uid", "a"}, {"world", "1"}, {"stage_lv", "3"}}), "0|1|3"},
        {request("stage_help_req", {{"uid", "a"}, {"world", "1"}, {"stage_lv", "3"}}), "0|-2"},
        {request("stage_help_req", {{"uid", "a"}, {"world", "9"}, {"stage_lv", "3"}}), "0|-1"},
        {request("unlock_world_req", {{"uid", "a"}, {"level", "2"}, {"is_force", "0"}}), "0|ok|2"},
        {request("unlock_world_req", {{"uid", "a"}, {"level", "2"}, {"is_force", "0"}}), "0|ok|2"},
        {request("unlock_world_req", {{"uid", "a"}, {"level", "3"}, {"is_force", "0"}}), "0|fail"},
        {request("unlock_world_req", {{"uid", "a"}, {"level", "9"}, {"is_force", "0"}}), "0|fail"},
        {free_revival, "0|ok|0|0|0|166"},
        {free_revival, "0|ok|0|0|0|166"},
        {request("revival2_req", {{"uid", "a"}, {"goods_type", "166"}, {"revival_only_cost", "0"}, {"unique_str", "r2"}}),
         "0|free_used"},
    };
    for (const row& r : rows) EXPECT_EQ(r.answer, server.answer(r.sent).value_or("")) << r.sent.packet;
    const auto record = *server.find("a");
    EXPECT_EQ("2", record.progress.ruby) << "the pass's 4 and two helps of 3";
    EXPECT_EQ("1000", record.progress.gold) << "world 2's 3,000 once";
    EXPECT_EQ(1, record.progress.stages.at(2).star);
    EXPECT_EQ(640, record.progress.stages.at(2).score);
    EXPECT_EQ(1, record.progress.worlds.at(1).star);
    EXPECT_TRUE(record.progress.worlds.at(2).did_unlock);
    EXPECT_EQ(0, record.progress.stage_plays.at(2)) << "the plays start over after a pass";
}

TEST(player_answers, the_record_keeps_players_names_accounts_and_options) {
    player_answers server("1.2.3");
    struct row {
        game_server_request sent;
        std::optional<std::string> answer;
    };
    const row rows[] = {
        {request("login_req", {{"uid", "a"}}), "0|fail|notexist"},
        {request("login_first_time_req", {{"uid", "a"}, {"pic", ""}, {"deviceid", "d1"}}), "0|ok|1|undefined"},
        {request("login_first_time_req", {{"uid", "b"}, {"pic", ""}, {"deviceid", "d2"}}), "0|ok|2|undefined"},
        {request("nickname_change_req", {{"uid", "a"}, {"nickname", "mina"}}), "0|1|mina"},
        {request("nickname_change_req", {{"uid", "b"}, {"nickname", "mina"}}), "0|2"},
        {request("nickname_change_req", {{"uid", "b"}, {"nickname", ""}}), "0|2"},
        {request("nickname_change_req", {{"uid", "nobody"}, {"nickname", "x"}}), "0|0"},
        {request("login_req", {{"uid", "a"}}), "0|ok|1|mina"},
        {request("name_get_req", {{"uid", "a"}}), "0|mina"},
        {request("input_msg_get_req", {{"uid", "a"}, {"db_idx", "1"}}), "0|"},
        {request("input_msg_update_req", {{"uid", "a"}, {"msg", "run on"}, {"db_idx", "1"}}), "0|run on"},
        {request("input_msg_get_req", {{"uid", "a"}, {"db_idx", "1"}}), "0|run on"},
        {request("input_msg_get_req", {{"uid", "b"}, {"db_idx", "2"}}), "0|"},
        {request("account_adjust_req", {{"uid", "b"}, {"pw", "secret"}, {"nickname", "mina"}}), "0|0|0|0|0"},
        {request("account_adjust_req", {{"uid", "b"}, {"pw", "secret"}, {"nickname", "bora"}}), "0|1|||bora"},
        {request("account_login_req", {{"uid", "b"}, {"pw", "wrong"}}), "0|fail"},
        {request("account_login_req", {{"uid", "b"}, {"pw", "secret"}}), "0|ok"},
        {request("account_login_req", {{"uid", "a"}, {"pw", ""}}), "0|fail"},
        {request("set_option_push_req", {{"uid", "a"}, {"is_enable", "0"}}), "0|ok"},
        {request("get_option_info_req", {{"uid", "a"}}), "0|1|1|1|0"},
        {request("maintenance_get_req", {}), "0|-1|-1"},
        {request("current_version_get_req", {{"is_android", "1"}}), "0|1.2.3"},
        {request("revival2_req", {{"uid", "a"}, {"goods_type", "5"}}), "0|fail"},
        {request("stage_buy_req", {{"uid", "a"}, {"stage_lv", "2"}}), "0|-1"},
        {request("no_such_packet_req", {{"uid", "a"}}), std::nullopt},
    };
    for (const row& r : rows) EXPECT_EQ(r.answer, server.answer(r.sent)) << r.sent.packet;
    ASSERT_TRUE(server.find("a"));
    EXPECT_EQ("d1", server.find("a")->device_id);
    EXPECT_FALSE(server.find("nobody"));
}

// Without tables of a test's own, the achievements follow the game's shipped
// tables: a level reached is taken, paid into the box and moved on.
TEST(player_answers, an_achievement_level_reached_is_taken_by_the_shipped_tables) {
    player_answers server("1.2.3");
    ASSERT_TRUE(server.answer(request("login_first_time_req", {{"uid", "a"}, {"pic", ""}, {"deviceid", "d1"}})));
    // The survival score's first level: 100000 points pay 500 gold.
    server.achievements().set_achievements("a", {{0, {0, 100000}}});
    EXPECT_EQ("0|1|0|500|-1|-1|0", server.answer(request("achievement_take_req", {{"uid", "a"}, {"idx", "0"}})));
    EXPECT_EQ(1, server.achievements().achievements("a")[0].level);
    EXPECT_EQ(1u, server.find("a")->mailbox.messages.size());
    EXPECT_EQ("0|0", server.answer(request("achievement_take_req", {{"uid", "a"}, {"idx", "0"}})))
        << "the next level is not reached";
}

TEST(player_answers, the_progress_an_offline_change_lays_on_is_what_the_basic_info_reads_back) {
    player_answers server("1.2.3");
    struct row {
        game_server_request sent;
        std::optional<std::string> answer;
    };
    const row rows[] = {
        // A new player: nothing kept yet, one login counted.
        {request("login_first_time_req", {{"uid", "a"}, {"pic", ""}, {"deviceid", "d1"}}), "0|ok|1|undefined"},
        {request("login_count_get_req", {{"uid", "a"}, {"db_idx", "1"}}), "0|1"},
        {request("get_helps_req", {{"uid", "a"}}), "0"},
        {request("world_get_req", {{"uid", "a"}}), "0"},
        {request("get_stage_brief_info_req", {{"uid", "a"}}), "0"},
        {request("purchase_did_before_req", {{"uid", "a"}}), "0"},
        {request("get_my_info_req", {{"uid", "a"}, {"usage", "undefined"}}), "0|0|0|0|0|undefined"},
        {request("login_req", {{"uid", "a"}}), "0|ok|1|undefined"},
        {request("login_count_get_req", {{"uid", "a"}}), "0|2"},
        // A help seen online, then the change made offline.
        {request("insert_help_state_req", {{"uid", "a"}, {"state", "3"}}), "0|ok"},
        {request("insert_help_state_req", {{"uid", "a"}, {"state", "3"}}), "0|ok"},
        {request("sync_changes_req",
                 {{"uid", "a"},
                  {"unique_str", "c1"},
                  {"changes", R"({"user": {"0": [250, 3, null]}, "ticket": {"0": [4]}, "help": {"1": [1], "3": [1]},
                                  "stage": {"2": [300, 1], "1": [1200, 3]}, "world": {"1": [4, 1], "2": [0, 0]}})"}}),
         "0|ok"},
        // Read back in the groups the handlers take: helps in the order
        // first seen; worlds as level, stars, unlocked; stages as level,
        // depth 0, score, stars.
        {request("get_helps_req", {{"uid", "a"}}), "0|3|1"},
        {request("world_get_req", {{"uid", "a"}}), "0|1|4|1|2|0|0"},
        {request("get_stage_brief_info_req", {{"uid", "a"}}), "0|1|0|1200|3|2|0|300|1"},
        {request("get_my_info_req", {{"uid", "a"}, {"usage", "play_game"}}), "0|250|3|0|0|play_game"},
        {request("ticket_get_req", {{"uid", "a"}}), "0|4"},
        {request("total_play_count_get_req", {{"uid", "a"}}), "0|0"},
        {request("total_survival_score_get_req", {{"uid", "a"}}), "0|0"},
        // A player the server does not know reads an empty record, and her
        // change is laid nowhere.
        {request("sync_changes_req", {{"uid", "nobody"}, {"unique_str", "c1"}, {"changes", R"({"world": {"1": [4, 1]}})"}}),
         "0|fail"},
        {request("world_get_req", {{"uid", "nobody"}}), "0"},
        {request("login_count_get_req", {{"uid", "nobody"}}), "0|0"},
    };
    for (const row& r : rows) EXPECT_EQ(r.answer, server.answer(r.sent)) << r.sent.packet;
    EXPECT_FALSE(server.find("nobody"));
}

// A stage played online: the start spends the player's own heart (none on
// the tutorial stages), the end books the run once whatever the resends,
// and the answers come in the groups the handlers read.
TEST(player_answers, a_run_played_online_spends_a_heart_and_books_gold_stars_best_score_and_the_first_three_star_heart) {
    player_answers server("1.2.3");
    struct row {
        game_server_request sent;
        std::optional<std::string> answer;
    };
    const auto end = [](std::string in_unique, std::string in_stage, std::string in_star, std::string in_score) {
        return request("game_end_req", {{"uid", "a"},
                                        {"world", "1"},
                                        {"stage_lv", std::move(in_stage)},
                                        {"stage_depth", "0"},
                                        {"score", std::move(in_score)},
                                        {"gold", "40"},
                                        {"exp", "7"},
                                        {"star", std::move(in_star)},
                                        {"unique_str", std::move(in_unique)}});
    };
    const row rows[] = {
        {request("login_first_time_req", {{"uid", "a"}, {"pic", ""}, {"deviceid", "d1"}}), "0|ok|1|undefined"},
        {request("update_heart_req", {{"uid", "a"}}), "0|5|5|0|0"},
        {request("game_start_req", {{"uid", "a"}, {"stage_lv", "1"}, {"stage_depth", "0"}}), "0|ok"},
        {request("game_start_req", {{"uid", "a"}, {"stage_lv", "2"}, {"stage_depth", "0"}}), "0|ok"},
        {request("update_heart_req", {{"uid", "a"}}), "0|4|5|0|0"},
        // Two stars with a fraction of a point, then the same upload resent.
        {end("r1", "2", "2", "1500.5"), "0|ok"},
        {end("r1", "2", "2", "1500.5"), "0|ok"},
        {request("get_my_info_req", {{"uid", "a"}, {"usage", "play_game"}}), "0|40|0|0|7|play_game"},
        {request("world_get_req", {{"uid", "a"}}), "0|1|2|0"},
        // Three stars with a lower score: the best stays, the world gains one
        // star and the first three-star clear gives a heart.
        {end("r2", "2", "3", "900"), "0|ok"},
        {request("get_stage_brief_info_req", {{"uid", "a"}}), "0|2|0|1500|3"},
        {request("world_get_req", {{"uid", "a"}}), "0|1|3|0"},
        {request("update_heart_req", {{"uid", "a"}}), "0|5|5|0|0"},
        // A run lost books its gold and experience only; the tutorial stage's
        // three stars give no heart.
        {end("r3", "5", "0", "300"), "0|ok"},
        {end("r4", "1", "3", "800"), "0|ok"},
        {request("get_my_info_req", {{"uid", "a"}, {"usage", "play_game"}}), "0|160|0|0|28|play_game"},
        {request("get_stage_brief_info_req", {{"uid", "a"}}), "0|1|0|800|3|2|0|1500|3"},
        {request("update_heart_req", {{"uid", "a"}}), "0|5|5|0|0"},
        {request("stage_play_count_get_req", {{"uid", "a"}, {"stage_lv", "2"}, {"stage_depth", "0"}}), "0|2|0|0"},
    };
    for (const row& r : rows) EXPECT_EQ(r.answer, server.answer(r.sent)) << r.sent.packet;
}

TEST(player_answers, installed_on_a_server_it_counts_the_game_starts_that_the_hearts_answer) {
    kolu_test::game_server server("kolu", "0123456789abcdef", "fedcba9876543210");
    ASSERT_NE(0, server.port());
    server.keep_hearts();
    player_answers players("1.2.3");
    players.install(server);
    ASSERT_TRUE(players.answer(request("login_first_time_req", {{"uid", "a"}})));
    httplib::Client client("127.0.0.1", server.port());
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    for (const std::string level : {"3", "1"}) {
        const auto sent =
            client.Post("/kolu/handler/game_start_req.php", "uid=a&stage_lv=" + level, "application/x-www-form-urlencoded");
        ASSERT_TRUE(sent);
        EXPECT_EQ(200, sent->status);
    }
    EXPECT_EQ(4, server.hearts().heart) << "the hearts answered both starts, the tutorial stage for free";
    EXPECT_EQ(std::optional<std::string>("0|2"), players.answer(request("total_play_count_get_req", {{"uid", "a"}})));
    EXPECT_EQ(std::optional<std::string>("0|3|0|1"),
              players.answer(request("stage_play_count_get_req", {{"uid", "a"}, {"stage_lv", "3"}, {"stage_depth", "0"}})));

    // A packet neither the server nor the record answers is named on
    // standard error as it is refused.
    testing::internal::CaptureStderr();
    const auto refused = client.Post("/kolu/handler/no_such_packet_req.php", "uid=a", "application/x-www-form-urlencoded");
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(refused);
    EXPECT_EQ(404, refused->status);
    EXPECT_EQ("game_server: no answer for no_such_packet_req\n", said);
}

}  // namespace
