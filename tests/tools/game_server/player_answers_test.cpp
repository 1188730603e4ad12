// The player record behind kolu_game_server, answer by answer.
#include "support/game_server/player_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kolu_test::game_server_request;
using kolu_test::player_answers;

game_server_request request(std::string in_packet, std::vector<std::pair<std::string, std::string>> in_fields) {
    game_server_request made;
    made.packet = std::move(in_packet);
    made.fields = std::move(in_fields);
    return made;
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
        {request("account_adjust_req", {{"uid", "b"}, {"pw", "secret"}, {"nickname", "mina"}}), "0|0|0|0|0"},
        {request("account_adjust_req", {{"uid", "b"}, {"pw", "secret"}, {"nickname", "bora"}}), "0|1|||bora"},
        {request("account_login_req", {{"uid", "b"}, {"pw", "wrong"}}), "0|fail"},
        {request("account_login_req", {{"uid", "b"}, {"pw", "secret"}}), "0|ok"},
        {request("account_login_req", {{"uid", "a"}, {"pw", ""}}), "0|fail"},
        {request("set_option_push_req", {{"uid", "a"}, {"is_enable", "0"}}), "0|ok"},
        {request("get_option_info_req", {{"uid", "a"}}), "0|1|1|1|0"},
        {request("maintenance_get_req", {}), "0|-1|-1"},
        {request("current_version_get_req", {{"is_android", "1"}}), "0|1.2.3"},
        {request("game_end_req", {{"uid", "a"}}), std::nullopt},
    };
    for (const row& r : rows) EXPECT_EQ(r.answer, server.answer(r.sent)) << r.sent.packet;
    ASSERT_TRUE(server.find("a"));
    EXPECT_EQ("d1", server.find("a")->device_id);
    EXPECT_FALSE(server.find("nobody"));
}

}  // namespace
