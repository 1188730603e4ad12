/*
 * Follows the per-stage result records from their creation on first lookup, through results that
 * raise them, into the enciphered store and back, and through the merge with a server's answer.
 * The records sit in a singleton that save_data writes and reads, so a test changes them, saves,
 * and then checks either the store's text or the records after a reload. The server tests load the
 * world tables first, because an answer names stages by level and only the tables give stages
 * their levels.
 */
#include "logic/stage_data/info/stage_info_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/stage_data/save_data.h"
#include "logic/util/util_crypt.h"
#include "logic/world_tables_fixture.h"
#include "runtime/io/local_store.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using logic::stage_data::info::stage_info_data;
using logic::stage_data::info::stage_info_manager;
using logic::stage_data::save_data;

struct stage_info_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;
    stage_info_manager& records = stage_info_manager::getInstance();

    // The stored object, deciphered.
    rt::json_value stored() {
        // A second store object on the same name reads what was really written, not what the
        // records hold in memory. Call it only after a save: the deciphered text is used without a
        // check.
        rt::local_store store(save_data::DATA_NAME);
        store.load();
        const std::string text = store.get(save_data::KEY_ENCRYPT).get<std::string>();
        return rt::json_codec::parse(*logic::util::util_crypt::getInstance().decrypt(text)).value;
    }
};

TEST_F(stage_info_test, results_only_rise_and_unknown_stages_get_empty_records) {
    // Looking up an unknown index creates its record. Its level is -1 until the world tables
    // number the stage.
    stage_info_data* record = records.get_data(42);
    EXPECT_EQ(record->level(), -1);
    EXPECT_FALSE(records.is_clear_stage_using_index(42));
    EXPECT_EQ(records.data().count(42), 1u) << "kept from then on";

    record->set_info(800, 3);
    // Both figures are below those held (500 under 800, 2 under 3), so neither changes.
    record->set_info(500, 2);
    EXPECT_EQ(record->star(), 3u);
    EXPECT_EQ(record->best_score(), 800u);
    // Stars and score rise independently: 900 replaces 800 although this run's 1 star is below the
    // 3 held.
    record->set_info(900, 1);
    EXPECT_EQ(record->star(), 3u);
    EXPECT_EQ(record->my_best_score(), 900u);
    record->set_info(-5, 0);
    EXPECT_EQ(record->best_score(), 900u) << "a negative score counts 0";

    records.set_last_level(10);
    records.set_last_level(4);
    EXPECT_EQ(records.last_level(), 10u);
}

TEST_F(stage_info_test, the_store_keeps_every_stage_with_a_star_or_a_score) {
    records.get_data(1)->set_info(700, 2);
    records.get_data(2)->set_info(0, 1);  // cleared with no score: still a result
    // The lookup alone creates a record for stage 3. Saving leaves it out, which is why two
    // entries are expected and not three.
    records.get_data(3);                   // never played
    ASSERT_TRUE(save_data::getInstance().save());
    const rt::json_value info = stored()[save_data::KEY_INFO];
    EXPECT_EQ(info.size(), 2u);
    EXPECT_EQ(info["2"]["star"], 1);
    EXPECT_FALSE(info.contains("3"));

    // This empties the records in memory only; the load below still finds both stages in the
    // store.
    records.reset(false);
    EXPECT_EQ(records.get_star(1), 0u);
    ASSERT_TRUE(save_data::getInstance().load());
    EXPECT_EQ(records.get_star(1), 2u);
    EXPECT_EQ(records.get_data(1)->my_best_score(), 700u);
    EXPECT_EQ(records.get_star(2), 1u) << "read back as well";
}

TEST_F(stage_info_test, a_missing_or_unreadable_store_loads_nothing) {
    EXPECT_FALSE(save_data::getInstance().load());
    {
        rt::local_store store(save_data::DATA_NAME);
        store.set(save_data::KEY_ENCRYPT, "not enciphered");
        store.flush();
    }
    EXPECT_FALSE(save_data::getInstance().load());
    EXPECT_TRUE(records.data().empty());
}

TEST_F(stage_info_test, the_server_copy_takes_every_result_by_level_but_never_lowers_stars_or_a_best_score) {
    ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache()));
    records.get_data(101)->set_info(50, 1);
    records.get_data(103)->set_info(999, 3);
    // After the leading value come groups of four: level, depth, score, stars. Level 2 is stage
    // 102 and gets 450 and 2 stars; level 77 is on no map and is passed over; level 5 is stage 201
    // and gets 300 without stars.
    const std::vector<std::string> answer{"0", "2", "0", "450", "2", "77", "0", "1", "1", "5", "0", "300", "0"};
    // The second pass merges the same answer again and must find the same figures, so a repeated
    // answer does no harm.
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(records.load_by_server(answer));
        EXPECT_EQ(records.get_star(101), 1u) << "the device's clear stays, not in the copy";
        EXPECT_EQ(records.get_data(101)->best_score(), 50u) << "the device's best stays";
        EXPECT_EQ(records.get_star(102), 2u);
        EXPECT_EQ(records.get_data(102)->best_score(), 450u);
        EXPECT_EQ(records.get_star(103), 3u) << "in the copy with none";
        EXPECT_EQ(records.get_data(103)->my_best_score(), 999u);
        EXPECT_EQ(records.get_star(201), 0u) << "a score without stars";
        EXPECT_EQ(records.get_data(201)->best_score(), 300u);
    }
    // The four are 101, 102, 103 and 201; level 77 left no entry. No save is called here, as
    // load_by_server writes the store itself.
    EXPECT_EQ(stored()[save_data::KEY_INFO].size(), 4u) << "saved, the stages with a best score included";

    // A copy with a lower score than the device's takes its stars only.
    records.get_data(102)->set_info(2645, 2);
    // One group for level 2: score 0 loses against 2645, while 3 stars beat the 2 held.
    ASSERT_TRUE(records.load_by_server({"0", "2", "0", "0", "3"}));
    EXPECT_EQ(records.get_star(102), 3u);
    EXPECT_EQ(records.get_data(102)->best_score(), 2645u);
    EXPECT_EQ(records.get_data(102)->my_best_score(), 2645u);

    // The leading value without groups is a valid answer, so this returns true.
    ASSERT_TRUE(records.load_by_server({"0"}));
    EXPECT_EQ(records.get_star(102), 3u) << "an empty copy lowers nothing";

    // The arguments are level, depth and score. Level 5 at depth 0 is stage 201, whose 300 rises
    // to 1200; a level and depth that match no stage give false.
    EXPECT_TRUE(records.set_my_best_score(5, 0, 1200));
    EXPECT_EQ(records.get_data(201)->my_best_score(), 1200u);
    EXPECT_FALSE(records.set_my_best_score(77, 0, 1));
    EXPECT_FALSE(records.set_my_best_score(5, 1, 1)) << "another depth";
}

// An answer holding one value that is no number or out of range is
// refused whole: every record and the store stay as they were.
TEST_F(stage_info_test, a_server_copy_with_a_value_out_of_range_is_refused_whole) {
    ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache()));
    records.get_data(102)->set_info(2645, 2);
    // Saved beforehand so that the last check has a stored figure to compare with.
    ASSERT_TRUE(save_data::getInstance().save());
    const std::vector<std::vector<std::string>> hostile = {
        {"0", "2", "0", "450", "4294967295"},       // stars beyond three
        {"0", "2", "0", "450", "4"},                //
        {"0", "2", "0", "450", "-1"},               //
        {"0", "1", "0", "10", "1", "2", "0", "-5", "1"},  // a negative score in the second group
        {"0", "2", "0", "2147483648", "1"},         // beyond the scores' ceiling
        {"0", "-2", "0", "450", "1"},               // a negative level
        {"0", "2", "-1", "450", "1"},               // a negative depth
        {"0", "2", "0", "x", "1"},                  // no number
        {""},                                       // an answer that could not be read
        {"0", "2", "0", "450", "3", "5", "0"},      // a group cut short
        {"0", "2", "0", "450", "3", "2", "0", "9", "1"},  // a stage twice with other figures
    };
    for (const auto& answer : hostile) {
        EXPECT_FALSE(records.load_by_server(answer)) << answer.size();
        // In the answer cut short, the first group is complete and would raise stage 102 to 3
        // stars. Finding 2 shows that no group is applied before the whole answer has passed.
        EXPECT_EQ(records.get_star(102), 2u);
        EXPECT_EQ(records.get_data(102)->best_score(), 2645u);
    }
    EXPECT_EQ(stored()[save_data::KEY_INFO]["102"]["star"], 2);
}

}  // namespace
