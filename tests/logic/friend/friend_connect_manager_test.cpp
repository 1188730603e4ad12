/*
 * Checks the friend list, the request box and the user search. The first tests hand split answers
 * straight to the handlers and read the friend manager; the later ones log in and go through a
 * test server that keeps two players, so that both sides of a friendship can be checked. The
 * friend list has to be filled before stage or heart answers, because those fill in the friends
 * already known.
 */
#include "logic/friend/friend_connect_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/friend/friend_manager.h"
#include "logic/message/message_fixture.h"
#include "support/game_server/player_answers.h"

namespace {

using logic::friend_::friend_connect_manager;
using logic::friend_::friend_data;
using logic::friend_::friend_manager;

friend_connect_manager& link() { return friend_connect_manager::getInstance(); }
friend_manager& friends() { return friend_manager::getInstance(); }

class friend_answers_test : public kolu_test::message_fixture {};

// Stage levels 1 to 25 stand at depth 0 (the fixture's numbering).
TEST_F(friend_answers_test, friends_stand_on_the_stage_after_their_last_clear) {
    // After the status the list runs in threes: a set, a uid and a name. The x at the end stands
    // where a set belongs, and this refuses even the good entries before it.
    link().on_friend_get_ans({"0", "a", "Ann", "2", "b", "Bo", "0", "a", "Ann again", "1", "c", "Cy", "x"});
    ASSERT_EQ(0u, friends().friends_count()) << "a set that is no number refuses the list";
    // The same list without the x ends in an incomplete entry, which is dropped by itself. The uid
    // a comes twice and makes one friend, with the later name.
    link().on_friend_get_ans({"0", "a", "Ann", "2", "b", "Bo", "0", "a", "Ann again", "1", "c"});
    ASSERT_EQ(2u, friends().friends_count());
    EXPECT_EQ("Ann again", friends().get_friend("a")->name());
    // Before any stage answer a friend stands on stage 1.
    EXPECT_EQ(1u, friends().get_friend("a")->stage_level());

    EXPECT_FALSE(link().did_get_friends_stage_ans());
    // Five fields a friend, beginning with the uid and the last stage cleared, and ending with the
    // score and the set. For a, 0 cleared stages mean stage 1; for b, 25 is the last, so there is
    // no 26 to move to.
    link().on_get_friends_stage_ans({"0", "a", "0", "3", "0", "4", "b", "25", "0", "999.5", "1", "z", "4", "0", "0", "0"});
    EXPECT_TRUE(link().did_get_friends_stage_ans());
    EXPECT_EQ(1u, friends().get_friend("a")->stage_level());
    // The 3 in the answer for a does not become the depth; stage 1 stands at depth 0.
    EXPECT_EQ(0u, friends().get_friend("a")->stage_depth());
    EXPECT_EQ(4u, friends().get_friend("a")->full_set_index());
    // The last stage of the game: the friend stays on it.
    EXPECT_EQ(25u, friends().get_friend("b")->stage_level());
    EXPECT_EQ(999.5, friends().get_friend("b")->last_stage_score());

    // 86400 is the highest wait that is kept. One more is out of range and reads as -1.
    link().on_get_friends_heart_ans({"0", "a", "86401", "b", "86400"});
    EXPECT_EQ(-1, friends().get_friend("a")->heart_cooltime());
    EXPECT_EQ(86400, friends().get_friend("b")->heart_cooltime());
}

TEST_F(friend_answers_test, requests_are_listed_once_each_and_counted_on_the_badge) {
    // Here the threes begin with the uid: r1, r2 and r1 again, then r3 without its name. The
    // repeat and the incomplete tail are both left out, so two requests remain.
    link().on_friend_request_get_ans({"0", "r1", "One", "0", "r2", "Two", "3", "r1", "One", "0", "r3"});
    ASSERT_EQ(2u, friends().request_vec().size());
    EXPECT_EQ("r2", friends().request_vec()[1].uid());
    EXPECT_EQ(2u, counts_.back());
    // An answer without a readable status leaves the box as it was and does not empty it.
    link().on_friend_request_get_ans({""});
    EXPECT_EQ(2u, friends().request_vec().size());
}

// Two players on one stand-in server: one asks, the other accepts, and both
// lists then hold the other.
class friend_online_test : public kolu_test::message_fixture {
protected:
    void SetUp() override {
        message_fixture::SetUp();
        // Has to follow the base SetUp, which provides the server the answers are installed on.
        players_.install(*server_);
        for (const char* uid : {"u1", "u2"}) {
            kolu_test::player_answers::player who;
            who.uid = uid;
            who.nickname = std::string("nick_") + uid;
            players_.add_player(who);
        }
    }
    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(friend_online_test, a_request_from_another_player_is_accepted_and_both_become_friends) {
    // Built by hand and given directly to the server's side, as if player u2 had sent it: uid
    // names the player asked, sender_uid the one asking. It is done before the login, so the
    // request is already waiting for u1.
    kolu_test::game_server_request ask;
    ask.packet = "friend_request_add_req";
    ask.fields = {{"uid", "u1"}, {"sender_uid", "u2"}};
    ASSERT_EQ("0|1", players_.answer(ask).value_or(""));
    // The same request a second time gets another code, 2 in place of 1, which tells a repeat from
    // a new request.
    ASSERT_EQ("0|2", players_.answer(ask).value_or(""));

    log_in("u1");
    ASSERT_TRUE(link().send_friend_request_get_req());
    ASSERT_TRUE(pump([] { return 1u == friends().request_vec().size(); }));
    // A waiting friend request counts towards the total of the message box.
    EXPECT_EQ(1u, logic::message::message_manager::getInstance().total_size());

    ASSERT_TRUE(link().send_friend_request_accept_req("u2", "nick_u2"));
    // The accept leads on to the friend's stage as well. Waiting for both keeps the checks below
    // from running between the two answers.
    ASSERT_TRUE(pump([] { return 1u == friends().friends_count() && link().did_get_friends_stage_ans(); }));
    EXPECT_TRUE(friends().request_vec().empty());
    EXPECT_EQ("nick_u2", friends().get_friend("u2")->name());
    // Read from the server's own record of u2, since the game at hand shows just u1's side.
    EXPECT_EQ(std::vector<std::string>{"u1"}, players_.find("u2")->friends);
    EXPECT_EQ(1u, popups_.size()) << "the accept notice";
}

// At the friend limit an accept is refused on the device, and the request
// stays in the box for later.
TEST_F(friend_online_test, an_accept_refused_at_the_friend_limit_keeps_the_request) {
    log_in("u1");
    // Fifty friends fill the list to its limit without any request to the server.
    for (int i = 0; i < 50; ++i) friends().push_installed_user_data(friend_data("f" + std::to_string(i), "", "", "n", "", "", "", false, true));
    const friend_manager::request waiting("u2", "nick_u2", 0);
    friends().push_request_data(&waiting);
    // Accepting and asking are both stopped at the limit, and each shows a popup, which makes two.
    // The request must not be taken out of the box before the accept is known to be possible.
    EXPECT_FALSE(link().send_friend_request_accept_req("u2", "nick_u2"));
    EXPECT_FALSE(link().send_friend_request_add_req("u2"));
    EXPECT_EQ(2u, popups_.size());
    EXPECT_EQ(1u, friends().request_vec().size());
}

TEST_F(friend_online_test, the_search_hands_on_the_answer_and_ids_go_fifty_at_most) {
    log_in("u1");
    std::vector<std::string> found;
    // The handler copies the answer out of the event. Listeners get it whole, with the status
    // still in front, and have to pick the fields themselves.
    auto sub = link().on<friend_connect_manager::find_user_event>(
        [&found](const friend_connect_manager::find_user_event& in_event) { found = in_event.answer; });
    ASSERT_TRUE(link().send_find_req("u2"));
    ASSERT_TRUE(pump([&found] { return !found.empty(); }));
    EXPECT_EQ((std::vector<std::string>{"0", "ok", "u2", "0", "0", "nick_u2", "0"}), found);

    std::vector<std::string> many;
    // Ten more than one request carries, to show where the list is cut.
    for (int i = 0; i < 60; ++i) many.push_back("p" + std::to_string(i));
    // An empty list is refused before anything is sent.
    EXPECT_FALSE(link().send_get_friends_stage_req({}));
    ASSERT_TRUE(link().send_get_friends_stage_req(many));
    ASSERT_TRUE(pump([] { return link().did_get_friends_stage_ans(); }));
    std::string ids;
    // Keeps the ids of the last matching request, so an earlier one of the same kind does not
    // matter.
    for (const auto& request : server_->received())
        if (request.packet == "get_friends_stage_req") ids = request.field("ids").value_or("");
    EXPECT_EQ(0u, ids.rfind("p0|p1|", 0));
    // 49 separators join 50 ids. With p0 and p1 in front, the cut falls on the end of the list:
    // p50 to p59 are not asked for.
    EXPECT_EQ(49, std::count(ids.begin(), ids.end(), '|'));
}

}  // namespace
