// The survival requests and what their answers do, online against the
// stand-in server and offline; an answer that is short or malformed
// changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "logic/friend/friend_manager.h"
#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/survival_enum.h"
#include "logic/survival/survival_fixture.h"
#include "ui/popup/popup_queue_drain.h"

namespace {

namespace survival_enum = logic::survival::survival_enum;
using answer = std::vector<std::string>;

class survival_packets_test : public kolu_test::survival_fixture {
protected:
    static void add_friends(int in_count) {
        for (int i = 0; i < in_count; ++i)
            logic::friend_::friend_manager::getInstance().push_installed_user_data(
                {"f" + std::to_string(i), "", "", "friend" + std::to_string(i), "", "", "", false, true});
    }
    // Two more players in u1's group and the world.
    void seed_season() {
        // The scores 300, 700 and 900 in one league and group put u3 first, u2 second and u1 last,
        // so the player's rank is 3 of 3.
        players_.survival().set_record("u1", {.name = "runner", .score = 300, .best_score = 900, .league = 5, .group = 1});
        players_.survival().set_record("u2", {.name = "two", .score = 700, .league = 5, .group = 1});
        players_.survival().set_record("u3", {.name = "three", .full_set = 2, .score = 900, .league = 5, .group = 1});
    }
};

TEST_F(survival_packets_test, the_info_chain_fills_the_standing_the_world_and_the_group_and_runs_once) {
    log_in("u1");
    seed_season();
    ASSERT_TRUE(link().send_get_info_req());
    // The state changes when the request is sent, not when it is answered, and that is what turns
    // the second call away.
    EXPECT_EQ(survival_enum::STATE_GET_INFO_SEND, link().state_get_info_packet());
    EXPECT_FALSE(link().send_get_info_req()) << "one at a time";
    ASSERT_TRUE(pump([this] { return 1 == received_info_; }));
    EXPECT_EQ(survival_enum::STATE_GET_INFO_RECEIVED, link().state_get_info_packet());
    EXPECT_EQ(300u, my_info().score());
    EXPECT_EQ(900u, my_info().best_score());
    EXPECT_EQ(5u, my_info().league());
    EXPECT_EQ(3u, my_info().total_rank());
    EXPECT_EQ(3u, my_info().total_user());
    // The world list has its own event and can come after the standing is complete, so it is
    // waited for separately.
    ASSERT_TRUE(pump([this] { return 1 == world_lists_; }));
    ASSERT_EQ(3u, rankings().get_all_data().size());
    EXPECT_EQ("u3", rankings().get_all_data()[0].uid());
    EXPECT_EQ(2u, rankings().get_all_data()[0].full_set_index());
    EXPECT_EQ(3u, rankings().my_rank_normal());
    EXPECT_EQ(3u, rankings().my_rank_world());
    const auto& group = server_->received("survival_get_group_users_req");
    ASSERT_EQ(1u, group.size());
    // The league is taken from the info answer, which is why the group request can only follow
    // that answer.
    EXPECT_EQ("5", group[0].field("league").value_or(""));
    EXPECT_FALSE(group[0].field("uid")) << "the group request names no player";
    EXPECT_FALSE(link().send_get_info_req()) << "held until the next season or logout";

    // A group list arriving later only refreshes.
    link().on_get_group_users_ans({"0", "u2", "100", "0", "two", "", "1"});
    // Once the data is held, a group list raises the refresh event and not the received event. Its
    // single row replaces the three rows from before; lists are not merged.
    EXPECT_EQ(1, received_info_);
    EXPECT_EQ(1, refreshed_);
    EXPECT_EQ(1u, rankings().get_all_data().size());
}

TEST_F(survival_packets_test, the_info_is_asked_again_on_demand_and_a_refused_answer_frees_its_waiters) {
    log_in("u1");
    seed_season();
    int failures = 0;
    auto fail_sub = link().on<connect_manager::fail_get_info_event>([&](const auto&) { ++failures; });
    // The repeatable request differs from the plain one in one point: data that is already held
    // does not stop it. A request still on its way does.
    ASSERT_TRUE(link().send_get_info_again_req());
    EXPECT_FALSE(link().send_get_info_again_req()) << "nothing new while a request is out";
    ASSERT_TRUE(pump([this] { return 1 == received_info_; }));
    ASSERT_TRUE(link().send_get_info_again_req()) << "held data is asked anew";
    ASSERT_TRUE(pump([this] { return 2 == received_info_; }));
    EXPECT_EQ(2u, server_->received("survival_get_info_req").size());

    // A refused standing or group list while asking: state 0 and the event.
    link().send_get_info_again_req();
    // The handler is called directly, ahead of the server's own answer. The text "many" is no
    // number and the answer is short, so the chain ends in failure and a new request is possible.
    link().on_get_info_ans({"0", "ok", "many"});
    EXPECT_EQ(1, failures);
    EXPECT_EQ(survival_enum::STATE_GET_INFO_NOT_SEND, link().state_get_info_packet());
    link().send_get_info_req();
    // This standing is valid and names league 5, so the chain moves on to the group list. The
    // unreadable score "lots" then fails the second step, which has to free the waiters just like
    // a failure in the first.
    link().on_get_info_ans({"0", "ok", "1", "1", "5", "1", "1", "1"});
    link().on_get_group_users_ans({"0", "u2", "lots", "0", "two", "", "1"});
    EXPECT_EQ(2, failures);
    EXPECT_EQ(survival_enum::STATE_GET_INFO_NOT_SEND, link().state_get_info_packet());
    // A refused refresh of held data changes nothing.
    ASSERT_TRUE(pump([this] { return survival_enum::STATE_GET_INFO_RECEIVED == link().state_get_info_packet(); }));
    // The same bad list that failed the chain a moment ago is now ignored, because the data is
    // already held: no event and no change of state.
    link().on_get_group_users_ans({"0", "u2", "lots", "0", "two", "", "1"});
    EXPECT_EQ(2, failures);
    EXPECT_EQ(survival_enum::STATE_GET_INFO_RECEIVED, link().state_get_info_packet());
}

TEST_F(survival_packets_test, an_end_time_question_is_out_until_its_answer_or_failure) {
    log_in("u1");
    EXPECT_FALSE(link().is_asking_end_time());
    ASSERT_TRUE(link().send_get_end_time_req());
    EXPECT_TRUE(link().is_asking_end_time());
    // The remaining time keeps its initial marker until the first answer, so the change of value
    // shows that the answer was handled.
    ASSERT_TRUE(pump([] { return survival_enum::NOT_INIT_REMAIN_TIME != manager().remain_time(); }));
    EXPECT_FALSE(link().is_asking_end_time());
    ASSERT_TRUE(link().send_get_end_time_req());
    // An empty first field is a missing answer. It has to end the question as well, or whoever
    // waits for it would wait on.
    link().on_get_end_time_ans({""});
    EXPECT_FALSE(link().is_asking_end_time()) << "a failed answer ends the question too";
}

TEST_F(survival_packets_test, without_a_league_the_info_answer_ends_the_chain_and_records_at_least_one_user) {
    log_in("u1");
    link().send_get_info_req();
    // League 0 means that the player has not been placed, so there is no group to ask for and the
    // received event comes straight away. The user total of 0 is stored as 1.
    link().on_get_info_ans({"0", "ok", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(1, received_info_);
    EXPECT_EQ(1u, my_info().total_user());
    EXPECT_EQ(survival_enum::STATE_GET_INFO_RECEIVED, link().state_get_info_packet());
}

TEST_F(survival_packets_test, offline_the_info_counts_as_received_and_a_lower_score_only_refreshes) {
    // Offline nothing is sent and the call returns false, yet the state moves to received, so
    // nobody waits for an answer. The event is not raised.
    EXPECT_FALSE(link().send_get_info_req());
    EXPECT_EQ(survival_enum::STATE_GET_INFO_RECEIVED, link().state_get_info_packet());
    EXPECT_EQ(0, received_info_);

    ASSERT_TRUE(link().send_set_score_req(500));
    EXPECT_EQ(500u, my_info().score());
    EXPECT_EQ(500u, my_info().best_score());
    // The score 200 is below 500 and changes neither value, but it refreshes the screens all the
    // same, which makes 2 refreshes.
    ASSERT_TRUE(link().send_set_score_req(200));
    EXPECT_EQ(500u, my_info().score());
    EXPECT_EQ(2, refreshed_);

    add_friends(2);
    // Offline the friends list is built from the friends at hand plus the player, 2 + 1 = 3 rows.
    // Rank 0 stands for no rank.
    ASSERT_TRUE(link().send_get_friends_score_req(logic::friend_::friend_manager::getInstance().get_installed_friends()));
    EXPECT_EQ(1, friend_lists_);
    EXPECT_EQ(3u, rankings().get_friends_data().size()) << "two friends and the player, unranked";
    EXPECT_EQ(0u, rankings().my_rank_friends());

    ASSERT_TRUE(link().send_set_level_req(1));
    EXPECT_EQ(0, times_shown(survival_manager::POPUP_SURVIVAL_NEW_LEVEL));
    EXPECT_TRUE(server_->received().empty());
}

TEST_F(survival_packets_test, a_first_run_places_the_player_and_queues_the_placement) {
    log_in("u1");
    players_.survival().set_record("u2", {.score = 50, .league = 5, .group = 1});
    // The first run's score is sent with the request for a league. The server places the player
    // beside u2 in league 5, where 800 against 50 gives rank 1.
    ASSERT_TRUE(link().send_set_league_req(800));
    ASSERT_TRUE(pump([this] { return 1 == world_lists_ && 5u == my_info().league(); }));
    EXPECT_EQ(1u, my_info().group());
    EXPECT_EQ(1u, my_info().total_rank());
    EXPECT_EQ(800u, my_info().score());
    // The group list comes after the league answer, so its two rows are waited for on their own.
    ASSERT_TRUE(pump([] { return 2u == rankings().get_all_data().size(); }));
    EXPECT_EQ(1u, rankings().my_rank_normal());
    EXPECT_EQ(0, times_shown(connect_manager::POPUP_SURVIVAL_SET_LEAGUE)) << "queued behind the result";
    // The placement popup sits in the queue until it is drained, and a successful pop proves that
    // it is there.
    EXPECT_TRUE(ui::popup::popup_queue_drain::pop());

    // After that, scores go to the season score.
    ASSERT_TRUE(link().send_set_score_req(1200));
    ASSERT_TRUE(pump([] { return 1200u == my_info().score(); }));
    EXPECT_EQ(1200, players_.survival().of("u1").score);
    // The new score has to reach the player's row in the ranking as well as the standing, or the
    // list would show the old one.
    EXPECT_EQ(1200, rankings().get_data("u1")->score());

    players_.survival().set_season_ended(true);
    // The server refuses a score once the season has ended. The player sees the notice, and 1200
    // stays although 1500 is higher.
    link().send_set_score_req(1500);
    ASSERT_TRUE(pump([this] { return 1u == popups_.size(); }));
    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_ALREADY_END), popups_[0].text);
    EXPECT_EQ(1200u, my_info().score());
}

TEST_F(survival_packets_test, an_online_score_below_the_season_score_updates_the_total_rank_only) {
    // The score 900 is set locally before the answer is handed in. The answer brings rank 17 and
    // score 400; the rank is taken over and the lower score is not.
    my_info().set_score(900);
    link().on_set_score_ans({"0", "ok", "17", "400"});
    EXPECT_EQ(17u, my_info().total_rank());
    EXPECT_EQ(900u, my_info().score());
    EXPECT_EQ(1, refreshed_);
    // The score 5000 would beat 900, so it is the result word that makes the handler drop the
    // whole answer.
    link().on_set_score_ans({"0", "busy", "3", "5000"});
    EXPECT_EQ(17u, my_info().total_rank()) << "an unknown result is dropped";
    link().on_set_league_ans({"0", "busy"});
    // One popup in total also shows that the unknown result for the score raised none.
    EXPECT_EQ(1u, popups_.size()) << "the league request shows the error popup";
}

TEST_F(survival_packets_test, the_season_change_shows_last_seasons_reward_then_the_placement_and_renews_the_data) {
    log_in("u1");
    players_.survival().set_record("u1", {.score = 40, .league = 4, .group = 2, .prev_score = 4000, .prev_league = 5,
                                          .prev_group_rank = 3, .reward1_type = 1, .reward1_count = 30});
    // The values of the last season come from the server's prev fields and reach the popup
    // unchanged, while the current league 4 and score 40 play no part in it.
    ASSERT_TRUE(link().send_get_prev_info_req());
    ASSERT_TRUE(pump([this] { return 1 == times_shown(connect_manager::POPUP_SURVIVAL_REWARD); }));
    const rt::payload& reward = *last_shown(connect_manager::POPUP_SURVIVAL_REWARD);
    EXPECT_EQ(4000, reward["prev_score"].as_int());
    EXPECT_EQ(5, reward["prev_league"].as_int());
    EXPECT_EQ(3, reward["prev_group_rank"].as_int());
    EXPECT_EQ(30, reward["reward1_count"].as_int());
    EXPECT_EQ(0, reward["reward2_type"].as_int()) << "a five-element answer has no second reward";
    EXPECT_EQ(0, reward["reward2_count"].as_int());
    ASSERT_TRUE(pump([this] { return 1u == server_->received("get_message_req").size(); })) << "the box reloads";

    // The season data must be held before the change, because only held data is fetched anew.
    link().send_get_info_req();
    ASSERT_TRUE(pump([this] { return 1 == received_info_; }));
    // This value is higher than anything the server knows. If the season change did not reset the
    // standing, the 40 fetched afterwards would not replace it as the best score.
    my_info().set_best_score(99999);
    ASSERT_TRUE(link().send_get_prev_league_req());
    ASSERT_TRUE(pump([this] { return 1 == times_shown(connect_manager::POPUP_SURVIVAL_SET_LEAGUE); }));
    EXPECT_EQ(4, (*last_shown(connect_manager::POPUP_SURVIVAL_SET_LEAGUE))["current_league"].as_int());
    ASSERT_TRUE(pump([this] { return 2 == received_info_; })) << "the season data is fetched again";
    // One info request was made above and the second comes from the season change, which also asks
    // once for the friends' scores.
    EXPECT_EQ(2u, server_->received("survival_get_info_req").size());
    EXPECT_EQ(1u, server_->received("survival_get_friends_score_req").size());
    EXPECT_EQ(40u, my_info().best_score()) << "the standing was reset, the best score with it, and filled again";
}

TEST_F(survival_packets_test, last_seasons_info_without_a_score_and_leagues_with_a_zero_change_nothing) {
    // Three answers are handed in: a last season with score 0, a pair of leagues in which one is
    // 0, and a reward of count 0. The first two show no popup and the third does, which gives the
    // single reward popup below.
    link().on_get_prev_info_ans({"0", "0", "3", "1"});
    link().on_get_prev_league_ans({"0", "3", "0"});
    link().on_receive_reward_msg_ans({"0", "ok", "1", "0"});
    EXPECT_EQ(1, times_shown(connect_manager::POPUP_SURVIVAL_REWARD)) << "the reward popup shows without a count";
    EXPECT_EQ(0, times_shown(connect_manager::POPUP_SURVIVAL_SET_LEAGUE));
    EXPECT_EQ(0, link().prev_score());
    // With both leagues above 0 the placement popup appears.
    link().on_get_prev_league_ans({"0", "3", "5"});
    EXPECT_EQ(1, times_shown(connect_manager::POPUP_SURVIVAL_SET_LEAGUE));
    EXPECT_TRUE(server_->received().empty()) << "no season data held: nothing renewed, nothing asked";
}

TEST_F(survival_packets_test, friend_scores_name_up_to_51_friends_and_the_player) {
    log_in("u1");
    players_.survival().set_record("f3", {.score = 70});
    players_.survival().set_record("u1", {.score = 90});
    // An empty list of friends still makes a request, with the player as the only id.
    ASSERT_TRUE(link().send_get_friends_score_req({}));
    ASSERT_TRUE(pump([this] { return 1 == friend_lists_; }));
    EXPECT_EQ("u1", server_->received("survival_get_friends_score_req")[0].field("ids").value_or(""));

    add_friends(60);
    ASSERT_TRUE(link().send_get_friends_score_req(logic::friend_::friend_manager::getInstance().get_installed_friends()));
    ASSERT_TRUE(pump([this] { return 2 == friend_lists_; }));
    const std::string ids = server_->received("survival_get_friends_score_req")[1].field("ids").value_or("");
    // The ids are joined by a bar, so their number is the number of bars plus one: 51 friends and
    // the player make 52.
    EXPECT_EQ(52, std::count(ids.begin(), ids.end(), '|') + 1);
    // Counting from f0, the 51st friend is f50, and the player's own id closes the list.
    EXPECT_EQ("f50|u1", ids.substr(ids.size() - 6));
    // The limit applies to the request and not to the list: all 60 friends and the player have
    // rows, including f51 to f59, who were not asked about.
    EXPECT_EQ(61u, rankings().get_friends_data().size());
    EXPECT_EQ(1u, rankings().my_rank_friends());
    // The player leads with 90, and f3 follows with 70. The server's record of f3 holds no name,
    // so the name shown is the one known locally.
    EXPECT_EQ("f3", rankings().get_friend_data_using_rank(2)->uid());
    EXPECT_EQ("friend3", rankings().get_friend_data_using_rank(2)->name()) << "a listed friend keeps its name";
}

TEST_F(survival_packets_test, the_level_choice_and_the_end_time) {
    log_in("u1");
    players_.survival().set_record("u1", {.current_level = 1, .enable_level = 3});
    // The local levels are set to match the server's record, so that level 2 is an allowed choice
    // on both sides.
    manager().load_level_info(1, 3);
    ASSERT_TRUE(link().send_set_level_req(2));
    ASSERT_TRUE(pump([] { return 2u == manager().current_level(); }));
    // The same popup serves for opened and for chosen levels, and is_open tells the two apart.
    EXPECT_FALSE((*last_shown(survival_manager::POPUP_SURVIVAL_NEW_LEVEL))["is_open"].as_bool());
    int refreshes = 0;
    auto sub = manager().on<survival_manager::refresh_event>([&](const auto&) { ++refreshes; });
    link().on_set_level_ans({"0", "fail"});
    EXPECT_EQ(1, refreshes) << "a refused choice redraws the chosen level";
    EXPECT_EQ(2u, manager().current_level());

    std::vector<connect_manager::refresh_remain_time_event> times;
    auto time_sub = link().on<connect_manager::refresh_remain_time_event>([&](const auto& in_event) { times.push_back(in_event); });
    link().on_get_end_time_ans({"0", "120"});
    link().on_get_end_time_ans({"0", "-3"});
    link().on_get_end_time_ans({"0", "soon"});
    // Three answers give two events, since "soon" is not a number. Each event carries the time
    // held before it: first the initial marker, then 120. The negative -3 is a valid time and is
    // stored as it is.
    ASSERT_EQ(2u, times.size());
    EXPECT_EQ(survival_enum::NOT_INIT_REMAIN_TIME, times[0].prev_time);
    EXPECT_EQ(120, times[1].prev_time);
    EXPECT_EQ(-3, manager().remain_time());

}

TEST_F(survival_packets_test, short_or_malformed_answers_change_nothing) {
    my_info().set_score(100);
    manager().load_level_info(2, 3);
    link().send_get_info_req();  // offline: state 2
    // Each case pairs a handler with an answer it has to refuse. The answers are too short, have
    // text where a number belongs, such as "x" or "1e9x", hold a negative count, or carry an
    // unknown result word. They run one after another on the same state, so the checks after the
    // loop cover all of them together.
    const std::vector<std::pair<std::function<void(const answer&)>, answer>> cases = {
        {[](const answer& a) { link().on_get_info_ans(a); }, {"0", "ok", "5", "9"}},
        {[](const answer& a) { link().on_get_info_ans(a); }, {"0", "ok", "x", "9", "1", "1", "1", "1"}},
        {[](const answer& a) { link().on_get_info_ans(a); }, {"0", "ok", "-5", "9", "1", "1", "1", "1"}},
        {[](const answer& a) { link().on_set_score_ans(a); }, {"0", "ok", "3"}},
        {[](const answer& a) { link().on_set_score_ans(a); }, {"0", "ok", "3", "1e9x"}},
        {[](const answer& a) { link().on_get_level_ans(a); }, {"0", "4"}},
        {[](const answer& a) { link().on_get_level_ans(a); }, {"0", "one", "4"}},
        {[](const answer& a) { link().on_set_level_ans(a); }, {"0", "ok"}},
        {[](const answer& a) { link().on_open_level_ans(a); }, {"0", "ok", "lvl"}},
        {[](const answer& a) { link().on_open_level_ans(a); }, {"0", "no", "5"}},
        {[](const answer& a) { link().on_get_prev_info_ans(a); }, {"0", "500", "x", "1"}},
        {[](const answer& a) { link().on_receive_reward_msg_ans(a); }, {"0", "ok", "1"}},
        {[](const answer& a) { link().on_get_prev_league_ans(a); }, {"0", "2"}},
        {[](const answer& a) { link().on_get_group_users_ans(a); }, {"0", "u2", "x", "0", "two", "", "1"}},
        {[](const answer& a) { link().on_get_world_users_ans(a); }, {"0", "u2", "10", "set", "two", "", "1"}},
        {[](const answer& a) { link().on_get_friends_score_ans(a); }, {"0", "u2", "ten"}},
    };
    for (const auto& [handler, text] : cases) handler(text);
    EXPECT_EQ(100u, my_info().score());
    EXPECT_EQ(0u, my_info().total_rank());
    EXPECT_EQ(0u, my_info().league());
    EXPECT_EQ(2u, manager().current_level());
    EXPECT_EQ(3u, manager().enable_level());
    EXPECT_EQ(0, link().prev_score());
    EXPECT_TRUE(shown_.empty());
    // The counters only go up, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(0, received_info_ + world_lists_ + friend_lists_);
    EXPECT_TRUE(rankings().get_all_data().empty() && rankings().get_worlds_data().empty() &&
                rankings().get_friends_data().empty());

    // A level the tables lack is no record of the player's.
    link().on_get_level_ans({"0", "3", "5"});
    // The first pair chooses level 12 with 4 opened, the second has 0 opened, and the third claims
    // the largest signed 32-bit number as opened. Each pair is refused as a whole, even where the
    // chosen level 2 would be valid by itself.
    for (const std::vector<std::string>& hostile : {std::vector<std::string>{"0", "12", "4"},
                                                    std::vector<std::string>{"0", "2", "0"},
                                                    std::vector<std::string>{"0", "2", "2147483647"}}) {
        link().on_get_level_ans(hostile);
        EXPECT_EQ(5u, manager().enable_level()) << hostile[1] << " " << hostile[2];
        EXPECT_EQ(3u, manager().current_level());
    }
}

}  // namespace
