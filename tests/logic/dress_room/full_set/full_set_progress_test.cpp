// Each set's experience, level and ownership, as runs, purchases, the
// server's list and the dress store change them. Set 0's thresholds are
// 0, 100, 243, 435, 682, ... (experience 0 is level 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/dress_room/dress_fixture.h"
#include "logic/dress_room/save_data.h"

namespace {

using logic::dress_room::save_data;

class full_set_progress_test : public kolu_test::dress_fixture {};

TEST_F(full_set_progress_test, a_fresh_record_is_only_set_by_its_first_value_and_values_are_clamped) {
    // Set 0 is owned from the outset without a purchase. An index the game lacks reads as not
    // owned, has experience -1 where a known set would have 0 or more, and cannot be written.
    EXPECT_TRUE(progress().is_bought(0));
    EXPECT_FALSE(progress().is_bought(1));
    EXPECT_FALSE(progress().is_bought(5));
    EXPECT_EQ(-1, progress().get_exp(5));
    EXPECT_FALSE(progress().set_exp(5, 10));

    ASSERT_TRUE(progress().set_exp(0, 5000));
    EXPECT_EQ(5000, progress().get_exp(0));
    // The first value fills both the current and the previous experience. Were the previous one
    // left at 0, loading a saved 5000 would look like a rise over many levels.
    EXPECT_EQ(5000, progress().get_prev_exp(0)) << "the gauge starts from the first value";
    EXPECT_EQ(static_cast<std::uint32_t>(sets().calc_level(0, 5000)), progress().get_level(0));
    EXPECT_TRUE(level_ups_.empty()) << "no level-up, no reward";
    // The two layers answer differently: the record says whether its value changed, while the
    // manager says whether the set exists. A caller of the manager cannot use true as a sign of
    // change.
    EXPECT_FALSE(progress().get_data(0)->set_exp(5000)) << "unchanged";
    EXPECT_TRUE(progress().set_exp(0, 5000)) << "the manager answers true all the same";

    // Experience is held between 0 and 100000, so 250000 is cut to the upper end and -4 is raised
    // to the lower one.
    progress().set_exp(0, 250000);
    EXPECT_EQ(100000, progress().get_exp(0));
    progress().set_exp(0, -4);
    EXPECT_EQ(0, progress().get_exp(0));
    // The experience is back at 0 by now, yet the level is still the one that 100000 gave.
    EXPECT_EQ(static_cast<std::uint32_t>(sets().calc_level(0, 100000)), progress().get_level(0))
        << "a fall never lowers the level";
}

TEST_F(full_set_progress_test, a_rise_over_levels_queues_one_level_up_and_pays_it_once_offline_only) {
    // Without reset() the first set_exp would count as loading the record, and no level-up or
    // reward would follow from it.
    progress().reset();
    user().set_gold(0);
    user().set_ruby(0);
    ASSERT_TRUE(progress().set_exp(0, 15));  // level 1 to 2
    ASSERT_TRUE(progress().set_exp(0, 70));  // level 2 to 5
    EXPECT_EQ(5u, progress().get_level(0));
    // One entry, naming the set, for a call that raises the level. The second call climbs three
    // levels, 2 to 5, and still adds a single entry.
    EXPECT_EQ((std::vector<std::uint32_t>{0, 0}), level_ups_);
    // The reward follows the calls and not the levels: two rises pay 2 x 300 = 600 gold, and 4
    // ruby together.
    EXPECT_EQ(600, user().gold()) << "300 gold a rise, as the level-up popup says";
    EXPECT_EQ(4, user().ruby());
    // The previous value is the one before the last call, 15, and not the start of the whole
    // climb.
    EXPECT_EQ(15, progress().get_prev_exp(0));

    log_in("u1");
    // Read after the login, so that the comparison sees just what the rise itself does to the
    // balance. The level-up is still reported, as the third entry shows.
    const double gold = user().gold();
    ASSERT_TRUE(progress().set_exp(0, 100));
    EXPECT_EQ(3u, level_ups_.size());
    EXPECT_EQ(gold, user().gold()) << "logged in, the server pays";
}

TEST_F(full_set_progress_test, the_dress_store_keeps_owned_sets_their_experience_and_the_worn_set_across_a_restart) {
    ASSERT_TRUE(progress().buy(2));
    progress().set_exp(2, 300);
    progress().set_exp(1, 40);  // not owned: not written
    ASSERT_TRUE(sets().set_current_full_set(2, true, false, false));
    const auto stored_sets = stored(save_data::KEY_FULL_SET_INFO);
    // Keys are set indices as text. The level is not part of the record, and set 0 does not appear
    // although it is owned.
    EXPECT_EQ(R"({"2":{"exp":300,"buy":true}})", stored_sets.dump());
    EXPECT_EQ(2, stored(save_data::KEY_CURRENT_FULL_SET_INDEX).get<int>());

    restart();
    EXPECT_TRUE(progress().is_bought(2));
    EXPECT_EQ(300, progress().get_exp(2));
    // With just experience and ownership in the store, the level has to be worked out again from
    // the experience on loading.
    EXPECT_EQ(static_cast<std::uint32_t>(sets().calc_level(2, 300)), progress().get_level(2));
    EXPECT_EQ(2u, sets().current_full_set_index());
    for (std::uint32_t set : {1u, 3u, 4u}) EXPECT_FALSE(progress().is_bought(set)) << set;
    // The 40 given to set 1 was never written because the set is not owned, so it is gone after
    // the restart.
    EXPECT_EQ(0, progress().get_exp(1));
}

TEST_F(full_set_progress_test, a_stored_set_beyond_4_stops_the_load_and_an_unowned_worn_set_is_not_worn) {
    {
        // The block closes this store before the restart reads the same record.
        rt::local_store store(save_data::DATA_NAME);
        // Members are read in the order written here: 1 is taken, 7 is refused and ends the
        // reading, so 3 is not reached although it is valid.
        store.set(save_data::KEY_FULL_SET_INFO,
                  rt::local_store::value::parse(R"({"1": {"exp": 120, "buy": true}, "7": {"exp": 1}, "3": {"exp": 9, "buy": true}})"));
        store.set(save_data::KEY_CURRENT_FULL_SET_INDEX, 4);
        // The write must be finished, not just started, or the restart could read the record as it
        // was before.
        ASSERT_TRUE(store.flush() && store.wait_written());
    }
    restart();
    EXPECT_TRUE(progress().is_bought(1));
    EXPECT_EQ(120, progress().get_exp(1));
    EXPECT_FALSE(progress().is_bought(3)) << "read after the refused member";
    // Set 4 is named as worn but is not owned, so the game falls back to set 0.
    EXPECT_EQ(0u, sets().current_full_set_index());
}

TEST_F(full_set_progress_test, the_servers_list_replaces_the_records_whole_or_not_at_all) {
    ASSERT_TRUE(progress().buy(4));
    progress().set_exp(0, 900);
    // After the first element the answer runs in pairs of set and experience: set 1 with 300, set
    // 3 with 50. Set 0 stays owned without being listed, but its 900 is lost, and the bought set 4
    // goes.
    ASSERT_TRUE(progress().load_by_server({"", "1", "300", "3", "50"}));
    EXPECT_TRUE(progress().is_bought(0));
    EXPECT_EQ(0, progress().get_exp(0)) << "not listed: starts over";
    EXPECT_FALSE(progress().is_bought(4));
    EXPECT_TRUE(progress().is_bought(1));
    EXPECT_EQ(300, progress().get_exp(1));
    EXPECT_EQ(50, progress().get_exp(3));
    // The new list is written to the store at once, so set 4 would not return after a restart
    // either.
    EXPECT_EQ(R"({"1":{"exp":300,"buy":true},"3":{"exp":50,"buy":true}})",
              stored(save_data::KEY_FULL_SET_INFO).dump());

    // Unreadable, cut short, no number, out of range, a set twice with
    // other figures: refused whole.
    const std::vector<std::vector<std::string>> refused{
        {""}, {"", "2", "10", "4"}, {"", "2", "ten"}, {"", "-1", "4"}, {"", "2", "-1"}, {"", "2", "2147483648"},
        {"", "2", "10", "2", "20"}};
    // The figures of the last good answer must survive each refusal. Several of these answers
    // begin with a valid set 2, so its absence proves that nothing is applied before the whole
    // answer has been read. 2147483648 is one more than a signed 32-bit number holds.
    for (const auto& answer : refused) {
        EXPECT_FALSE(progress().load_by_server(answer)) << answer.size();
        EXPECT_TRUE(progress().is_bought(1));
        EXPECT_FALSE(progress().is_bought(2));
        EXPECT_EQ(300, progress().get_exp(1));
    }
    // Set 2 appears twice with the same 10, which is no contradiction, and the unknown set 7 is
    // skipped without spoiling the rest. The list is then replaced as usual, so set 1 goes.
    EXPECT_TRUE(progress().load_by_server({"", "2", "10", "7", "5", "2", "10"})) << "set 7 is none of the game's";
    EXPECT_TRUE(progress().is_bought(2));
    EXPECT_FALSE(progress().is_bought(1));
    EXPECT_FALSE(progress().is_bought(4));
}

}  // namespace
