/*
 * Follows an item through item_manager: whether it may be used, the use itself, and buying or
 * taking more. A successful use tells the use listener first, then lowers the count, which the
 * refresh listener and the store both show. The fixture's uses_ and refreshes_ record those calls,
 * and the table's count, state, free mark and used mark decide what is allowed.
 */
#include "logic/item/item_manager.h"

#include <gtest/gtest.h>

#include "logic/item/item_fixture.h"
#include "logic/stage_data/info/fail_info_manager.h"

namespace logic::item {
namespace {

class item_manager_test : public kolu_test::item_fixture {};

// Offline (no login): a use spends one at once.
TEST_F(item_manager_test, offline_a_selected_item_is_applied_then_spent_at_once) {
    own(2, 1);
    ASSERT_TRUE(items().use_item(2));
    // The pair is type and count: the use listener still sees 1 owned, and the refresh below
    // reports 0.
    EXPECT_EQ((std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 1}}), uses_);
    EXPECT_EQ(0u, table().get_count(2));
    EXPECT_EQ((std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 0}}), refreshes_);
    EXPECT_EQ(0, stored()["2"]["c"]);
    EXPECT_EQ(1u, logic::stage_data::info::fail_info_manager::getInstance().use_item_count(2));
}

TEST_F(item_manager_test, an_item_is_used_once_in_a_run) {
    own(9, 3);
    ASSERT_TRUE(items().use_item(9));
    // Two are still owned and selected here, so only the used mark refuses the second use, until
    // reset_did_used() clears it.
    EXPECT_FALSE(items().is_enable_use_item(9));
    EXPECT_FALSE(items().use_item(9));
    EXPECT_EQ(1u, uses_.size());
    EXPECT_EQ(2u, table().get_count(9));
    table().reset_did_used();
    EXPECT_TRUE(items().use_item(9));
}

TEST_F(item_manager_test, a_free_item_is_used_once_without_owning_one_and_costs_nothing) {
    table().set_free(7, true);
    EXPECT_TRUE(items().is_enable_use_item(7));
    ASSERT_TRUE(items().use_item(7));
    EXPECT_EQ(1u, uses_.size());
    EXPECT_EQ(0u, table().get_count(7));
    EXPECT_TRUE(refreshes_.empty());
    // The use takes the free mark away, so the next call finds an item that is neither free nor
    // owned.
    EXPECT_FALSE(table().is_free(7));
    EXPECT_FALSE(items().use_item(7));
}

TEST_F(item_manager_test, the_use_rule_refuses_items_not_selected_not_owned_or_without_a_row) {
    struct rule_case {
        std::uint32_t state;
        std::uint32_t count;
        bool usable;
    };
    // Only state 0 with a count above 0 is usable; a count of 5 does not help an item in state 1
    // or 2. The loop asks without using the item, so no case leaves a used mark for the next.
    for (const rule_case& c : {rule_case{0, 1, true}, rule_case{0, 0, false}, rule_case{1, 5, false},
                               rule_case{2, 5, false}}) {
        table().set_count(3, c.count);
        table().set_use_state(3, c.state);
        EXPECT_EQ(c.usable, items().is_enable_use_item(3)) << c.state << " " << c.count;
    }
    EXPECT_FALSE(items().is_enable_use_item(4));
    EXPECT_FALSE(items().use_item(4));
    EXPECT_TRUE(uses_.empty());
}

TEST_F(item_manager_test, buying_ahead_owns_and_selects_the_item_without_a_refresh) {
    own(10, 1);
    table().get_info(10)->set_did_used(true);
    table().set_use_state(10, item_enum::IS_UNUSED_STATE);
    // Buying adds to what is owned, 1 + 3 = 4, and also undoes the two things set above that would
    // block a use: the used mark and the unselected state.
    ASSERT_TRUE(items().buy_ahead_of_time(10, 3));
    EXPECT_EQ(4u, table().get_count(10));
    EXPECT_EQ(item_enum::IS_USED_STATE, table().get_use_state(10));
    EXPECT_FALSE(table().get_info(10)->did_used());
    EXPECT_TRUE(refreshes_.empty());
    EXPECT_EQ(4, stored()["10"]["c"]);
    EXPECT_FALSE(items().buy_ahead_of_time(item_enum::ITEM_NONE, 1));
    EXPECT_FALSE(items().buy_ahead_of_time(5, 1));
}

TEST_F(item_manager_test, taking_items_adds_and_saves_with_a_refresh_when_asked) {
    items().take_item(0, 2, true);
    items().take_item(0, 3, false);
    EXPECT_EQ(5u, table().get_count(0));
    // Only the first call asked for a refresh, so the list holds the count after it, 2, and not
    // the final 5. The store has 5, so the silent call was saved too.
    EXPECT_EQ((std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 2}}), refreshes_);
    EXPECT_EQ(5, stored()["0"]["c"]);
    EXPECT_FALSE(items().use_item_client(2));
}

}  // namespace
}  // namespace logic::item
