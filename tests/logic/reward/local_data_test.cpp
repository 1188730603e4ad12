/*
 * Checks how the reward table is loaded, searched by stage and by reward type, and replaced. The
 * table is one instance shared by the whole process, so the fixture empties it before each test.
 * Rows reach it as JSON text through the base fixture's load or one by one through add_data, and
 * in both ways a later row takes the place of an earlier one of the same stage. The last test
 * loads the shipped file and checks its contents rather than the loader.
 */
#include "logic/reward/local_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "logic/reward/reward_enum.h"
#include "logic/table_file_fixture.h"
#include "support/resource_dirs.h"

namespace {

using logic::reward::local_data;
using logic::reward::reward_data;
using logic::reward::reward_enum;

class reward_table_test : public kolu_test::table_file_fixture {
protected:
    reward_table_test() {
        table_.reset();
        // Emptying the rows is not enough: a table still marked as loaded would read nothing at
        // the next load.
        table_.reset_load();
    }

    local_data& table_ = local_data::getInstance();
};

TEST_F(reward_table_test, rows_are_held_by_stage_and_the_last_of_a_stage_stays) {
    // Six entries make four rows, at stages 12, 7, 30 and 0. The null is skipped, the unknown key
    // x is ignored, the second row of stage 30 replaces the first, and a count written as the text
    // "500" is read as a number.
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([
        {"s": 12, "g1": 4, "c1": 3},
        null,
        {"s": 7, "g1": 4, "c1": 1, "x": 9},
        {"s": 30, "g1": 10, "c1": 0},
        {"s": 30, "g1": 0, "c1": "500"},
        {"g1": 2}
    ])"));
    EXPECT_EQ(4u, table_.get_data_dic().size());
    const reward_data* stage_30 = table_.get_data(30);
    ASSERT_NE(nullptr, stage_30);
    EXPECT_EQ(reward_enum::TYPE_GOLD, stage_30->type());
    EXPECT_EQ(500u, stage_30->count());
    // Missing keys read 0: the last row stands at stage 0 with count 0.
    const reward_data* bare = table_.get_data(0);
    ASSERT_NE(nullptr, bare);
    EXPECT_EQ(2u, bare->type());
    EXPECT_EQ(0u, bare->count());
    EXPECT_EQ(nullptr, table_.get_data(8));

    // The lowest stage of a type is the one that opens it; a replaced row no longer counts.
    const reward_data* thunder = table_.get_data_using_type(reward_enum::TYPE_ITEM_THUNDER);
    ASSERT_NE(nullptr, thunder);
    // Stages 12 and 7 both pay this type and 12 stands first in the file, so the stage number
    // decides, not the order of the rows.
    EXPECT_EQ(7u, thunder->stage_lv());
    EXPECT_EQ(1u, thunder->count());
    EXPECT_EQ(nullptr, table_.get_data_using_type(reward_enum::TYPE_OPEN_SURVIVAL_MODE));

    // Loaded once: a second load reads nothing.
    EXPECT_EQ(report::none, load_again(table_));
}

TEST_F(reward_table_test, a_broken_file_fails_and_can_be_loaded_again) {
    EXPECT_EQ(report::failed, load(table_, local_data::FILENAME, R"({"s": )"));
    EXPECT_FALSE(table_.is_loaded());
    // Valid JSON, but not a list of rows, so it fails as the cut-off text does. Neither failure
    // marks the table as loaded, which is why the next load works without another reset_load().
    EXPECT_EQ(report::failed, load(table_, local_data::FILENAME, R"("rows")"));
    EXPECT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([{"s": 3, "g1": 9, "c1": 2}])"));
    EXPECT_TRUE(table_.is_loaded());
    ASSERT_NE(nullptr, table_.get_data(3));
}

// The server's answer replaces the table row by row, after a reset.
TEST_F(reward_table_test, an_empty_table_opens_nothing_and_added_rows_replace_by_stage) {
    for (std::uint32_t type = 0; type <= 22; ++type) EXPECT_EQ(nullptr, table_.get_data_using_type(type)) << type;
    EXPECT_FALSE(table_.add_data(nullptr));
    reward_data row;
    row.set_stage_lv(25);
    row.set_type(reward_enum::TYPE_ADD_CARD_SLOT);
    EXPECT_TRUE(table_.add_data(&row));
    // The same stage 25 with another type: the table stays at one row, and the card slot type is
    // no longer found.
    row.set_type(reward_enum::TYPE_RUBY);
    row.set_count(4);
    EXPECT_TRUE(table_.add_data(&row));
    ASSERT_EQ(1u, table_.get_data_dic().size());
    EXPECT_EQ(4u, table_.get_data(25)->count());
    EXPECT_EQ(nullptr, table_.get_data_using_type(reward_enum::TYPE_ADD_CARD_SLOT));
    table_.reset();
    EXPECT_TRUE(table_.get_data_dic().empty());
}

TEST_F(reward_table_test, the_shipped_table_opens_every_item_and_feature_once) {
    const std::string shipped =
        kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/reward.json");
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, shipped));
    // With exactly one row for each of these types, the stage that opens it is never a choice
    // between several.
    for (std::uint32_t type : {4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 13u}) {
        std::uint32_t rows = 0;
        for (const auto& [stage_lv, row] : table_.get_data_dic()) rows += row.is_include(type) ? 1 : 0;
        EXPECT_EQ(1u, rows) << type;
    }
    for (const auto& [stage_lv, row] : table_.get_data_dic()) {
        // A row whose stage key is missing would be read as stage 0 and is caught here.
        EXPECT_GE(stage_lv, 1u);
        EXPECT_LE(stage_lv, 190u);
        EXPECT_LE(row.type(), reward_enum::TYPE_CRYSTAL);
        EXPECT_NE(reward_enum::TYPE_COUPON_PARTNER1, row.type());
        EXPECT_NE(reward_enum::TYPE_COUPON_PARTNER2, row.type());
    }
}

}  // namespace
