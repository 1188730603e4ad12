/*
 * Checks the world records in memory, in the enciphered local store, and against the world table
 * and stage stars. Records are keyed by index, while many calls look them up by level, so the
 * tests number the worlds before using levels. Stored entries carry the unlock flag and the stars
 * but no level, which therefore has to stay in memory across a reset and a load. The manager, the
 * store and the tables are shared objects, and the fixture class gives access to them.
 */
#include "logic/world/info/world_info_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/table_file_fixture.h"
#include "logic/util/util_crypt.h"
#include "logic/world/local_data.h"
#include "logic/world/save_data.h"
#include "runtime/io/local_store.h"

namespace {

using logic::world::info::world_info_data;
using logic::world::info::world_info_manager;

class world_info_test : public kolu_test::table_file_fixture {
protected:
    static world_info_manager& worlds() { return world_info_manager::getInstance(); }

    // Worlds 10, 11, 12 ... at levels 1, 2, 3 ...
    static void number_worlds(int in_count) {
        // get_data makes the record when the index is new, so this loop both creates and numbers
        // the worlds: level 1 gives index 10.
        for (int level = 1; level <= in_count; ++level)
            worlds().get_data(static_cast<std::uint32_t>(9 + level))->set_level(level);
    }

    // Opens the store afresh, so it sees what was written and not what the manager holds in
    // memory. Gives an empty value if there is no store or its text does not decipher.
    rt::json_value stored_object() const {
        rt::local_store record(logic::world::save_data::DATA_NAME);
        if (!record.load()) return {};
        const auto text = logic::util::util_crypt::getInstance().decrypt(record.get("e").get<std::string>());
        return text ? rt::json_value::parse(*text) : rt::json_value();
    }
};

TEST_F(world_info_test, the_first_world_is_always_open) {
    world_info_data first;
    first.set_level(1);
    EXPECT_TRUE(first.did_unlock());
    // Has no effect at level 1, while at level 2 the flag follows the call and reset closes the
    // world again.
    first.set_did_unlock(false);
    EXPECT_TRUE(first.did_unlock());
    first.reset();
    EXPECT_TRUE(first.did_unlock());
    EXPECT_EQ(0u, first.star());
    // A stored record is taken as it is.
    EXPECT_TRUE(first.load(rt::json_value::parse(R"({"did_unlock": false, "star": 7})")));
    EXPECT_FALSE(first.did_unlock());
    EXPECT_EQ(7u, first.star());
    // An empty value is refused, and the caller learns it from the result.
    EXPECT_FALSE(first.load(rt::json_value()));

    world_info_data second;
    second.set_level(2);
    EXPECT_FALSE(second.did_unlock());
    second.set_did_unlock(true);
    second.reset();
    EXPECT_FALSE(second.did_unlock());
}

TEST_F(world_info_test, records_are_found_by_index_and_by_level) {
    number_worlds(3);
    EXPECT_EQ(11, worlds().get_index(2));
    EXPECT_EQ(-1, worlds().get_index(4));
    EXPECT_EQ(worlds().get_data(12), worlds().get_data_using_level(3));
    EXPECT_EQ(nullptr, worlds().get_data_using_level(0));
    EXPECT_EQ(1, worlds().get_level(10));
    EXPECT_TRUE(worlds().did_unlock(10));

    // A negative index makes no record, as the unchanged count of 3 shows.
    EXPECT_EQ(-1, worlds().get_level(-1));
    EXPECT_EQ(3u, worlds().data().size());
    // An unknown index gets a record off the main path, which the next save writes.
    EXPECT_EQ(-1, worlds().get_level(40));
    EXPECT_EQ(4u, worlds().data().size());

    // The last argument asks for saving; here the change stays in memory.
    EXPECT_TRUE(worlds().set_unlock(2, true, false));
    EXPECT_TRUE(worlds().did_unlock(11));
    // No record has level 9, so nothing is unlocked, and its stars read as 0.
    EXPECT_FALSE(worlds().set_unlock(9, true, true));
    EXPECT_EQ(0u, worlds().get_star(9));
}

TEST_F(world_info_test, total_star_counts_the_first_four_worlds) {
    number_worlds(6);
    const std::uint32_t stars[] = {30, 30, 30, 30, 12, 5};
    for (std::uint32_t level = 1; level <= 6; ++level) worlds().get_data_using_level(level)->set_star(stars[level - 1]);
    // 4 * 30 = 120; counting levels 5 and 6 as well would give 137.
    EXPECT_EQ(120u, worlds().total_star());
    EXPECT_EQ(12u, worlds().get_star(5));
}

TEST_F(world_info_test, the_store_holds_every_record_and_reads_them_back) {
    number_worlds(2);
    worlds().get_level(40);
    // Setting stars writes the store at once.
    worlds().get_data(11)->set_star(4);
    // World 40 is written although it has no level on the main path; keys are the indexes as text.
    EXPECT_EQ(rt::json_value::parse(R"({"world_info": {
                  "10": {"did_unlock": true, "star": 0},
                  "11": {"did_unlock": false, "star": 4},
                  "40": {"did_unlock": false, "star": 0}}})"),
              stored_object());

    worlds().set_unlock(2, true, true);
    // Clears memory but leaves the store, so the values after the load can only come from there.
    // Finding the world by level 2 afterwards also shows that reset kept its level.
    worlds().reset(false);
    ASSERT_TRUE(logic::world::save_data::getInstance().load());
    EXPECT_TRUE(worlds().did_unlock(11));
    EXPECT_EQ(4u, worlds().get_star(2));

    // Logout resets with saving.
    worlds().reset(true);
    // Here reset saves as well, so the store loses the unlock and the four stars.
    EXPECT_EQ(rt::json_value::parse(R"({"did_unlock": false, "star": 0})"), stored_object()["world_info"]["11"]);
}

TEST_F(world_info_test, a_store_without_records_changes_nothing) {
    number_worlds(2);
    worlds().get_data(11)->set_star(4);
    rt::local_store record(logic::world::save_data::DATA_NAME);
    const std::string sealed = logic::util::util_crypt::getInstance().encrypt(R"({"world_info": {"11": null, "x": {}}})");
    // The three cases go one step deeper each: text that does not decipher, JSON that is no
    // object, and an object whose entries are a null record and a key that is no index.
    for (const std::string& e : {std::string("not enciphered"), logic::util::util_crypt::getInstance().encrypt("[]"), sealed}) {
        record.set("e", e);
        ASSERT_TRUE(record.flush());
        // The result is left open here; what counts is that the stars in memory survive.
        logic::world::save_data::getInstance().load();
        EXPECT_EQ(4u, worlds().get_star(2));
    }
    // A number in place of the text must be reported as a failed load.
    record.set("e", 5);
    ASSERT_TRUE(record.flush());
    EXPECT_FALSE(logic::world::save_data::getInstance().load());
}

TEST_F(world_info_test, names_and_clears_come_from_the_world_table_and_the_boss_stages) {
    ASSERT_EQ(report::loaded, load(logic::world::local_data::getInstance(), logic::world::local_data::FILENAME, R"([
        {"i": 10, "nk": "Sunny Meadow", "data": [{"index": 101, "next": "102"}, {"index": 102, "next": ""}]},
        {"i": 11, "nk": "Cloud Hills", "data": []}
    ])"));
    // Only worlds 10 and 11 have rows, so level 3 has a record without a row and level 4 has
    // neither; both give an empty name.
    number_worlds(3);
    EXPECT_EQ("Sunny Meadow", worlds().get_world_name(1));
    EXPECT_EQ("", worlds().get_world_name(3));
    EXPECT_EQ("", worlds().get_world_name(4));

    EXPECT_FALSE(worlds().is_clear_world(1));
    // One of the two stages with stars is not enough. The world counts as clear once 102 has a
    // star too, and a single star will do.
    logic::stage_data::info::stage_info_manager::getInstance().get_data(101)->set_star(3);
    EXPECT_FALSE(worlds().is_clear_world(1));
    logic::stage_data::info::stage_info_manager::getInstance().get_data(102)->set_star(1);
    EXPECT_TRUE(worlds().is_clear_world(1));
    // No stages, no row, no record.
    EXPECT_FALSE(worlds().is_clear_world(2));
    EXPECT_FALSE(worlds().is_clear_world(3));
    EXPECT_FALSE(worlds().is_clear_world(4));
}

}  // namespace
