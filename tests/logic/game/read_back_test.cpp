// Every family's read-back as the login's sync runs it (the family's own
// read request, answered by the stand-in server with a scripted text). An
// answer the device cannot read whole is no record: a row cut short, an
// empty body, a value that is no number or out of range, a key twice with
// other figures each leave the family's record and its store as they were,
// and the sync is not told the answer was taken (it asks again). Rows of
// ids no table knows are left out and the rest is taken; an answer of
// 100,000 rows leaves no more rows on the device than its tables know.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logic/achievement/connect_manager.h"
#include "logic/achievement_daily/day_change.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/record_merge.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/session_fixture.h"
#include "logic/survival/connect_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/world_connect_manager.h"
#include "support/game/read_back_families.h"

namespace read_back_cases {
namespace {

using kolu_test::game_server_answer;
using logic::game::offline_changes;
using logic::game::record_family;
using json = logic::game::record_merge::json;
namespace families = kolu_test::read_back_families;

// The family's record as the device holds it.
json record_of(record_family in_family) {
    using logic::game::record_merge::to_json;
    switch (in_family) {
        case record_family::user: return to_json(logic::user::user_connect_manager::money_and_worn_set());
        case record_family::ticket: return logic::user::user_data::getInstance().ticket();
        case record_family::item: return to_json(logic::item::item_connect_manager::owned_counts());
        case record_family::card: return to_json(logic::card::card_info_manager::getInstance().owned_counts());
        case record_family::dress:
            return to_json(logic::dress_room::full_set::info::full_set_info_manager::getInstance().owned_sets());
        case record_family::help: {
            json seen = json::array();
            for (const auto type : logic::help::help_manager::getInstance().data()) seen.push_back(to_number(type));
            return seen;
        }
        case record_family::stage: return to_json(logic::stage_data::info::stage_info_manager::getInstance().results());
        case record_family::world: return to_json(logic::world::world_connect_manager::worlds_reached());
        case record_family::heart: return to_json(logic::heart::heart_connector_manager::hearts_held());
        case record_family::survival_lv: return to_json(logic::survival::connect_manager::levels());
        case record_family::message: return logic::message::message_manager::getInstance().box_record();
        case record_family::achievement: return to_json(logic::achievement::connect_manager::progress());
        case record_family::achievement_daily: return logic::achievement_daily::day_change::record();
        default: return nullptr;
    }
}

struct family_case {
    record_family family;
    // Taken: the device's record before the hostile answers.
    std::string seed;
    // Each holds a row that would change the record, and a fault.
    std::vector<std::string> hostile;
    // Taken, and the same with rows no table knows (none for a family of
    // one record).
    std::string known;
    std::string with_unknown;
};

// Stages 101, 102 and 201 of the map are levels 1, 2 and 5; worlds 0 and 1
// levels 1 and 2 (six stars at most for world 1's two stages).
const std::vector<family_case>& cases() {
    static const std::vector<family_case> all{
        {record_family::user,
         "0|500|20|0|0|undefined",
         {"", "0|900|40|0|0", "0|900|x|0|0|undefined", "0|2147483648|40|0|0|undefined",
          "0|900|40|0|99999999999999999999|undefined", "0|-1|40|0|0|undefined"},
         "",
         ""},
        {record_family::ticket, "0|5", {"", "0", "0|x", "0|-1", "0|2147483648"}, "", ""},
        {record_family::item,
         "0|2|2|3|1",
         {"", "0|0|4|2", "0|0|4|2|2|2|2147483647", "0|0|4|2|x", "0|0|4|9|2147483648", "0|0|4|9|99999999999999999999",
          "0|-1|4"},
         "0|0|4|9|1",
         "0|0|4|77|5|9|1|2147483647|3|0|4"},
        {record_family::card,
         "0|5|2|12|1",
         {"", "0|3|4|5", "0|3|4|5|2|5|2147483647", "0|3|x", "0|3|2147483648", "0|3|99999999999999999999", "0|-5|1"},
         "0|3|4|7|1",
         "0|3|4|99|1|7|1|2147483647|2|3|4"},
        {record_family::dress,
         "0|1|300|3|50",
         {"", "0|2|10|4", "0|2|10|2|20", "0|2|ten", "0|2|2147483648", "0|2|-1", "0|-1|4"},
         "0|2|10|4|7",
         "0|2|10|7|5|4|7|2147483647|1"},
        {record_family::help,
         "0|25|1|5",
         {"", "0|7|x", "0|7|-1", "0|7|4294967296", "0|7|99999999999999999999"},
         "0|7|8",
         "0|7|84|8|100|2147483647|7"},
        {record_family::stage,
         "0|1|0|500|2|2|0|500|2",
         {"", "0|5|0|900|3|2|0|500", "0|5|0|900|3|5|0|800|3", "0|5|0|x|3", "0|5|0|2147483648|3", "0|5|0|900|4",
          "0|5|99999999999999999999|900|3"},
         "0|5|0|100|1",
         "0|5|0|100|1|77|0|5|1|1|1|9|2|2147483647|0|1|1"},
        {record_family::world,
         "0|1|0|1",
         {"", "0|2|0|1|1|0", "0|2|0|1|2|0|0", "0|2|x|1", "0|2|0|y", "0|2|7|1", "0|2|99999999999999999999|1"},
         "0|1|0|1|2|0|1",
         "0|1|0|1|9|0|1|2|0|1|2147483647|5|1"},
        {record_family::heart,
         "0|3|5|0|0",
         {"", "0|4|5|0", "0|x|5|0|0", "0|4|9|0|0", "0|2147483648|5|0|0", "0|4|5|-1|0"},
         "",
         ""},
        {record_family::survival_lv, "0|2|3", {"", "0|4", "0|x|4", "0|4|9", "0|4|2147483647", "0|0|4"}, "", ""},
        {record_family::message,
         "0|1|f|0|100|0|2|g|1|30|0",
         {"", "0|3|h|0|5", "0|3|h|0|5|0|3|h|0|6|0", "0|3|h|x|5|0", "0|3|h|0|2147483648|0", "0|-3|h|0|5|0",
          "0|3|h|0|5|99999999999999999999"},
         "0|3|h|0|5|0",
         "0|3|h|0|5|0|4|x|13|1|0|3|h|0|5|0"},
        {record_family::achievement,
         "0|1|0|40|3|1|10",
         {"", "0|4|0|7|5|0", "0|4|0|7|4|0|8", "0|4|0|x", "0|4|0|2147483648", "0|4|-2|7", "0|4|0|-7"},
         "0|4|0|7",
         "0|4|0|7|100|0|5|2147483647|0|1|4|0|7"},
        {record_family::achievement_daily,
         "0|0|3|0|1|1|0",
         {"", "0|0|5", "0|0|5|1|0|6|1", "0|0|x|0", "0|0|-7|0", "0|0|2147483648|0"},
         "0|0|5|1",
         "0|0|5|1|7|2|0|2147483647|1|0"},
    };
    return all;
}

class read_back_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        ASSERT_TRUE(families::install(storage_ / "cache"));
        // The popups the records' changes ask for (a survival level opened).
        logic::game::game_manager::getInstance().set_popup_show([](unsigned, rt::payload) { return true; });
        log_in("u1");
    }
    void TearDown() override {
        logic::game::game_manager::getInstance().set_popup_show({});
        session_fixture::TearDown();
    }

    // The family's read-back answered with in_text: whether it was taken.
    bool read(record_family in_family, const std::string& in_text) {
        server_->queue_answer(families::packet_of(in_family), game_server_answer::enciphered(in_text));
        const std::optional<bool> taken = families::read(loop_, in_family);
        EXPECT_TRUE(taken.has_value()) << "no answer to " << in_text;
        return taken.value_or(false);
    }
    std::filesystem::path store_path(record_family in_family) const {
        rt::local_store::wait_for_writes();
        return storage_ / (std::string(families::store_of(in_family)) + ".json");
    }
    std::string stored_bytes(record_family in_family) const {
        return kolu_test::resource_dirs::read(store_path(in_family));
    }
};

TEST_F(read_back_test, an_answer_not_read_whole_changes_nothing_and_is_not_taken) {
    for (const family_case& each : cases()) {
        SCOPED_TRACE(offline_changes::name_of(each.family));
        ASSERT_TRUE(read(each.family, each.seed));
        const json seeded = record_of(each.family);
        const std::string bytes = stored_bytes(each.family);
        for (const std::string& hostile : each.hostile) {
            EXPECT_FALSE(read(each.family, hostile)) << hostile;
            EXPECT_EQ(seeded, record_of(each.family)) << hostile;
            EXPECT_EQ(bytes, stored_bytes(each.family)) << hostile;
        }
    }
}

TEST_F(read_back_test, rows_no_table_knows_are_left_out_and_the_rest_is_taken) {
    for (const family_case& each : cases()) {
        if (each.known.empty()) continue;
        SCOPED_TRACE(offline_changes::name_of(each.family));
        ASSERT_TRUE(read(each.family, each.seed));
        const json seeded = record_of(each.family);
        ASSERT_TRUE(read(each.family, each.known));
        const json known = record_of(each.family);
        EXPECT_NE(seeded, known);
        ASSERT_TRUE(read(each.family, each.seed));
        EXPECT_TRUE(read(each.family, each.with_unknown));
        EXPECT_EQ(known, record_of(each.family)) << each.with_unknown;
    }
}

// The help types' 100,000 states once made a 1.84 MB store and held the
// loop for seconds at every login (bench_read_back_frame measures the frame).
TEST_F(read_back_test, an_answer_of_100000_rows_stores_no_more_than_the_tables_know) {
    for (const record_family family : families::FAMILIES) {
        SCOPED_TRACE(offline_changes::name_of(family));
        EXPECT_TRUE(read(family, families::flood_answer(family)));
        EXPECT_LE(families::held_rows(family), families::table_rows(family));
        EXPECT_LE(std::filesystem::file_size(store_path(family)), 64u * 1024u);
    }
}

}  // namespace
}  // namespace read_back_cases
