/*
 * Checks the item table in memory against its store on disk: what the setters and resets leave in
 * a row, what stored() then reads, and what a later save_data load brings back. The fixture's
 * SetUp has already loaded the store before a test sets its rows. Use states are 0 for selected, 1
 * for not selected and 2 for locked, and the raw JSON checks rely on those numbers.
 */
#include "logic/item/item_info_manager.h"

#include <gtest/gtest.h>

#include "logic/item/item_fixture.h"

namespace logic::item {
namespace {

class item_info_manager_test : public kolu_test::item_fixture {};

TEST_F(item_info_manager_test, the_table_has_the_eight_rows_and_fallbacks_for_other_indices) {
    std::vector<std::uint32_t> indices;
    for (const auto& [index, info] : table().data()) indices.push_back(index);
    // Indices have gaps, so an index is not a position: index 7 is the fourth row.
    EXPECT_EQ((std::vector<std::uint32_t>{0, 2, 3, 7, 9, 10, 100, 101}), indices);
    EXPECT_EQ(item_enum::TYPE_MANUAL, table().get_type(2));
    EXPECT_EQ("item/fever_50", table().get_filename(101));
    EXPECT_EQ("", table().get_name(100));
    EXPECT_FALSE(table().get_name(9).empty());
    EXPECT_EQ(table().get_name(9), table().get_name_ticket_shop(9));
    EXPECT_NE(std::string::npos, table().get_file_path(3).find("images/overview_img/item/magic_dice.png"));
    // A missing row reads as use state 1, not selected, so a caller that skips the null check on
    // get_info() still sees nothing to use; the setters report it by returning false.
    for (std::uint32_t missing : {1u, 4u, 8u, 11u, 999u}) {
        EXPECT_EQ(nullptr, table().get_info(missing));
        EXPECT_EQ(0u, table().get_type(missing));
        EXPECT_EQ("", table().get_filename(missing));
        EXPECT_EQ("", table().get_file_path(missing));
        EXPECT_EQ(0u, table().get_count(missing));
        EXPECT_EQ(1u, table().get_use_state(missing));
        EXPECT_FALSE(table().is_free(missing));
        EXPECT_FALSE(table().set_count(missing, 3));
        EXPECT_FALSE(table().set_use_state(missing, 0));
        EXPECT_FALSE(table().set_free(missing, true));
    }
}

TEST_F(item_info_manager_test, a_lock_is_stored_as_the_choice_before_it_so_a_restart_brings_it_back) {
    own(2, 4);
    items().take_item(2, 0, false);
    table().set_use_state(7, item_enum::IS_UNUSED_STATE);
    table().reset_use_state();
    EXPECT_EQ(item_enum::IS_LOCKED_STATE, table().get_use_state(2));
    const auto on_disk = stored();
    EXPECT_EQ(4, on_disk["2"]["c"]);
    // The 0 is the selected state that item 2 had before reset_use_state() locked it. With the
    // lock's own 2 stored, the item would come back locked.
    EXPECT_EQ(0, on_disk["2"]["u"]);
    EXPECT_EQ(1, on_disk["7"]["u"]);
    for (const char* no_item : {"1", "4", "5", "6", "8"}) EXPECT_TRUE(on_disk[no_item].is_null()) << no_item;
    EXPECT_FALSE(on_disk.contains("100"));

    // A restart: the table starts over from what the store holds.
    table().reset_count();
    // The row is cleared in memory first, or the count of 4 below would match even if the load did
    // nothing.
    table().get_info(2)->load(item_info_data::json::object());
    ASSERT_TRUE(save_data::getInstance().load());
    EXPECT_EQ(4u, table().get_count(2));
    EXPECT_EQ(item_enum::IS_USED_STATE, table().get_use_state(2));
    EXPECT_EQ(item_enum::IS_USED_STATE, table().get_info(2)->prev_use_state());
}

TEST_F(item_info_manager_test, validate_unselects_items_without_a_count_and_ends_free_items) {
    own(2, 0);
    own(9, 1);
    table().set_free(7, true);
    table().validate();
    // Item 2 was selected with a count of 0, so it loses its selection, while item 9 with a count
    // of 1 keeps it.
    EXPECT_EQ(item_enum::IS_UNUSED_STATE, table().get_use_state(2));
    EXPECT_EQ(item_enum::IS_USED_STATE, table().get_use_state(9));
    EXPECT_FALSE(table().is_free(7));
    EXPECT_EQ(1, stored()["2"]["u"]);
}

TEST_F(item_info_manager_test, making_an_item_free_clears_its_use_in_the_run) {
    table().get_info(0)->set_did_used(true);
    table().set_free(0, true);
    EXPECT_FALSE(table().get_info(0)->did_used());
    table().get_info(3)->set_did_used(true);
    table().reset_did_used();
    EXPECT_FALSE(table().get_info(3)->did_used());
}

TEST_F(item_info_manager_test, a_store_that_cannot_be_read_leaves_the_table_as_it_is) {
    own(3, 2);
    {
        // The inner block flushes and closes this handle, so the unreadable value is in place
        // before load() runs.
        rt::local_store raw(save_data::DATA_NAME);
        raw.set("e", "not enciphered");
        raw.flush();
    }
    EXPECT_FALSE(save_data::getInstance().load());
    EXPECT_EQ(2u, table().get_count(3));
}

TEST_F(item_info_manager_test, stored_values_out_of_range_read_as_nothing_owned_and_not_selected) {
    item_info_data& info = *table().get_info(2);
    EXPECT_FALSE(info.load(item_info_data::json()));
    EXPECT_FALSE(info.load(item_info_data::json(5)));
    // A bad value does not fail the load, unlike null or a bare number: -3 becomes 0 and the
    // unknown state 7 becomes 1.
    ASSERT_TRUE(info.load(item_info_data::json::parse(R"({"c": -3, "u": 7})")));
    EXPECT_EQ(0u, info.count());
    EXPECT_EQ(item_enum::IS_UNUSED_STATE, info.use_state());
    ASSERT_TRUE(info.load(item_info_data::json::parse(R"({"c": 12, "u": 2})")));
    EXPECT_EQ(12u, info.count());
    EXPECT_EQ(item_enum::IS_LOCKED_STATE, info.prev_use_state());
}

TEST_F(item_info_manager_test, a_logout_reset_leaves_nothing_owned_or_selected_in_the_store) {
    own(10, 5);
    // The cleared row is written as well, so a later load cannot bring the count of 5 back.
    table().reset();
    EXPECT_EQ(0u, table().get_count(10));
    EXPECT_EQ(0, stored()["10"]["c"]);
    EXPECT_EQ(1, stored()["10"]["u"]);
}

}  // namespace
}  // namespace logic::item
