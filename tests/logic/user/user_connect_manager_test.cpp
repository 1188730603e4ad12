/*
 * Drives the account requests and checks how their answers change the user, the settings store,
 * the dress room and the shop. An answer is bar-separated text with the fields after element 0.
 * Some tests queue enciphered answers on the fake server, send the request and pump the loop until
 * the effect shows; others hand the split elements straight to the handler. Answers are consumed
 * in the order they were queued, one per request, so the number of requests has to match the
 * queue.
 */
#include "logic/user/user_connect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "logic/game/save_data.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/user/worn_full_set.h"
#include "logic/session_fixture.h"

namespace {

using kolu_test::game_server_answer;
using logic::user::user_connect_manager;
using logic::user::user_data;

class user_connect_manager_test : public kolu_test::session_fixture {
protected:
    // The base fixture is set up first, then both stores are loaded, because setters do not reach
    // the disk before the first load and the play totals go into the settings store.
    void SetUp() override {
        session_fixture::SetUp();
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
    }
    user_connect_manager& requests() { return user_connect_manager::getInstance(); }
    user_data& user() { return user_data::getInstance(); }
};

TEST_F(user_connect_manager_test, my_info_takes_money_from_a_full_answer_only) {
    int refreshed = 0;
    auto sub = user().listen(user_data::EVENT_REFRESH_ALL, [&](const rt::payload& in_obj) {
        // The event carries no data; listeners read the new values from user_data itself.
        EXPECT_TRUE(in_obj.is_null());
        ++refreshed;
    });
    // An empty reason is refused before anything is sent. The count of one request at the end of
    // the test confirms it.
    EXPECT_FALSE(requests().send_my_info_req(""));
    // Five elements are one short of a full answer. The next call has all six, but "lots" is no
    // number, and its valid gold of 10 is not taken either.
    requests().onGetMyInfoAns({"0", "10", "20", "1", "5"});
    requests().onGetMyInfoAns({"0", "10", "lots", "1", "5", "buy_gold"});
    EXPECT_EQ(user().gold(), 0);
    EXPECT_EQ(refreshed, 0);

    // The elements after 0 are gold, rubies, the worn set, its experience and the reason that was
    // sent with the request.
    server_->queue_answer("get_my_info_req", game_server_answer::enciphered("0|150|7.5|2|30|buy_gold"));
    EXPECT_TRUE(requests().send_my_info_req("buy_gold"));
    ASSERT_TRUE(pump([&] { return refreshed == 1; }));
    EXPECT_EQ(user().gold(), 150);
    EXPECT_EQ(user().ruby(), 7.5);
    EXPECT_EQ(server_->received("get_my_info_req").size(), 1u);
}

// Hostile amounts are refused whole: the device keeps its money, and no
// refresh tells the screens of a change. The ceiling itself is taken.
TEST_F(user_connect_manager_test, a_my_info_answer_with_money_or_experience_out_of_range_is_refused_whole) {
    user().set_gold(2645);
    user().set_ruby(12);
    int refreshed = 0;
    auto sub = user().listen(user_data::EVENT_REFRESH_ALL, [&](const rt::payload&) { ++refreshed; });
    // Cuts at each bar and keeps empty pieces, as in "0|100" giving "0" and "100". The text is
    // taken by value because the loop erases it from the front; what remains after the last bar is
    // pushed below the loop.
    const auto split = [](std::string in_text) {
        std::vector<std::string> out;
        for (std::size_t bar; (bar = in_text.find('|')) != std::string::npos; in_text.erase(0, bar + 1))
            out.push_back(in_text.substr(0, bar));
        out.push_back(in_text);
        return out;
    };
    // Each text has one bad field among good ones: gold or rubies negative, too large or not
    // finite, a set of -2, or an experience of -1 or 3000000000. 2147483648 is just one above the
    // ceiling.
    for (const char* text : {"0|-999999999|5|0|0|x", "0|100|1000000000000|0|0|x", "0|1e12|5|0|0|x",
                             "0|2147483648|5|0|0|x", "0|-0.5|5|0|0|x", "0|nan|5|0|0|x", "0|100|inf|0|0|x",
                             "0|100|5|0|-1|x", "0|100|5|-2|0|x", "0|100|5|0|3000000000|x"}) {
        requests().onGetMyInfoAns(split(text));
        EXPECT_EQ(user().gold(), 2645) << text;
        EXPECT_EQ(user().ruby(), 12) << text;
    }
    EXPECT_EQ(refreshed, 0);
    // 2147483647 is the largest amount taken, and a ruby amount of 0 is a real value that replaces
    // the 12.
    requests().onGetMyInfoAns(split("0|2147483647|0|0|0|x"));
    EXPECT_EQ(user().gold(), 2147483647.0);
    EXPECT_EQ(user().ruby(), 0);
    EXPECT_EQ(refreshed, 1);
}

// The dress room answers through one provider: an offline change names the
// set it reports worn, and the my-info answer gives the set its experience,
// then wears it, between the money and the refresh.
TEST_F(user_connect_manager_test, the_worn_set_goes_into_an_offline_change_and_comes_back_with_its_experience) {
    // Column 2 of the first row is the worn set. It reads 0 as long as no dress room is
    // registered.
    EXPECT_EQ(0, user_connect_manager::money_and_worn_set().at(0)[2]) << "the default set before the dress room";

    // The dress room callbacks and both listeners write to this one list, so it records their
    // order and not only that they ran.
    std::vector<std::string> calls;
    std::uint32_t worn = 3;
    // The three callbacks report the worn set, give a set its experience and put a set on.
    logic::user::worn_full_set::getInstance().set_dress_room(
        {[&] { return worn; },
         [&](std::uint32_t in_set, double in_exp) {
             calls.push_back("exp " + std::to_string(in_set) + " " + std::to_string(static_cast<int>(in_exp)));
             return true;
         },
         [&](std::uint32_t in_set) {
             calls.push_back("wear " + std::to_string(in_set));
             worn = in_set;
             return true;
         }});
    auto gold = user().listen(user_data::EVENT_REFRESH_GOLD, [&](const rt::payload&) { calls.push_back("gold"); });
    auto all = user().listen(user_data::EVENT_REFRESH_ALL, [&](const rt::payload&) { calls.push_back("all"); });
    EXPECT_EQ(3, user_connect_manager::money_and_worn_set().at(0)[2]);

    // Set 2 with experience 30 gives "exp 2 30" and then "wear 2". Gold is raised before them and
    // the general refresh last, so a screen that redraws on it finds the new set already worn.
    requests().onGetMyInfoAns({"0", "150", "7", "2", "30", "undefined"});
    const std::vector<std::string> expected{"gold", "exp 2 30", "wear 2", "all"};
    EXPECT_EQ(calls, expected);
    requests().onGetMyInfoAns({"0", "150", "7", "-2", "30", "undefined"});
    EXPECT_EQ(calls.size(), expected.size()) << "a set below 0 is no set: the answer changes nothing";
}

// The shop gets the purchase history whole, pairs that are not a product and
// a count left out; an answer that says nothing leaves the counts alone.
TEST_F(user_connect_manager_test, the_purchase_history_is_handed_to_the_shop) {
    std::vector<std::vector<std::pair<std::string, std::int64_t>>> handed;
    requests().set_purchase_history([&](const std::vector<user_connect_manager::purchase_count>& in_history) {
        // Copies each purchase into a plain pair, so the whole history can be compared with one
        // equality check.
        std::vector<std::pair<std::string, std::int64_t>> pairs;
        for (const auto& bought : in_history) pairs.emplace_back(bought.product_id, bought.count);
        handed.push_back(std::move(pairs));
    });
    // Read in pairs after element 0: TOOL3 with 2 and TOOL7 with 1 are kept. TOOL9 has no number,
    // TOOL5 has a negative count and TOOL4 has no count, so these are dropped without spoiling the
    // rest.
    server_->queue_answer("purchase_did_before_req", game_server_answer::enciphered("0|TOOL3|2|TOOL9|x|TOOL5|-1|TOOL7|1|TOOL4"));
    server_->queue_answer("purchase_did_before_req", game_server_answer::enciphered("0"));
    requests().send_get_did_purchase_req();
    requests().send_get_did_purchase_req();
    ASSERT_TRUE(pump([&] { return handed.size() == 2; }));
    const std::vector<std::pair<std::string, std::int64_t>> first{{"TOOL3", 2}, {"TOOL7", 1}};
    EXPECT_EQ(handed[0], first);
    EXPECT_TRUE(handed[1].empty()) << "element 0 alone: nothing was bought";
}

TEST_F(user_connect_manager_test, play_totals_go_into_the_settings_store_and_short_or_out_of_range_answers_are_ignored) {
    auto& settings = logic::game::save_data::getInstance();
    server_->queue_answer("total_play_count_get_req", game_server_answer::enciphered("0|41"));
    // In turn: no total at all, a negative one, one above 2147483647, and the largest unsigned
    // 32-bit value. None may replace the 41.
    for (const char* hostile : {"0", "0|-1", "0|2147483648", "0|4294967295"})
        server_->queue_answer("total_play_count_get_req", game_server_answer::enciphered(hostile));
    server_->queue_answer("total_survival_score_get_req", game_server_answer::enciphered("0|9000"));
    // Five requests use up the five queued answers, the good one first and the four refused ones
    // after it.
    for (int i = 0; i < 5; ++i) requests().send_get_total_play_count_req();
    requests().send_get_total_survival_score_req();
    // The survival score is asked for last, so its arrival serves as the sign that the earlier
    // answers have been handled.
    ASSERT_TRUE(pump([&] { return settings.total_survival_score() == 9000; }));
    EXPECT_EQ(settings.total_play_count(), 41u);
}

TEST_F(user_connect_manager_test, options_need_five_elements) {
    // Four elements are one short. The second answer starts with the same four and adds the fifth.
    server_->queue_answer("get_option_info_req", game_server_answer::enciphered("0|0|1|0"));
    server_->queue_answer("get_option_info_req", game_server_answer::enciphered("0|0|1|0|1"));
    requests().send_get_option_info_req();
    requests().send_get_option_info_req();
    // Vibration is on by default, so its going off shows that an answer was taken.
    ASSERT_TRUE(pump([&] { return !user().is_enable_vibration(); }));
    EXPECT_FALSE(user().is_enable_message());
    EXPECT_TRUE(user().is_enable_push());
}

TEST_F(user_connect_manager_test, a_profile_message_update_answered_short_clears_the_message) {
    server_->queue_answer("input_msg_update_req", game_server_answer::enciphered("0|hi"));
    server_->queue_answer("input_msg_update_req", game_server_answer::enciphered("0"));
    requests().send_update_input_msg_req("hi");
    ASSERT_TRUE(pump([&] { return user().input_msg() == "hi"; }));
    // The stored message is what the answer returns, not what was sent: "again" goes out, but the
    // answer has no element 1, so the message becomes empty.
    requests().send_update_input_msg_req("again");
    ASSERT_TRUE(pump([&] { return user().input_msg().empty(); }));
    EXPECT_EQ(server_->received("input_msg_update_req")[1].field("msg"), "again");
}

TEST_F(user_connect_manager_test, the_message_option_waits_for_a_login_and_the_push_needs_its_address) {
    EXPECT_FALSE(requests().send_set_option_message_req(true));
    EXPECT_FALSE(requests().send_set_gcm_push_req(true));
    // Both calls returned false. Running the loop for 100 ms gives a request sent by mistake the
    // time to reach the server and be counted.
    loop_.step_ms(100);
    EXPECT_EQ(server_->received_count(), 0u);
}

TEST_F(user_connect_manager_test, another_players_profile_is_raised_whole_under_obj) {
    rt::payload_list got;
    auto sub = requests().listen(user_connect_manager::EVENT_GET_USER_INFO_ANS,
                                 [&](const rt::payload& in_obj) { got = in_obj.as_list(); });
    server_->queue_answer("get_user_info_req", game_server_answer::enciphered("0|ok|Other|3"));
    requests().send_get_user_info_req("friend-1");
    ASSERT_TRUE(pump([&] { return !got.empty(); }));
    // The list includes element 0, so the name "Other" sits at index 2 of the four.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2].as_text(), "Other");
    EXPECT_EQ(server_->received("get_user_info_req")[0].fields.size(), 1u);
}

}  // namespace
