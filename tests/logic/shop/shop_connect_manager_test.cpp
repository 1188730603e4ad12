/*
 * Checks how a purchase is applied on the device alone through buy_ahead_of_time. The item fixture
 * supplies the table and the stored record, the heart fixture a known number of hearts. Each test
 * sets a starting state, buys, then compares the shared managers' state, which the next purchase
 * in the same test builds on.
 */
#include "logic/shop/shop_connect_manager.h"

#include <gtest/gtest.h>

#include "logic/heart/heart_fixture.h"
#include "logic/item/item_fixture.h"
#include "logic/user/user_data.h"

namespace logic::shop {
namespace {

class shop_connect_manager_test : public kolu_test::item_fixture {
protected:
    static shop_connect_manager& shop() { return shop_connect_manager::getInstance(); }
};

// The revival's items are owned and selected for the next run at once,
// even one spent and put aside in the run just failed.
TEST_F(shop_connect_manager_test, revival_items_bought_ahead_are_owned_selected_and_saved) {
    struct bought {
        goods_id goods;
        std::uint32_t item;
    };
    for (const bought& row : {bought{shop_enum::TYPE_REVIVAL_ITEM_THUNDER, 0}, bought{shop_enum::TYPE_REVIVAL_ITEM_BRIDGE, 9},
                              bought{shop_enum::TYPE_REVIVAL_ITEM_FIREWORK, 7}}) {
        SCOPED_TRACE(row.item);
        own(row.item, 2);
        // Both flags start opposite to what is expected below, so the purchase itself has to clear
        // the used mark and select the item.
        table().get_info(row.item)->set_did_used(true);
        table().set_use_state(row.item, item_enum::IS_UNUSED_STATE);
        ASSERT_TRUE(shop().buy_ahead_of_time(row.goods, 1));
        EXPECT_EQ(3u, table().get_count(row.item));
        EXPECT_EQ(item_enum::IS_USED_STATE, table().get_use_state(row.item));
        EXPECT_FALSE(table().get_info(row.item)->did_used());
        // The saved record is keyed by the item number as text; two owned plus one bought gives 3
        // there as in the table.
        EXPECT_EQ(3, stored()[std::to_string(row.item)]["c"]);
    }
    EXPECT_TRUE(refreshes_.empty());
}

TEST_F(shop_connect_manager_test, gold_goods_add_their_count_and_goods_without_a_local_apply_answer_false) {
    user::user_data::getInstance().set_gold(100);
    // The count is the amount of gold itself, not a number of packs: 100 + 500 = 600.
    EXPECT_TRUE(shop().buy_ahead_of_time(shop_enum::TYPE_GOLD1, 500));
    EXPECT_EQ(600, user::user_data::getInstance().gold());

    EXPECT_FALSE(shop().buy_ahead_of_time(shop_enum::TYPE_NONE, 1));
    EXPECT_FALSE(shop().buy_ahead_of_time(shop_enum::TYPE_RUBY1, 1));
    EXPECT_FALSE(shop().buy_ahead_of_time(shop_enum::TYPE_REVIVAL1, 1));
    EXPECT_EQ(600, user::user_data::getInstance().gold());
}

class shop_connect_hearts_test : public kolu_test::heart_fixture {};

TEST_F(shop_connect_hearts_test, bought_hearts_may_go_beyond_the_slots) {
    // Three hearts of five slots plus four bought makes 7, so the purchase isn't capped at the
    // maximum, which stays 5.
    start_from(3, 5, 0);
    ASSERT_TRUE(shop_connect_manager::getInstance().buy_ahead_of_time(shop_enum::TYPE_HEART1, 4));
    EXPECT_EQ(7u, hearts().heart());
    EXPECT_EQ(5u, hearts().max_heart());
}

}  // namespace
}  // namespace logic::shop
