// Wearing a set, the unlock challenges and the set names. Challenges of the
// game's table: set 1 the heroine's level 10, sets 2 and 4 60 and 150
// stars, set 3 a survival total of 300000.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/dress_room/dress_fixture.h"
#include "logic/dress_room/dress_room_connect_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace {

class full_set_manager_test : public kolu_test::dress_fixture {};

TEST_F(full_set_manager_test, only_an_owned_set_not_yet_worn_is_worn_and_announced) {
    std::vector<rt::payload> refreshed;
    // Copies the payload of every announcement, so the vector's size counts them and the entries
    // can still be read after the call has returned.
    auto sub = sets().add_listener(full_set_manager::EVENT_REFRESH,
                                   [&](rt::event& in_event) { refreshed.push_back(in_event.data); });
    // Three different refusals: set 1 is not owned, set 0 is the one worn at the start, and 5 lies
    // past the last set, 4. None of them may announce anything, which the empty vector proves
    // afterwards.
    EXPECT_FALSE(sets().set_current_full_set(1, true, true, true)) << "not owned";
    EXPECT_FALSE(sets().set_current_full_set(0, true, true, true)) << "already worn";
    EXPECT_FALSE(sets().set_current_full_set(5, true, true, true));
    EXPECT_TRUE(refreshed.empty());
    ASSERT_TRUE(progress().buy(1));
    ASSERT_TRUE(sets().set_current_full_set(1, true, true, true));
    ASSERT_EQ(1u, refreshed.size());
    EXPECT_EQ(1, refreshed[0][full_set_manager::KEY_INDEX].as_int());
    EXPECT_EQ(1, stored(logic::dress_room::save_data::KEY_CURRENT_FULL_SET_INDEX).get<int>()) << "offline: saved";
    // Nobody is logged in, so the choice goes straight into the dress store and no request leaves
    // the game.
    EXPECT_EQ(0u, server_->received_count());

    // reset() goes back to set 0 and announces that as well, which takes the count from 1 to 2.
    ASSERT_TRUE(sets().reset());
    EXPECT_EQ(0u, sets().current_full_set_index());
    EXPECT_EQ(2u, refreshed.size());
}

TEST_F(full_set_manager_test, logged_in_wearing_tells_the_server_whose_answer_wears_the_set_it_names) {
    log_in("u1");
    ASSERT_TRUE(progress().buy(1));
    ASSERT_TRUE(progress().buy(2));
    // The server's account is given the same sets the game holds, 0 to 2, so both sides agree on
    // what u1 may wear.
    players_.dress().set_owned("u1", {{0, 0}, {1, 0}, {2, 0}});
    std::vector<rt::payload> refreshed;
    auto sub = sets().add_listener(full_set_manager::EVENT_REFRESH,
                                   [&](rt::event& in_event) { refreshed.push_back(in_event.data); });
    ASSERT_TRUE(sets().set_current_full_set(1, true, true, true));
    // Checked before the loop is pumped: the set is worn and announced without waiting for the
    // server.
    EXPECT_EQ(1u, refreshed.size()) << "announced at once";
    // The request travels through the loop, so it has to be pumped until the server has seen it.
    // The second field carries the set's index as text.
    ASSERT_TRUE(pump([&] { return 1 == server_->received("equip_dressroom_req").size(); }));
    const auto fields = server_->received("equip_dressroom_req")[0].fields;
    ASSERT_EQ(3u, fields.size());
    EXPECT_EQ("uid", fields[0].first);
    EXPECT_EQ("1", fields[1].second);
    loop_.step_ms(100);
    ASSERT_TRUE(pump([&] { return "1" == players_.find("u1")->progress.full_set; }));
    // The server's record can change before its answer reaches the game. This further step gives
    // the answer time to be handled before the announcements are counted again.
    loop_.step_ms(100);
    EXPECT_EQ(1u, refreshed.size()) << "the same set confirmed: nothing more";

    auto& link = logic::dress_room::dress_room_connect_manager::getInstance();
    // Calls the answer handler directly, with no request before it. The second element names the
    // set to wear; set 2 is owned and set 1 is worn, so the change goes through.
    link.on_equip_ans({"", "2"});
    EXPECT_EQ(2u, sets().current_full_set_index()) << "another owned set named: worn";
    // Four answers that must leave set 2 on: no set at all, a text that is no number, an index the
    // game lacks, and set 3, which is not owned.
    for (const std::vector<std::string>& answer : std::vector<std::vector<std::string>>{{""}, {"", "x"}, {"", "9"}, {"", "3"}}) {
        link.on_equip_ans(answer);
        EXPECT_EQ(2u, sets().current_full_set_index());
    }
}

TEST_F(full_set_manager_test, a_crossed_challenge_queues_one_notice_for_the_first_unowned_set_in_table_order) {
    // A challenge is crossed when the old total lies below its target and the new one reaches it.
    // A total that stays at 25 crosses nothing.
    EXPECT_FALSE(sets().check_complete_challenge_star(25, 25));
    EXPECT_EQ(0, queued());
    EXPECT_TRUE(sets().check_complete_challenge_star(25, 200)) << "sets 2 (60) and 4 (150) crossed";
    // The count starts afresh after a reading. Two targets were crossed here but one notice came,
    // and the later checks see just what was queued after this line.
    EXPECT_EQ(1, queued());
    // 200 is already above both 60 and 150, so a rise to 300 crosses neither. A target skipped in
    // an earlier jump is not caught up later.
    EXPECT_FALSE(sets().check_complete_challenge_star(200, 300)) << "set 4 was passed over for good";
    ASSERT_TRUE(progress().buy(2));
    // From 100 to 160 the total is past 60 already and crosses 150, which leaves set 4 to be
    // announced.
    EXPECT_TRUE(sets().check_complete_challenge_star(100, 160)) << "set 2 owned: set 4";
    EXPECT_EQ(1, queued());

    // The target itself counts as reached: 299999 is one short of it, 300000 meets it.
    EXPECT_FALSE(sets().check_complete_challenge_survival_total_score(0, 299999));
    EXPECT_TRUE(sets().check_complete_challenge_survival_total_score(299999, 300000));
    EXPECT_EQ(1, queued());
    logic::game::save_data::getInstance().set_total_survival_score(300000);
    // The first argument is a kind of challenge and not a set: 2 reads the survival total,
    // although the set it unlocks is 3. Kind 0, used in the next test, reads the heroine's level.
    EXPECT_TRUE(sets().is_complete_challenge(2, 300000));
    EXPECT_FALSE(sets().is_complete_challenge(2, 300001));
    EXPECT_EQ(300000, sets().get_challenge_value(2));
    // An unknown kind is never met, not even with a target of 0, and its value reads as 0.
    EXPECT_FALSE(sets().is_complete_challenge(9, 0));
    EXPECT_EQ(0, sets().get_challenge_value(9));
}

TEST_F(full_set_manager_test, the_heroines_rise_to_level_10_meets_the_magicians_challenge) {
    // After reset() the next experience counts as a rise. On a fresh record the first value is
    // merely filled in, with no level-up.
    progress().reset();
    EXPECT_FALSE(sets().is_complete_challenge(0, 10));
    // Set 0's row 8 needs 2340; row 9 a little more: 4000 is level 10 or above.
    ASSERT_TRUE(progress().set_exp(0, 4000));
    ASSERT_GE(sets().get_challenge_value(0), 10);
    EXPECT_TRUE(sets().is_complete_challenge(0, 10));
    // No check is called by the test: set_exp itself compares the old and new level with the
    // challenge and queues the notice.
    EXPECT_EQ(1, queued());
    ASSERT_TRUE(progress().set_exp(0, 4100));
    EXPECT_EQ(0, queued()) << "already past it";
}

TEST_F(full_set_manager_test, names_refusals_and_trials_without_a_stage) {
    EXPECT_EQ("콜루의 옷", sets().get_full_name(0));
    // Set 2's name is put together from a prefix and the heroine's name. Taking that name from the
    // language table keeps the expectation in step with the text in use.
    EXPECT_EQ("바이킹 " + logic::lang::text_of(logic::lang::lang_enum::TXT_KOLU), sets().get_full_name(2));
    EXPECT_EQ("", sets().get_full_name(7));
    // buy() answers with a code that tells the refusals apart, so an owned set and an unknown one
    // can be handled differently by the caller.
    EXPECT_EQ(full_set_manager::BUY_ALREADY_OWNED, sets().buy(0, false));
    EXPECT_EQ(full_set_manager::BUY_NO_SET, sets().buy(7, true));
    EXPECT_FALSE(sets().start_trial(0)) << "set 0 has no trial";
    EXPECT_FALSE(sets().start_trial(1)) << "no stage table here";
    EXPECT_FALSE(sets().is_trial_full_set());

    ASSERT_TRUE(sets().show_trial_popup(false, 3));
    // Asserted, not just expected, because the lines below index the first popup. The two
    // arguments of the call must arrive in its payload under their own keys.
    ASSERT_EQ(kinds_shown(), std::vector<unsigned>{full_set_manager::POPUP_DRESS_TRIAL});
    EXPECT_EQ(3, shown_[0].second[full_set_manager::KEY_FULL_SET_INDEX].as_int());
    EXPECT_FALSE(shown_[0].second[full_set_manager::KEY_IS_START].as_bool());
}

}  // namespace
