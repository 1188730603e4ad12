/*
 * Checks how invitations are answered, counted and rewarded. The first tests hand answers, already
 * split into fields, straight to the connect manager; the last one sends real requests to a
 * simulated server. An answer can change the reward steps, a contact's invited mark and the
 * invitation count, each kept by its own singleton, and it can open popups. The refresh event
 * tells listeners that something changed, so the tests count it to tell accepted answers from
 * refused ones.
 */
#include "logic/invite/connect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "logic/friend/friend_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/invite/invite_entries.h"
#include "logic/invite/info/invite_info_manager.h"
#include "logic/invite/invite_manager.h"
#include "logic/message/message_fixture.h"
#include "logic/reward/reward_info_manager.h"
#include "support/game_server/player_answers.h"

namespace {

using logic::friend_::friend_data;
using logic::friend_::friend_manager;
using logic::invite::connect_manager;
using logic::invite::invite_manager;
using logic::invite::info::invite_info_manager;

connect_manager& link() { return connect_manager::getInstance(); }
friend_manager& friends() { return friend_manager::getInstance(); }

friend_data contact(const std::string& in_uid) {
    return friend_data(in_uid, "", "", "name_" + in_uid, "", "", "", false, true);
}

// Counts refresh events and records the kind and argument of each popup opened through the game
// manager. Popups that carry a text are collected apart from these, in popups_.
class invite_test : public kolu_test::message_fixture {
protected:
    void SetUp() override {
        message_fixture::SetUp();
        refresh_sub_ = link().on<connect_manager::refresh_event>([this](const auto&) { ++refreshes_; });
        logic::game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            shown_.emplace_back(in_kind, std::move(in_argument));
            return true;
        });
    }
    void TearDown() override {
        // The handler captures this fixture while the game manager outlives it, so it is taken out
        // before the fixture goes away.
        logic::game::game_manager::getInstance().set_popup_show({});
        message_fixture::TearDown();
    }
    // Gives the reward type and count of the step at this invitation count, or {0, 0} when there
    // is no such step, so a missing row fails a comparison instead of being dereferenced.
    static std::pair<std::uint32_t, std::uint32_t> step(std::uint32_t in_invite_count) {
        const auto* row = invite_info_manager::getInstance().get_item(in_invite_count);
        return row ? std::pair{row->reward_type(), row->reward_count()} : std::pair{0u, 0u};
    }

    int refreshes_ = 0;
    std::vector<std::pair<unsigned, rt::payload>> shown_;
    rt::subscription refresh_sub_;
};

TEST_F(invite_test, the_server_replaces_the_rewards_of_the_games_own_steps_only) {
    EXPECT_EQ(5u, invite_info_manager::getInstance().data().size());
    EXPECT_EQ(std::pair(14u, 24u), step(40));
    EXPECT_EQ(std::pair(1u, 10u), step(99));

    // After the header the fields come in threes of step, reward type and reward count. Step 25
    // with (1, 3) is dropped because the game has no such step, while step 20 becomes (2, 10).
    link().on_overall_info_ans({"0", "25", "1", "3", "20", "2", "10"});
    EXPECT_EQ(nullptr, invite_info_manager::getInstance().get_item(25)) << "25 is no step";
    EXPECT_EQ(std::pair(2u, 10u), step(20));
    EXPECT_EQ(1, refreshes_);
    // An answer that is no table changes nothing.
    for (const std::vector<std::string>& refused : {std::vector<std::string>{"0", "ok"}, {""}, {"0", "10", "-1", "2"}}) {
        link().on_overall_info_ans(refused);
        EXPECT_EQ(std::pair(6u, 5u), step(10));
    }
    EXPECT_EQ(1, refreshes_);
}

TEST_F(invite_test, contacts_invited_within_thirty_days_are_marked) {
    for (const char* uid : {"c30", "c31", "cx"}) friends().push_not_installed_user_data(contact(uid));
    // After the header come pairs of contact and days since the invitation. 30 still counts and 31
    // does not; "oops" is no number, so cx stays unmarked. "stranger" is not among the contacts
    // and is passed over, and the last "c", which has no days, does not spoil the pairs before it.
    link().on_get_list_ans({"0", "c30", "30", "c31", "31", "cx", "oops", "stranger", "0", "c"});
    EXPECT_TRUE(friends().get_not_installed_friend("c30")->did_send_invite());
    EXPECT_TRUE(friends().get_not_installed_friend("c30")->is_msg_blocked());
    EXPECT_FALSE(friends().get_not_installed_friend("c31")->did_send_invite());
    EXPECT_FALSE(friends().get_not_installed_friend("cx")->did_send_invite());
    EXPECT_FALSE(link().is_received_get_info()) << "the count has not come";
    EXPECT_EQ(0, refreshes_);
    // The information is complete only when both the list and the count have come, so the single
    // refresh is raised here and not after the list.
    link().on_get_count_ans({"0", "7"});
    EXPECT_TRUE(link().is_received_get_info());
    EXPECT_EQ(7u, invite_manager::getInstance().invite_count());
    EXPECT_EQ(1, refreshes_);
    link().reset();
    EXPECT_FALSE(link().is_received_get_info());
}

// What an invitation's answer tells the player: the reward popup's text
// (the error popup is the common popup with one Confirm), or the kinds of
// popup opened.
TEST_F(invite_test, an_invitation_answer_tells_of_its_reward_by_kind) {
    friends().push_not_installed_user_data(contact("c1"));
    // Taken from the reward table, so the expected text follows whatever name the table gives item
    // 6.
    const std::string firework = logic::reward::reward_info_manager::getInstance().get_name(6);
    struct row {
        // The fields are header, result code, reward type, reward count, invitation count and
        // contact. For example "6", "5", "10" means five of reward 6 for reaching ten invitations.
        std::vector<std::string> answer;
        std::vector<std::string> texts;
        std::vector<unsigned> kinds;
    };
    const std::vector<row> rows{
        // No reward: the count and the toast only.
        {{"0", "2", "6", "0", "3", "c1"}, {}, {36}},
        {{"0", "2", "14", "24", "40", "c1"}, {"40명 초대보상\n24시간 하트 무제한!"}, {36}},
        {{"0", "2", "6", "5", "10", "c1"}, {"10명 초대보상\n[" + firework + "x5]\n메시지함으로 지급했어요."}, {36}},
        // A costume: the bought-dress popup with the dress, then the toast.
        {{"0", "2", "15", "1", "30", "c1"}, {}, {38, 36}},
    };
    for (const row& each : rows) {
        // Cleared for each row so that only its own popups are compared. The same contact is
        // answered for every time, so an existing invited mark does not stop an answer from being
        // handled.
        popups_.clear();
        shown_.clear();
        link().on_add_ans(each.answer);
        std::vector<std::string> texts;
        for (const auto& popup : popups_) texts.push_back(popup.text);
        EXPECT_EQ(each.texts, texts) << each.answer[2];
        std::vector<unsigned> kinds;
        for (const auto& [kind, argument] : shown_) kinds.push_back(kind);
        EXPECT_EQ(each.kinds, kinds) << each.answer[2];
        // The count is taken from the answer and not added up: it goes from 40 in the second row
        // down to 10 in the third.
        EXPECT_EQ(std::stoul(each.answer[4]), invite_manager::getInstance().invite_count());
    }
    EXPECT_TRUE(friends().get_not_installed_friend("c1")->did_send_invite());
}

TEST_F(invite_test, an_answer_for_someone_not_among_the_contacts_changes_nothing) {
    friends().push_not_installed_user_data(contact("c1"));
    // The three answers name an unknown contact, leave the contact out, or are empty. Each opens
    // exactly one popup, and the checks further down show that none of them touched the count or
    // the mark.
    for (const std::vector<std::string>& answer : {std::vector<std::string>{"0", "2", "0", "0", "5", "zz"},
                                                   {"0", "2", "0", "0", "5"}, {""}}) {
        popups_.clear();
        link().on_add_ans(answer);
        EXPECT_EQ(1u, popups_.size());
    }
    // A contact named, with a code the game does not know.
    link().on_add_ans({"0", "7", "0", "0", "5", "c1"});
    EXPECT_EQ(0u, invite_manager::getInstance().invite_count());
    EXPECT_FALSE(friends().get_not_installed_friend("c1")->did_send_invite());
    // Already a player, or invited lately: marked, nothing paid.
    link().on_add_ans({"0", "1", "0", "0", "5", "c1"});
    // Code 1 sets the mark but ignores the 5 in the count field, so the count stays 0.
    EXPECT_TRUE(friends().get_not_installed_friend("c1")->did_send_invite());
    EXPECT_EQ(0u, invite_manager::getInstance().invite_count());
    // The one refresh belongs to the last answer; the four before it raised none.
    EXPECT_EQ(1, refreshes_);
}

// The steps come with the overall-info batch, and an invitation to a
// contact who does not play pays the step it reaches into the message box.
class invite_online_test : public invite_test {
protected:
    void SetUp() override {
        invite_test::SetUp();
        players_.install(*server_);
        // u1 is the player who logs in and invites. u2 is there to be a contact who already plays.
        for (const char* uid : {"u1", "u2"}) {
            kolu_test::player_answers::player who;
            who.uid = uid;
            players_.add_player(who);
        }
        logic::invite::invite_entries::install();
    }
    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(invite_online_test, invitations_count_pay_their_step_and_are_not_sent_twice) {
    // The first counted invitation reaches step 1 and so pays 100 gold. Step 20 is not reached
    // here; it only shows that the batch delivered the table.
    players_.set_invite_steps({{1, reward_enum::TYPE_GOLD, 100}, {20, reward_enum::TYPE_HEART, 10}});
    log_in("u1");
    logic::game::game_connect_manager::getInstance().send_overall_info_req();
    ASSERT_TRUE(pump([] { return std::pair(2u, 10u) == step(20); }));

    for (const char* uid : {"c1", "u2"}) friends().push_not_installed_user_data(contact(uid));
    std::vector<std::string> completed;
    // Declared after the vector it writes to, so it is destroyed before it. The event is raised
    // for counted invitations only, which is why the list still holds just "c1" at the end.
    auto sub = link().on<connect_manager::add_complete_event>(
        [&completed](const connect_manager::add_complete_event& in_event) { completed.push_back(in_event.uid); });
    link().send_add_req("c1");
    ASSERT_TRUE(pump([&completed] { return !completed.empty(); }));
    EXPECT_EQ(1u, invite_manager::getInstance().invite_count());
    ASSERT_TRUE(pump([] { return 1u == box().data().size(); })) << "the gold waits in the box";
    EXPECT_EQ(100u, box().data()[0].count());

    // Already a player; then the same contact again: marked, nothing counted.
    link().send_add_req("u2");
    ASSERT_TRUE(pump([] { return friends().get_not_installed_friend("u2")->did_send_invite(); }));
    // The mark is cleared by hand so that its return proves the second answer for c1 has been
    // read.
    friends().get_not_installed_friend("c1")->set_did_send_invite(false);
    link().send_add_req("c1");
    ASSERT_TRUE(pump([] { return friends().get_not_installed_friend("c1")->did_send_invite(); }));
    EXPECT_EQ(std::vector<std::string>{"c1"}, completed);
    // The server's own record also holds c1 once, with neither u2 nor the repeated invitation
    // added.
    EXPECT_EQ(std::vector<std::string>{"c1"}, players_.find("u1")->invites.invited);

    link().send_get_info();
    ASSERT_TRUE(pump([] { return link().is_received_get_info(); }));
    EXPECT_EQ(1u, invite_manager::getInstance().invite_count());
}

}  // namespace
